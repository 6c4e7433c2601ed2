// The grown-ups' gate: three digits in words on a pad of ten equal keys. Nothing a child can see
// on the pad beats chance, a wrong answer shuts the gate for longer and longer, the question is in
// the player's language, and only the right digits let the action through.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "ServicesWorld.h"
#include "locale/ZLocaleSystem.h"
#include "services/KuvParentalGate.h"

namespace {

using Kuv::KuvParentalGate;
using services_test::ServicesWorld;
using Answer = std::array<int, KuvParentalGate::kDigits>;

// The share of questions an answerer who cannot read passes. It sees the pad only: ten keys of
// one size and colour in two fixed rows, and what it answered before.
double PassRate(const std::function<Answer(int)>& answerer, int questions = 100000) {
  int passed = 0;
  for (int i = 0; i < questions; ++i) passed += KuvParentalGate::NewQuestion().digits == answerer(i);
  return static_cast<double>(passed) / questions;
}

TEST(ParentalGate, NothingAChildCanSeeOnThePadPassesMoreThanOnceInAHundred) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> key(0, 9);
  const int pad[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};  // the keys in reading order
  const auto always = [](Answer answer) { return [answer](int) { return answer; }; };
  std::map<std::string, std::function<Answer(int)>> answerers = {
      {"random taps",
       [&](int) {
         return Answer{key(random), key(random), key(random)};
       }},
      {"the first key thrice", always({1, 1, 1})},
      {"the middle key thrice", always({3, 3, 3})},
      {"the last key thrice", always({0, 0, 0})},
      {"three keys along the row", always({1, 2, 3})},
      {"the corners", always({1, 5, 0})},
      {"the pad in order, round and round",
       [&](int i) {
         return Answer{pad[i * 3 % 10], pad[(i * 3 + 1) % 10], pad[(i * 3 + 2) % 10]};
       }},
      {"one key a try, in turn",
       [&](int i) {
         return Answer{pad[i % 10], pad[i % 10], pad[i % 10]};
       }},
  };
  for (auto& [name, answerer] : answerers) {
    const double rate = PassRate(answerer);
    std::cout << "[ gate     ] " << name << ": " << rate << "\n";
    EXPECT_LT(rate, 0.003) << name << " should pass about 1 in 1000, at most 1 in 100";
  }
  // The best fixed answer of all thousand does no better than chance either.
  std::map<Answer, int> seen;
  for (int i = 0; i < 100000; ++i) ++seen[KuvParentalGate::NewQuestion().digits];
  int most = 0;
  for (auto& [answer, count] : seen) most = std::max(most, count);
  EXPECT_EQ(seen.size(), 1000u) << "every answer is asked";
  EXPECT_LT(most / 100000.0, 0.003) << "no answer is favoured";
}

TEST(ParentalGate, EachWrongAnswerInARowShutsTheGateTwiceAsLongUpToFiveMinutes) {
  struct Case {
    int wrongInARow;
    float seconds;
  };
  for (const Case& c : {Case{1, 30}, Case{2, 60}, Case{3, 120}, Case{4, 240}, Case{5, 300}, Case{20, 300}})
    EXPECT_EQ(KuvParentalGate::LockSeconds(c.wrongInARow), c.seconds) << c.wrongInARow;
}

class GateTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"gate"};
  ServicesWorld app{dir / "data", {Zelmo::ZLocaleSystem::MakePrefab(), KuvParentalGate::MakePrefab()}};
  KuvParentalGate& Gate() { return *app.System<KuvParentalGate>(); }
  bool Shows(std::string_view name) { return app.Find(name) != nullptr; }
};

TEST_F(GateTest, TheQuestionIsWrittenInWordsOfThePlayersLanguage) {
  auto* locale = app.System<Zelmo::ZLocaleSystem>();
  const KuvParentalGate::Question q{{7, 2, 5}};
  struct Case {
    const char* lang;
    std::vector<std::string> words;
  };
  for (const Case& c : {Case{"en", {"seven", "two", "five"}}, Case{"de", {"sieben", "zwei", "fünf"}},
                        Case{"fr", {"sept", "deux", "cinq"}}, Case{"es", {"siete", "dos", "cinco"}},
                        Case{"pt", {"sete", "dois", "cinco"}}, Case{"zh", {"七", "二", "五"}}}) {
    locale->SelectedLang().Next(c.lang);
    const std::string text = KuvParentalGate::Text(q, locale);
    std::size_t at = 0;
    for (const std::string& word : c.words) {
      at = text.find(word, at);
      EXPECT_NE(at, std::string::npos) << c.lang << ": " << text << " lacks " << word << " in its place";
    }
    EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << c.lang << ": no digits to match: " << text;
  }
}

TEST_F(GateTest, OnlyTheRightDigitsLetTheActionThrough) {
  int passed = 0;
  Gate().Ask([&] { ++passed; });
  ASSERT_TRUE(Shows("Key0") && Shows("Key9"));
  // A slip taken back with the erase key still passes.
  const auto digits = Gate().Current().digits;
  ASSERT_TRUE(app.Tap("Key" + std::to_string((digits[0] + 1) % 10)));
  ASSERT_TRUE(app.Tap("Erase"));
  ASSERT_TRUE(app.AnswerGate());
  EXPECT_EQ(passed, 1);
  EXPECT_FALSE(Gate().IsShowing());

  Gate().Ask([&] { ++passed; });
  ASSERT_TRUE(app.Tap("Close"));
  EXPECT_FALSE(Gate().IsShowing());
  EXPECT_EQ(passed, 1);
}

TEST_F(GateTest, AWrongAnswerShowsAClockAndTheGateStaysShutUntilItRunsOut) {
  int passed = 0;
  Gate().Ask([&] { ++passed; });
  ASSERT_TRUE(app.AnswerGate(false));
  EXPECT_EQ(passed, 0);
  ASSERT_TRUE(Gate().IsShowing());
  EXPECT_TRUE(Shows("Clock"));
  EXPECT_FALSE(Shows("Key1")) << "no keys while shut";
  EXPECT_EQ(app.Find("Countdown")->GetComponent<engine::Text>()->text, "0:30");

  // Closing and asking again does not open it early.
  ASSERT_TRUE(app.Tap("Close"));
  app.Run(20);
  Gate().Ask([&] { ++passed; });
  EXPECT_TRUE(Shows("Clock"));
  Gate().Press(Gate().Current().digits[0]);
  EXPECT_TRUE(Gate().Entered().empty());
  EXPECT_EQ(app.Find("Countdown")->GetComponent<engine::Text>()->text, "0:10");

  // Once the clock has run out a new question waits for the same action.
  app.Run(11);
  EXPECT_FALSE(Shows("Clock"));
  ASSERT_TRUE(app.AnswerGate());
  EXPECT_EQ(passed, 1);
}

TEST_F(GateTest, AnotherWrongAnswerSoonAfterWaitsLongerAndAQuietSpellForgivesIt) {
  Gate().Ask([] {});
  ASSERT_TRUE(app.AnswerGate(false));
  app.Run(31);
  ASSERT_TRUE(app.AnswerGate(false));
  EXPECT_NEAR(Gate().LockLeft(), 60, 0.1f) << "a repeat within minutes";
  app.Run(KuvParentalGate::kRepeatWindowSeconds + 1);
  ASSERT_TRUE(app.AnswerGate(false));
  EXPECT_NEAR(Gate().LockLeft(), 30, 0.1f) << "after a quiet spell";
  Gate().Close();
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
