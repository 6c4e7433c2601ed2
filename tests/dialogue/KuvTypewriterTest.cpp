// The typewriter's steps, its markup and character handling, and SetDone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/KuvTypewriter.h"

namespace {

using Kuv::KuvTypewriter;

constexpr float kStep = 0.05f;
// A little more than one step, so that every tick ends one.
constexpr float kTick = kStep * 1.01f;

// Takes the writer's OnDone for itself, so a test using it cannot set another. Both callbacks
// point to this object, which therefore has to stay where it is.
struct Recorder {
  std::vector<std::string> texts;
  int done = 0;
  explicit Recorder(KuvTypewriter& writer) {
    writer.CurText.Subscribe([this](const std::string& t) { texts.push_back(t); });
    writer.OnDone = [this] { ++done; };
  }
};

// Ticks until OnDone (at most 100 steps).
void TypeOut(KuvTypewriter& writer, const Recorder& rec) {
  // Waits for the callback rather than for IsWriting, which stays true after a natural end. A
  // recorder whose count is already above 0 would make this return at once.
  for (int i = 0; i < 100 && rec.done == 0; ++i) writer.Update(kTick);
}

TEST(KuvTypewriter, TypesOneCharacterPerStepWithABreakBetweenLinesThenRaisesOnDone) {
  KuvTypewriter writer(KuvTypewriter::Options{kStep});
  Recorder rec(writer);
  writer.AddTexts({"ab", "c"}).Start();
  EXPECT_TRUE(writer.IsWriting());

  writer.Update(kStep * 0.5f);
  EXPECT_TRUE(rec.texts.empty()) << "nothing before the first step ends";
  // 0.5 + 0.51 = 1.01 steps, so the first step ends here and shows "a".
  writer.Update(kStep * 0.51f);
  // The break between lines takes a step of its own, so these three ticks add "b", "<br>" and "c".
  for (int i = 0; i < 3; ++i) writer.Update(kTick);
  EXPECT_EQ(rec.texts, (std::vector<std::string>{"a", "ab", "ab<br>", "ab<br>c"}));
  EXPECT_EQ(rec.done, 0) << "the end needs one more step";
  writer.Update(kTick);
  EXPECT_EQ(rec.done, 1);
  EXPECT_TRUE(writer.IsWriting()) << "the finished step timer stays after a natural end";

  for (int i = 0; i < 10; ++i) writer.Update(kTick);
  EXPECT_EQ(rec.done, 1) << "a finished writer raises nothing more";
  EXPECT_EQ(writer.CurText.Value(), "ab<br>c");
}

TEST(KuvTypewriter, SetDoneShowsEveryLineAtOnceAndStopsTyping) {
  KuvTypewriter writer(KuvTypewriter::Options{kStep});
  Recorder rec(writer);
  writer.AddTexts({"ab", "c"}).Start();
  writer.Update(kTick);
  ASSERT_EQ(writer.CurText.Value(), "a");

  // Raises OnDone within the call and, unlike a natural end, leaves IsWriting false.
  writer.SetDone();
  EXPECT_EQ(writer.CurText.Value(), "ab<br>c");
  EXPECT_EQ(rec.done, 1);
  EXPECT_FALSE(writer.IsWriting());
  for (int i = 0; i < 10; ++i) writer.Update(kTick);
  EXPECT_EQ(writer.CurText.Value(), "ab<br>c");
  EXPECT_EQ(rec.done, 1);
}

TEST(KuvTypewriter, ResetEmptiesTheTextAndAStartTypesTheNewLinesFromTheBeginning) {
  KuvTypewriter writer(KuvTypewriter::Options{kStep});
  Recorder rec(writer);
  writer.AddTexts({"xyz"}).Start();
  writer.Update(kTick);
  writer.Update(kTick);
  ASSERT_EQ(writer.CurText.Value(), "xy");

  // Reset drops the old lines, or "q" would follow "xyz". The callbacks survive it, and the
  // abandoned text raises no OnDone, so the count ends at 1.
  writer.Reset().AddTexts({"q"}).Start();
  EXPECT_EQ(writer.CurText.Value(), "");
  TypeOut(writer, rec);
  EXPECT_EQ(writer.CurText.Value(), "q");
  EXPECT_EQ(rec.done, 1);
}

TEST(KuvTypewriter, NoLinesEndAfterOneStep) {
  KuvTypewriter writer(KuvTypewriter::Options{kStep});
  Recorder rec(writer);
  writer.Start();
  // The end is noticed when a step finds nothing left to type, so even an empty writer needs one.
  writer.Update(kTick);
  EXPECT_EQ(rec.done, 1);
  EXPECT_EQ(writer.CurText.Value(), "");
}

// What each step shows of one line: tags come whole with the character after them, and a
// character of several bytes comes whole.
TEST(KuvTypewriter, MarkupAndMultiByteCharactersAreNeverCut) {
  struct Case {
    std::string line;
    std::vector<std::string> steps;
  };
  // A closing tag waits for the next character: in "hi</color>!" it appears with the "!". At the
  // end of a line it comes with the last character, as after "b". A "<" that opens no tag is typed
  // like any other character, so "1 < 2" takes five steps.
  const std::vector<Case> cases = {
      {"a<color=red>b</color>", {"a", "a<color=red>b</color>"}},
      {"<color=#FF0000>hi</color>!", {"<color=#FF0000>h", "<color=#FF0000>hi", "<color=#FF0000>hi</color>!"}},
      {"你好", {"你", "你好"}},
      {"1 < 2", {"1", "1 ", "1 <", "1 < ", "1 < 2"}},
      {"<br>", {"<br>"}},
  };
  for (const Case& c : cases) {
    // A new writer and recorder for each case, so that the steps and the done count start from
    // nothing.
    KuvTypewriter writer(KuvTypewriter::Options{kStep});
    Recorder rec(writer);
    writer.AddTexts({c.line}).Start();
    TypeOut(writer, rec);
    EXPECT_EQ(rec.texts, c.steps) << c.line;
  }
}

}  // namespace
