/*
 * Checks a sequence matched step by step: a hit uses up one step, a miss brings all of them back,
 * and clearing leaves nothing to restore.
 */
#include <gtest/gtest.h>

#include "tween/CSequence.h"

namespace {

TEST(CSequenceTest, MatchesInOrderAndStartsOverOnAMismatch) {
  Zelmo::Generic::CSequence<char> seq({'A', 'B', 'C'});
  EXPECT_TRUE(seq.MatchesPeek('A'));
  EXPECT_EQ(seq.Count(), 2);
  EXPECT_FALSE(seq.MatchesPeek('C'));
  EXPECT_EQ(seq.Count(), 3);
  EXPECT_EQ(seq.DequeueSequence(), 'A');
  EXPECT_EQ(seq.DequeueSequence(), 'B');
  seq.AddSequence('D');
  EXPECT_EQ(seq.Count(), 2);  // C and D
  // D joined the full sequence too, so the reset gives A, B, C, D.
  EXPECT_EQ(seq.ResetSequences().size(), 4u);
  EXPECT_EQ(seq.Count(), 4);
  seq.ClearAll();
  EXPECT_FALSE(seq.MatchesPeek('A'));
  EXPECT_EQ(seq.DequeueSequence(), std::nullopt);
  EXPECT_TRUE(seq.ResetSequences().empty());
}

}  // namespace
