// The word highlighter's steps, a shortfall of durations, and Clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Assert.h"
#include "dialogue/KuvTextHighlighter.h"
#include "support/LogCapture.h"

namespace {

using Kuv::KuvTextHighlighter;

// Records changes only: the value held at the time of subscribing gives no entry. The subscription
// keeps a pointer to this object, so it must not be copied or moved while the highlighter is in
// use.
struct Recorder {
  std::vector<std::string> texts;
  explicit Recorder(KuvTextHighlighter& h) {
    h.CurrentText.Subscribe([this](const std::string& t) { texts.push_back(t); });
  }
};

TEST(KuvTextHighlighter, HighlightsEachWordForItsDurationThenShowsThePlainText) {
  KuvTextHighlighter highlighter;
  Recorder rec(highlighter);
  highlighter.Set("one two", {1, 1});
  // Set highlights the first word itself, without waiting for an Update.
  EXPECT_EQ(rec.texts, (std::vector<std::string>{"<color=green>one</color> two"}));
  highlighter.Update(0.6f);
  // 0.6 + 0.5 = 1.1 s passes the first word's 1 s, so time adds up over several updates.
  highlighter.Update(0.5f);
  highlighter.Update(1.1f);
  EXPECT_EQ(rec.texts,
            (std::vector<std::string>{"<color=green>one</color> two", "one <color=green>two</color>", "one two"}));
  highlighter.Update(5);
  EXPECT_EQ(rec.texts.size(), 3u) << "nothing after the end";
}

TEST(KuvTextHighlighter, EachWordKeepsItsOwnDurationInTheColourGiven) {
  KuvTextHighlighter highlighter("#FF8800");
  highlighter.Set("a b c", {0.2f, 1, 0.2f});
  highlighter.Update(0.3f);
  EXPECT_EQ(highlighter.CurrentText.Value(), "a <color=#FF8800>b</color> c");
  // Had b been given a's 0.2 s, this update would already have moved on to c; its own 1 s is
  // passed only by the next one, at 1.1 s.
  highlighter.Update(0.5f);
  EXPECT_EQ(highlighter.CurrentText.Value(), "a <color=#FF8800>b</color> c") << "b lasts 1 s";
  highlighter.Update(0.6f);
  EXPECT_EQ(highlighter.CurrentText.Value(), "a b <color=#FF8800>c</color>");
}

TEST(KuvTextHighlighter, WordsWithoutADurationStayPlainAndTheShortfallIsReported) {
  KuvTextHighlighter highlighter;
  testing_support::LogCapture log;
  log.ExpectError("highlight duration len must be greater than word in text one two three");
  // The count is shared by the whole program, so only its growth is compared.
  const int failures = Zelmo::Assert::FailureCount();
  highlighter.Set("one two three", {1});
  if constexpr (Zelmo::kDevelopment) {
    EXPECT_EQ(Zelmo::Assert::FailureCount(), failures + 1);
  }
  EXPECT_EQ(highlighter.CurrentText.Value(), "<color=green>one</color> two three");
  // The one duration given has run out, so the text turns plain instead of going on to "two".
  highlighter.Update(1.1f);
  EXPECT_EQ(highlighter.CurrentText.Value(), "one two three");
}

TEST(KuvTextHighlighter, ClearShowsThePlainTextAndStopsTheSteps) {
  KuvTextHighlighter highlighter;
  highlighter.Set("one two", {1, 1});
  highlighter.Clear();
  EXPECT_EQ(highlighter.CurrentText.Value(), "one two");
  // Long enough to have highlighted "two" if the steps were still running.
  highlighter.Update(1.1f);
  EXPECT_EQ(highlighter.CurrentText.Value(), "one two");
}

}  // namespace
