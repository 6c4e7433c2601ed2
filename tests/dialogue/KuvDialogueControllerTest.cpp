// The dialogue controller: chunk after chunk, skipping, and what SkipOrNext does at each point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/KuvDialogueController.h"

namespace {

using Kuv::KuvDialogueChunkModel;
using Kuv::KuvDialogueController;

// The fixture's controller is built with 0.05 s per step, so one Update of this length ends a step
// without depending on float rounding. Change it together with that option.
constexpr float kTick = 0.0505f;  // a little over one typing step

// The outer list holds the chunks and the inner ones their lines: {{"hi", "you"}, {"bye"}} gives
// two chunks, the first of which is shown as "hi<br>you".
std::vector<KuvDialogueChunkModel> Chunks(std::vector<std::vector<std::string>> lines) {
  std::vector<KuvDialogueChunkModel> chunks;
  for (auto& chunk : lines) {
    KuvDialogueChunkModel model;
    for (auto& line : chunk) model.texts.push_back({line});
    chunks.push_back(model);
  }
  return chunks;
}

class DialogueControllerTest : public ::testing::Test {
 protected:
  DialogueControllerTest() {
    // All four callbacks write into the one list, name and chunk index joined, so the tests check
    // the order between callbacks as well as their number.
    auto record = [this](const char* what) {
      return [this, what](int idx) { events.push_back(what + std::to_string(idx)); };
    };
    controller.OnSkip = record("skip");
    controller.OnNext = record("next");
    controller.OnWriterDone = record("done");
    controller.OnComplete = record("complete");
  }
  // Stops at the first new event rather than waiting for IsWriting to turn false, because that
  // stays true after a chunk has typed out by itself. Sizes are compared, so events not yet taken
  // do not end the loop early.
  void TypeOut() {
    for (int i = 0; i < 50 && controller.IsWriting(); ++i) {
      std::size_t before = events.size();
      controller.Update(kTick);
      if (events.size() > before) break;
    }
  }
  // Leaves the list empty, so each check sees only what was raised since the one before.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  KuvDialogueController controller{KuvDialogueController::Options{0.05f}};
  std::vector<std::string> events;
};

TEST_F(DialogueControllerTest, StartTypesTheFirstChunkAndNextTheFollowingOnesUntilTheLast) {
  controller.SetModel(Chunks({{"hi", "you"}, {"bye"}}));
  controller.Start();
  EXPECT_EQ(controller.CurTextIdx(), 0);
  EXPECT_EQ(Take(), (std::vector<std::string>{"next0"}));
  TypeOut();
  EXPECT_EQ(controller.CurText.Value(), "hi<br>you");
  EXPECT_EQ(Take(), (std::vector<std::string>{"done0"}));
  EXPECT_FALSE(controller.IsLastChunk());

  EXPECT_TRUE(controller.Next());
  EXPECT_EQ(controller.CurText.Value(), "") << "the next chunk starts empty";
  EXPECT_TRUE(controller.IsLastChunk());
  TypeOut();
  EXPECT_EQ(controller.CurText.Value(), "bye");
  // OnComplete follows OnDone on the last chunk only; chunk 0 raised "done0" alone.
  EXPECT_EQ(Take(), (std::vector<std::string>{"next1", "done1", "complete1"}));
  EXPECT_FALSE(controller.Next());
  EXPECT_EQ(controller.CurTextIdx(), 1);
}

TEST_F(DialogueControllerTest, SkipOrNextCompletesAChunkThatTypedOutByItselfBeforeItAdvances) {
  controller.SetModel(Chunks({{"ab"}, {"c"}}));
  controller.Start();
  TypeOut();
  Take();

  // The finished chunk still counts as writing, so the first call skips it and raises done a
  // second time; only the next call finds nothing to skip and advances.
  EXPECT_TRUE(controller.SkipOrNext());
  EXPECT_EQ(Take(), (std::vector<std::string>{"done0", "skip0"})) << "the chunk is completed again";
  EXPECT_EQ(controller.CurTextIdx(), 0);
  EXPECT_TRUE(controller.SkipOrNext());
  EXPECT_EQ(Take(), (std::vector<std::string>{"next1"}));

  TypeOut();
  Take();
  EXPECT_TRUE(controller.SkipOrNext()) << "the last chunk's finished timer still counts";
  EXPECT_EQ(Take(), (std::vector<std::string>{"done1", "complete1", "skip1"}));
  // With the last chunk skipped there is neither typing to end nor a chunk to go to, so the call
  // returns false and raises nothing.
  EXPECT_FALSE(controller.SkipOrNext());
  EXPECT_TRUE(Take().empty());
}

TEST_F(DialogueControllerTest, SkipOrNextWhileTypingShowsTheWholeChunk) {
  controller.SetModel(Chunks({{"abc", "d"}, {"e"}}));
  controller.Start();
  controller.Update(kTick);
  ASSERT_EQ(controller.CurText.Value(), "a");
  EXPECT_TRUE(controller.SkipOrNext());
  EXPECT_EQ(controller.CurText.Value(), "abc<br>d");
  EXPECT_EQ(controller.CurTextIdx(), 0);
}

TEST_F(DialogueControllerTest, StartAgainBeginsAtTheFirstChunkOfTheModelGiven) {
  controller.SetModel(Chunks({{"one"}, {"two"}}));
  controller.Start();
  // Leaves index 0 first, so that the check below proves Start goes back to it.
  controller.Next();
  controller.SetModel(Chunks({{"uno"}, {"dos"}, {"tres"}}));
  controller.Start();
  EXPECT_EQ(controller.CurTextIdx(), 0);
  TypeOut();
  EXPECT_EQ(controller.CurText.Value(), "uno");
}

TEST_F(DialogueControllerTest, BeforeStartOrWithoutChunksNothingHappens) {
  controller.Skip();
  EXPECT_FALSE(controller.Next());
  EXPECT_FALSE(controller.SkipOrNext());
  EXPECT_TRUE(Take().empty());

  controller.Start();
  // Without a chunk to show, the index stays at -1 and OnNext is not raised.
  EXPECT_EQ(controller.CurTextIdx(), -1);
  EXPECT_FALSE(controller.Next());
  EXPECT_TRUE(Take().empty());
}

}  // namespace
