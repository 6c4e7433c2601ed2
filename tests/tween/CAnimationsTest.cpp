#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "tween/CAnimations.h"

namespace {
using Zelmo::RangeData;
using Zelmo::Anim::AnimData;
using Zelmo::Anim::CAnimations;

// Animations over frames named "0", "1", ...; every shown frame and the end are recorded.
class CAnimationsTest : public ::testing::Test {
 protected:
  static AnimData Make(const std::string& id, int frames, int loop, bool pingPong = false, float frameTime = 1.0f,
                       float delay = 0.0f) {
    AnimData data;
    data.id = id;
    for (int i = 0; i < frames; ++i)
      data.sprites.push_back(std::make_shared<engine::Sprite>(std::to_string(i), nullptr, engine::Vec2{1, 1}));
    data.duration = RangeData(frameTime);
    data.delay = RangeData(delay);
    data.loop = loop;
    data.pingPong = pingPong;
    return data;
  }
  void Use(std::vector<AnimData> anims) {
    animations = std::make_unique<CAnimations>(anims);
    animations->CurSprite = [this](const std::shared_ptr<engine::Sprite>& s) { shown += s->Name(); };
  }
  void Play(const std::string& id) {
    animations->Play(id, [this] { shown += "|done"; });
  }
  // Ticks by dt; every shown frame and end are recorded.
  void Tick(int times, float dt) {
    for (int i = 0; i < times; ++i) animations->Update(dt);
  }

  std::unique_ptr<CAnimations> animations;
  std::string shown;
};

TEST_F(CAnimationsTest, OneFrameOnceShowsTheFrameAndEndsOnTheFirstUpdate) {
  Use({Make("tap", 1, 0)});
  Play("tap");
  Tick(1, 0.1f);
  EXPECT_EQ(shown, "0|done");
  EXPECT_FALSE(animations->IsPlaying());
  Tick(3, 0.1f);
  EXPECT_EQ(shown, "0|done");
}

TEST_F(CAnimationsTest, LoopOnceShowsEveryFrameTwiceThenEndsWithoutAFrame) {
  Use({Make("walk", 3, 1)});
  Play("walk");
  // Frames of 1 s ticked by 0.4 s: a frame changes on the tick that passes its time (the surplus
  // is dropped), and the frame is shown on every tick.
  Tick(18, 0.4f);
  EXPECT_EQ(shown, "00111222000111222|done");
}

// Frames of 1 s ticked by 0.6 s below: each frame change lands on every second tick.
TEST_F(CAnimationsTest, PlayOnceStopsOnTheLastFrame) {
  Use({Make("once", 3, 0)});
  Play("once");
  Tick(10, 0.6f);
  EXPECT_EQ(shown, "0112|done");
}

TEST_F(CAnimationsTest, PingPongRunsBackAndForthShowingItsEndFramesTwice) {
  Use({Make("swing", 3, 2, true)});
  Play("swing");
  Tick(20, 0.6f);
  EXPECT_EQ(shown, "01122221100001122|done");
}

TEST_F(CAnimationsTest, EveryPlayStartsForwardsAlsoAfterAPingPongStoppedGoingBack) {
  Use({Make("swing", 2, -1, true), Make("once", 3, 0)});
  Play("swing");
  Tick(5, 0.6f);  // 0 1 1 1 1: now going back
  EXPECT_EQ(shown, "01111");
  shown.clear();
  Play("once");
  Tick(6, 0.6f);
  EXPECT_EQ(shown, "0112|done");
}

TEST_F(CAnimationsTest, DelayHidesTheFramesBeforeTheFirstAndBeforeEachRepeat) {
  Use({Make("blink", 2, 1, false, 1.0f, 0.5f)});
  Play("blink");
  Tick(1, 0.6f);  // waiting
  EXPECT_EQ(shown, "");
  Tick(4, 0.6f);  // 0 1 1, then the repeat shows 0 and draws a new delay
  EXPECT_EQ(shown, "0110");
  Tick(1, 0.6f);  // waiting again
  EXPECT_EQ(shown, "0110");
  Tick(4, 0.6f);
  EXPECT_EQ(shown, "0110011|done");
}

TEST_F(CAnimationsTest, UnknownIdIsLoggedAndKeepsTheCurrentAnimation) {
  Use({Make("walk", 2, -1)});
  Play("walk");
  testing_support::LogCapture log;
  log.ExpectError("Can't find anim with id=missing");
  animations->Play("missing");
  EXPECT_TRUE(animations->IsPlaying());
  EXPECT_EQ(animations->Current()->id, "walk");
  animations->Stop();
  Tick(2, 1.1f);
  EXPECT_EQ(shown, "");
}

TEST_F(CAnimationsTest, AnimationWithoutFramesEndsInsteadOfShowingNothingForEver) {
  Use({Make("empty", 0, -1)});
  Play("empty");
  Tick(1, 0.1f);
  EXPECT_EQ(shown, "|done");
}

TEST_F(CAnimationsTest, DoneMayPlayTheNextAnimation) {
  Use({Make("a", 1, 0), Make("b", 2, 0)});
  animations->Play("a", [this] { Play("b"); });
  Tick(3, 0.6f);
  EXPECT_EQ(shown, "001|done");
}

}  // namespace
