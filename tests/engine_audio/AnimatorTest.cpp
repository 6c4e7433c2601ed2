// Animator: clip events at start and end, loops, state switches, parameters and the pose offset.
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine_audio/AudioFixture.h"
#include "support/SceneDriver.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorTransition;

// Holds one figure at (2, 1, 0) with two clips: Idle loops every second and RaiseHands runs once
// for half a second. Idle is added first, which makes it the state that starts by itself. The clip
// events append to events, so a test can compare the whole sequence in order.
class AnimatorTest : public testing_support::AudioWorldTest {
 protected:
  AnimatorTest() {
    figure = world.CreateObject("Figure");
    figure->SetLocalPosition({2, 1, 0});
    animator = figure->AddComponent<Animator>();
    animator->AddState({"Idle", 1.0f, true, engine::BobMotion(0.1f)});
    animator->AddState({"RaiseHands", 0.5f, false, engine::HopMotion(0.3f)});
    // What a start/complete event helper does: an event at 0 and at the length of every clip.
    for (const auto& clip : animator->Clips()) {
      // The last argument is handed back to the callback as n, which is how the same lambda can
      // name its clip. The clip's name is therefore passed twice, once to find the clip and once
      // as that text.
      animator->AddClipEvent(
          clip.name, 0, [this](const std::string& n) { events.push_back("start " + n); }, clip.name);
      animator->AddClipEvent(
          clip.name, clip.length, [this](const std::string& n) { events.push_back("end " + n); }, clip.name);
    }
  }
  void Run(float seconds, float dt = 0.1f) { driver.Seconds(seconds, dt); }

  testing_support::SceneDriver driver{world};
  engine::SceneObject* figure = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, ListsItsClipsWithTheirLengths) {
  auto clips = animator->Clips();
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0].name, "Idle");
  EXPECT_FLOAT_EQ(clips[1].length, 0.5f);
  // An event for an unknown clip is refused with false.
  EXPECT_FALSE(animator->AddClipEvent("Dance", 0, [](const std::string&) {}));
}

TEST_F(AnimatorTest, TheFirstStatePlaysAtStart) {
  // The first state is entered during the first frame and not when it is added, so the name is
  // still empty here.
  EXPECT_EQ(animator->CurrentState(), "");
  world.Frame(0.1f);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_EQ(events, (std::vector<std::string>{"start Idle"}));
}

TEST_F(AnimatorTest, OneShotClipFiresStartAndEndOnceEach) {
  animator->Play("RaiseHands");
  Run(2);
  EXPECT_EQ(events, (std::vector<std::string>{"start RaiseHands", "end RaiseHands"}));
  // The run is four times as long as the clip, and the time stays at the clip's end instead of
  // growing on.
  EXPECT_FLOAT_EQ(animator->Time(), 0.5f);
}

TEST_F(AnimatorTest, LoopingClipFiresAgainAtEveryWrap) {
  world.Frame(0.1f);  // enters Idle
  Run(2.05f, 0.25f);  // 2.1 s of a 1 s loop: two wraps
  EXPECT_EQ(events, (std::vector<std::string>{"start Idle", "end Idle", "start Idle", "end Idle", "start Idle"}));
}

TEST_F(AnimatorTest, OneLongFrameStillFiresEveryCrossing) {
  world.Frame(0.1f);
  world.Frame(2.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"start Idle", "end Idle", "start Idle", "end Idle", "start Idle"}));
  // The frame that enters Idle already advances it by 0.1. Adding 2.5 gives 2.6, and two full
  // loops of 1 s leave 0.6.
  EXPECT_NEAR(animator->Time(), 0.6f, 1e-4);
}

