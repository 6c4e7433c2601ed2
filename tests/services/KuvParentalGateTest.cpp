// The grown-ups' gate: a new sum in words each time, only the right number lets the action
// through, and addresses open only past it.
#include <gtest/gtest.h>

#include <set>

#include "ServicesWorld.h"
#include "core/ScriptedRandom.h"
#include "services/KuvParentalGate.h"

namespace {

using Kuv::KuvParentalGate;
using services_test::ServicesWorld;

// Checks the gate's sums on their own and then the gate inside a services world. NewQuestion is
// static and is sampled without a world; the fixture tests raise the gate through Ask or
// OpenAddress and leave it by a choice or by closing it. A counter in the callback shows whether
// the guarded action ran.
TEST(ParentalGate, SumsAreWrittenInWordsWithOneRightChoiceAmongThree) {
  std::set<std::string> texts;
  for (int i = 0; i < 50; ++i) {
    KuvParentalGate::Question q = KuvParentalGate::NewQuestion();
    EXPECT_GE(q.a, 3);
    EXPECT_LE(q.b, 9);
    std::set<int> choices(q.choices.begin(), q.choices.end());
    // The set drops duplicates, so a size of three proves that the choices differ and that just
    // one of them is the sum.
    EXPECT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices.count(q.a + q.b), 1u);
    EXPECT_EQ(q.Text().find_first_of("0123456789"), std::string::npos) << "no digits to match: " << q.Text();
    texts.insert(q.Text());
  }
  EXPECT_GT(texts.size(), 5u) << "a different sum each time";
  EXPECT_EQ(KuvParentalGate::InWords(17), "seventeen");
}

class GateTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"gate"};
  ServicesWorld app{dir / "data", {KuvParentalGate::MakePrefab()}};
  KuvParentalGate& Gate() { return *app.System<KuvParentalGate>(); }
};

TEST_F(GateTest, OnlyTheRightNumberLetsTheActionThrough) {
  struct Case {
    bool right;
    int passed;
  };
  // Both rounds use the same gate, and a wrong answer closes it too, without running the action or
  // asking again.
  for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
    int passed = 0;
    Gate().Ask([&] { ++passed; });
    ASSERT_TRUE(Gate().IsShowing());
    ASSERT_TRUE(app.AnswerGate(c.right));
    EXPECT_EQ(passed, c.passed);
    EXPECT_FALSE(Gate().IsShowing());
  }
  int passed = 0;
  Gate().Ask([&] { ++passed; });
  ASSERT_TRUE(app.Tap("Close"));
  EXPECT_FALSE(Gate().IsShowing());
  EXPECT_EQ(passed, 0);
}

TEST_F(GateTest, AnEmptyAddressAsksNothingAndOpensNothing) {
  Gate().OpenAddress("");
  EXPECT_FALSE(Gate().IsShowing());
  Gate().OpenAddress("https://studio.example/privacy");
  EXPECT_TRUE(Gate().IsShowing()) << "every address waits behind the gate";
  // Closed unanswered, so the waiting address is dropped and the test starts no browser.
  Gate().Close();
}

}  // namespace