TEST_F(AnimatorTest, PlaySwitchesStateAndTheOldClipFiresNoMore) {
  world.Frame(0.1f);
  animator->Play("RaiseHands");
  EXPECT_EQ(animator->CurrentState(), "RaiseHands");
  Run(1);
  animator->Play("Idle");
  // The last entry is there although no frame has run since Play, so an event at time 0 fires
  // inside Play itself. No "end Idle" appears, because the first Idle was left before its end.
  EXPECT_EQ(events, (std::vector<std::string>{"start Idle", "start RaiseHands", "end RaiseHands", "start Idle"}));
  animator->Play("NoSuchState");
  EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AnEventThatSwitchesStateEndsTheOldClipsEvents) {
  // Sits at the same time as the fixture's end event but was added later, so "end RaiseHands" is
  // recorded before this one switches the state.
  animator->AddClipEvent("RaiseHands", 0.5f, [this](const std::string&) { animator->Play("Idle"); });
  animator->Play("RaiseHands");
  world.Frame(1.0f);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_EQ(events, (std::vector<std::string>{"start RaiseHands", "end RaiseHands", "start Idle"}));
}

TEST_F(AnimatorTest, SpeedScalesPlayback) {
  animator->speed = 0.5f;
  animator->Play("RaiseHands");
  Run(0.6f);
  // Half speed turns 0.6 s into 0.3 s of clip time. That is short of the clip's 0.5 s, so only the
  // start event has fired.
  EXPECT_NEAR(animator->Time(), 0.3f, 1e-4);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(AnimatorTest, ParametersDriveTransitions) {
  animator->AddState({"Walk", 0.4f, true, nullptr});
  animator->AddTransition({"Idle", "Walk", "IsMoving", true});
  animator->AddTransition({"Walk", "Idle", "IsMoving", false});
  animator->AddTransition({"", "RaiseHands", "Cheer"});
  // Names no parameter: it waits for the clip to end, which the last check of this test relies on.
  animator->AddTransition({"RaiseHands", "Idle", "", true, true});
  world.Frame(0.1f);
  EXPECT_FALSE(animator->GetBool("IsMoving"));

  animator->SetBool("IsMoving", true);
  EXPECT_TRUE(animator->GetBool("IsMoving"));
  world.Frame(0.1f);
  EXPECT_EQ(animator->CurrentState(), "Walk");
  animator->SetBool("IsMoving", false);
  world.Frame(0.1f);
  EXPECT_EQ(animator->CurrentState(), "Idle");

  animator->SetTrigger("Cheer");
  world.Frame(0.1f);
  EXPECT_EQ(animator->CurrentState(), "RaiseHands");
  world.Frame(0.1f);
  EXPECT_EQ(animator->CurrentState(), "RaiseHands") << "the trigger was used up";
  Run(0.5f);
  EXPECT_EQ(animator->CurrentState(), "Idle") << "back when the clip ended";
}

TEST_F(AnimatorTest, MotionIsAnOffsetAroundWhereTheObjectIs) {
  animator->Play("Idle");
  Run(0.5f);  // the top of the bob
  // Half of the 1 s loop brings the full 0.1 on top of the figure's height of 1.
  EXPECT_NEAR(figure->LocalPosition().y, 1.1f, 1e-4);
  // Something else moves the object meanwhile: the bob rides on top of the move.
  figure->SetLocalPosition(figure->LocalPosition() + engine::Vec3{3, 0, 0});
  Run(0.5f);
  EXPECT_NEAR(figure->LocalPosition().x, 5.0f, 1e-4);
  // The move above read a height of 1.1, offset included, and wrote it back. The animator must
  // take off the offset it last applied before adding the new one: 1.1 less 0.1, plus 0 at the end
  // of the loop, gives 1.0.
  EXPECT_NEAR(figure->LocalPosition().y, 1.0f, 1e-4);

  animator->Play("RaiseHands");
  Run(0.05f, 0.05f);  // crouching
  EXPECT_LT(figure->LocalScale().y, 1.0f);
  // No frame runs before the checks, so disabling must itself remove the offset and the squash.
  animator->SetEnabled(false);
  EXPECT_NEAR(figure->LocalScale().y, 1.0f, 1e-5);
  EXPECT_NEAR(figure->LocalPosition().y, 1.0f, 1e-5);
}

}  // namespace
