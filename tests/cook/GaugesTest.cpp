// The patience gauge's moods, the HUD gauges and the level countdown.
#include <gtest/gtest.h>

#include "CookFixture.h"
#include "cook/KuvCookHudIconObjective.h"
#include "cook/KuvCookHudPatience.h"
#include "cook/KuvCookHudProgressBar.h"
#include "cook/KuvCookHudRadialProgress.h"
#include "cook/KuvTimeTracker.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"

namespace {

using Kuv::KuvTimeTracker;
using Kuv::Cook::KuvCookHudPatience;

// Gauges are stepped directly with Update and the world runs no frames, so each step has exactly
// the length given. A test may make several gauges: they share the moods list, but just the one
// being stepped adds to it.
class Gauges : public testing_support::KitchenTest {
 protected:
  KuvCookHudPatience* MakeGauge(float speed) {
    auto* gauge = world.CreateObject("Gauge")->AddComponent<KuvCookHudPatience>();
    gauge->srTarget = gauge->Object().AddComponent<engine::SpriteRenderer>();
    gauge->mat = std::make_shared<engine::Material>(engine::MaterialKind::Fill);
    KuvCookHudPatience::InitOptions options;
    options.Speed = speed;
    gauge->Init(game, options);
    gauge->Run();
    // Subscribed after Init and Run, so that anything raised during set-up stays out of the list.
    gauge->IsWorry().Subscribe([this, gauge](bool on) { moods.push_back(on ? "worry" : "calm"); });
    gauge->IsAngry().Subscribe([this](bool on) { moods.push_back(on ? "angry" : "not angry"); });
    gauge->IsEmpty().Subscribe([this](bool on) { moods.push_back(on ? "empty" : "not empty"); });
    return gauge;
  }
  // The moods raised on each of `ticks` steps of dt, as "tick:mood".
  std::vector<std::string> Ticks(KuvCookHudPatience& gauge, int ticks, float dt) {
    std::vector<std::string> seen;
    for (int i = 1; i <= ticks; ++i) {
      // Cleared on each step, so that whatever was raised earlier, including by set-up, is not
      // counted for this tick.
      moods.clear();
      gauge.Update(dt);
      for (const std::string& m : moods) seen.push_back(std::to_string(i) + ":" + m);
    }
    return seen;
  }
  std::vector<std::string> moods;
};

// The limits are strict. The fill is exactly 0.5 after tick 8, so worry comes on tick 9 at 0.4375;
// it is 0.25 after tick 12, so anger comes on 13; it is 0 after 16, so empty comes on 17.
// Sixteenths are exact in binary, so rounding cannot shift a tick.
TEST_F(Gauges, PatienceTurnsWorriedBelowAHalfAngryBelowAQuarterAndEmptiesBelowZero) {
  KuvCookHudPatience* gauge = MakeGauge(0.125f);  // 1/16 a tick of 0.5 s
  EXPECT_EQ(Ticks(*gauge, 20, 0.5f), (std::vector<std::string>{"9:worry", "13:angry", "17:empty"}));
  EXPECT_FLOAT_EQ(gauge->CurFillAmount, 0);
  // The display keeps the last fill it drew.
  EXPECT_FLOAT_EQ(gauge->OwnMaterial()->GetFloat(engine::Material::kFill), 0.0f);
  EXPECT_EQ(gauge->srTarget->material.get(), gauge->OwnMaterial());
  // The gauge draws with a material of its own. If it wrote its fill into the shared one, every
  // gauge using that material would show the same patience.
  EXPECT_NE(gauge->OwnMaterial(), gauge->mat.get());
}

// The fill drops from 0.6 to 0.2, under both limits at once, but a step raises one mood at most.
// Listeners thus see worry before anger even after a long frame.
TEST_F(Gauges, OneFrameCrossingBothThresholdsRaisesWorryThenAngryOnTheNext) {
  KuvCookHudPatience* gauge = MakeGauge(1);
  gauge->CurFillAmount = 0.6f;
  EXPECT_EQ(Ticks(*gauge, 1, 0.4f), std::vector<std::string>{"1:worry"});
  EXPECT_EQ(Ticks(*gauge, 1, 0.01f), std::vector<std::string>{"1:angry"});
}

// Slower play stretches every mood's time; relaxed play lets a customer worry but never leave.
TEST_F(Gauges, PatienceFollowsTheGameSpeedAndRelaxedPlayNeverRunsOut) {
  // At half speed a tick takes 1/32, so 0.5 is reached after 16 ticks and passed on 17. At 0.75 it
  // takes 3/64: the limits are passed on ticks 11, 17 and 22.
  struct Case {
    float speed;
    bool relaxed;
    std::vector<std::string> moods;
  };
  const Case cases[] = {
      {0.5f, false, {"17:worry", "25:angry", "33:empty"}},
      {0.75f, false, {"11:worry", "17:angry", "22:empty"}},
      {1, true, {"9:worry"}},
      {0.5f, true, {"17:worry"}},
  };
  for (const Case& c : cases) {
    game.speed = c.speed;
    game.relaxed = c.relaxed;
    // A new gauge for each case, because speed and mood of the last one would carry over.
    KuvCookHudPatience* gauge = MakeGauge(0.125f);
    EXPECT_EQ(Ticks(*gauge, 200, 0.5f), c.moods) << c.speed << (c.relaxed ? " relaxed" : "");
    if (c.relaxed) {
      // The 200 ticks would empty the gauge many times over, so the fill must be resting on the
      // floor, which lies under the limit for worry but not under the one for anger.
      EXPECT_FLOAT_EQ(gauge->CurFillAmount, KuvCookHudPatience::kRelaxedFloor);
    }
  }
}

TEST_F(Gauges, PatienceWaitsWhileTheGameCannotProgress) {
  KuvCookHudPatience* gauge = MakeGauge(0.5f);
  // Each flag is tried alone, so one that is ignored cannot hide behind another. A counted second
  // would bring the fill down to 0.5.
  for (auto* flag : {&game.paused, &game.complete, &game.over}) {
    flag->Next(true);
    gauge->Update(1);
    EXPECT_FLOAT_EQ(gauge->CurFillAmount, 1);
    flag->Next(false);
  }
  // The same step with all flags cleared does count, which shows that the gauge had only been
  // waiting and was not stopped.
  gauge->Update(1);
  EXPECT_FLOAT_EQ(gauge->CurFillAmount, 0.5f);
}

TEST_F(Gauges, FillMaxAfterAngerGivesAFullCalmGaugeInItsFullColour) {
  KuvCookHudPatience* gauge = MakeGauge(1);
  gauge->Update(0.8f);
  // A second step is needed for anger, since the long first one raises just worry.
  gauge->Update(0.01f);
  ASSERT_TRUE(gauge->IsAngry().Value());
  moods.clear();
  gauge->FillMax();
  // All three moods are published as off, even "not empty" for a gauge that never ran empty.
  // Listeners must therefore cope with being told a value they already have.
  EXPECT_EQ(moods, (std::vector<std::string>{"calm", "not angry", "not empty"}));
  EXPECT_FLOAT_EQ(gauge->CurFillAmount, 1);
  EXPECT_EQ(gauge->srTarget->color, gauge->Options().ColMax);
  // A fill below zero still gets a colour, the one for the lowest patience.
  EXPECT_EQ(gauge->Options().GetColor(-1), engine::Color::Hex(0xFF7878));
}

// Ticks 1 to 60 publish their own second, and finishing publishes 60 once more, which makes 61
// values. Further ticks publish nothing and do not call OnDone again.
TEST(TimeTracker, OneStepPublishesEverySecondAndFinishesOnceAtItsEnd) {
  KuvTimeTracker tracker({0, 0, {60}});
  std::vector<int> durations;
  int done = 0;
  tracker.Progress.Subscribe(
      [&](const std::optional<KuvTimeTracker::ProgressEv>& p) { durations.push_back(p->Duration); });
  tracker.OnDone = [&] { ++done; };
  EXPECT_EQ(tracker.RemainingTimeStr(), "1m ");
  for (int i = 0; i < 62; ++i) tracker.Tick(1);
  ASSERT_EQ(durations.size(), 61u);
  EXPECT_EQ(durations[0], 1);
  EXPECT_EQ(durations[58], 59);
  EXPECT_EQ(durations[59], 60);
  EXPECT_EQ(durations[60], 60);
  EXPECT_FLOAT_EQ(tracker.Progress.Value()->Percentage, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tracker.RemainingTime(), 0);
}

// For steps of 10 and 20 s the step index becomes 1 in second 10 and the tracker ends in second
// 30. The end of the last step calls OnDone and not OnChangeStep. With a single step of 0 s, or no
// steps at all, the first tick already ends it.
TEST(TimeTracker, StepsChangeWhenTheirWholeSecondsHavePassed) {
  struct Case {
    std::vector<int> steps;
    std::vector<int> changes;
    int doneAt;
  } cases[] = {{{10, 20}, {10}, 30}, {{0}, {}, 1}, {{}, {}, 1}, {{5, 5, 5}, {5, 10}, 15}};
  for (const Case& c : cases) {
    KuvTimeTracker tracker({0, 0, c.steps});
    std::vector<int> changes;
    int doneAt = 0, second = 0;
    // Packs the second and the step into one number: 1001 is step 1 in second 10.
    tracker.OnChangeStep = [&](int step) { changes.push_back(second * 100 + step); };
    tracker.OnDone = [&] { doneAt = second; };
    // Forty seconds are more than the longest case of 30, so a tracker that does not end leaves
    // the loop and fails on doneAt.
    for (second = 1; second <= 40 && !tracker.IsFinished(); ++second) tracker.Tick(1);
    std::vector<int> expected;
    for (std::size_t i = 0; i < c.changes.size(); ++i) expected.push_back(c.changes[i] * 100 + static_cast<int>(i) + 1);
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(doneAt, c.doneAt);
  }
}

// The callback destroys the tracker whose Tick is still running. Tick must therefore not use its
// own members after calling OnDone, nor run the callback from the member that is destroyed with
// it.
TEST(TimeTracker, ItsOwnerMayReplaceItWhenItEnds) {
  auto tracker = std::make_unique<KuvTimeTracker>(KuvTimeTracker::Options{0, 0, {1}});
  int rounds = 0;
  std::function<void()> again = [&] {
    ++rounds;
    tracker = std::make_unique<KuvTimeTracker>(KuvTimeTracker::Options{0, 0, {1}});
    tracker->OnDone = again;
  };
  tracker->OnDone = again;
  // Each tracker lasts one second, so every tick ends one and puts the next in its place.
  for (int i = 0; i < 4; ++i) tracker->Tick(1);
  EXPECT_EQ(rounds, 4);
}

TEST(TimeTracker, ResumeAddsTheWholeSecondsOfWallClockSincePause) {
  KuvTimeTracker tracker({0, 0, {10, 20}});
  auto now = KuvTimeTracker::Clock::now();
  // Captured by reference, so moving now moves the tracker's clock without waiting.
  tracker.Now = [&] { return now; };
  std::vector<int> changes;
  tracker.OnChangeStep = [&](int step) { changes.push_back(step); };
  tracker.Tick(2.5f);
  tracker.Pause();
  now += std::chrono::milliseconds(8900);
  tracker.Resume();
  EXPECT_EQ(tracker.RemainingTime(), 30 - 10);  // 2.5 s ticked and 8 whole seconds away
  // The time away completes the first step of 10 s, so Resume itself raises the step change,
  // without a Tick.
  EXPECT_EQ(changes, std::vector<int>{1});
  tracker.Pause();
  now -= std::chrono::seconds(5);  // a clock set back adds nothing
  tracker.Resume();
  EXPECT_EQ(tracker.RemainingTime(), 20);
}

// The label follows AddStep at once, while the fill and the callback take some updates. A fourth
// step on a full bar of three changes nothing and its callback is not called, hence three calls
// for four steps.
TEST_F(Gauges, AProgressBarCountsItsStepsUpToItsMaximum) {
  auto* bar = world.CreateObject("Bar")->AddComponent<Kuv::Cook::KuvCookHudProgressBar>();
  bar->imgFill = bar->Object().AddComponent<engine::Image>();
  bar->txtIndicator = bar->Object().AddChild("Label")->AddComponent<engine::Text>();
  bar->Init(3, 0);
  EXPECT_EQ(bar->txtIndicator->text, "0/3");
  std::vector<std::string> labels;
  int filled = 0;
  for (int i = 0; i < 4; ++i) {
    bar->AddStep([&] { ++filled; });
    labels.push_back(bar->txtIndicator->text);
    // Half a second of updates lets the fill animation end before the next step is added.
    for (int f = 0; f < 10; ++f) bar->Update(0.05f);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"1/3", "2/3", "3/3", "3/3"}));
  EXPECT_TRUE(bar->IsFull().Value());
  EXPECT_EQ(filled, 3);
  EXPECT_FLOAT_EQ(bar->imgFill->fillAmount, 1);
}

// The arc shrinks from 360 degrees to 0 over 2 s: after 0.5 s a quarter is gone and 270 are left.
// The paused second in between must not count.
TEST_F(Gauges, TheRingClosesOverItsDurationOnlyWhileTheGameProgresses) {
  auto* ring = world.CreateObject("Ring")->AddComponent<Kuv::Cook::KuvCookHudRadialProgress>();
  ring->srTarget = ring->Object().AddComponent<engine::SpriteRenderer>();
  ring->Init(game, 2);
  EXPECT_FLOAT_EQ(ring->OwnMaterial()->GetFloat(engine::Material::kArc), 360);
  int done = 0;
  ring->OnDone = [&] { ++done; };
  ring->Run();
  ring->Update(0.5f);
  EXPECT_FLOAT_EQ(ring->OwnMaterial()->GetFloat(engine::Material::kArc), 270);
  game.paused.Next(true);
  ring->Update(1);
  EXPECT_FLOAT_EQ(ring->OwnMaterial()->GetFloat(engine::Material::kArc), 270);
  game.paused.Next(false);
  ring->Update(1.0f);
  // This brings the total to 2.5 s; the arc stops at 0 instead of going negative, and the end is
  // reported once.
  ring->Update(1.0f);
  EXPECT_FLOAT_EQ(ring->OwnMaterial()->GetFloat(engine::Material::kArc), 0);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(ring->IsRunning());
}

// The callback belongs to the end of the pulse, not its start, so an owner can wait for the shake
// to be over.
TEST_F(Gauges, ABrokenRuleShakesItsIconAndReportsWhenThePulseEnds) {
  auto* icon = world.CreateObject("Icon")->AddComponent<Kuv::Cook::KuvCookHudIconObjective>();
  icon->imgIcon = icon->Object().AddComponent<engine::Image>();
  icon->sprActive = std::make_shared<engine::Sprite>("on", nullptr, engine::Vec2{1, 1});
  icon->Init(true);
  EXPECT_EQ(icon->imgIcon->sprite, icon->sprActive);
  int done = 0;
  float widest = 0;
  icon->OnViolate([&] { ++done; });
  for (int i = 0; i < 60; ++i) {
    icon->Update(1.0f / 60);
    // The icon swings to both sides, so the size of the angle is taken. Frames may miss the exact
    // peak, which is why the check allows half a degree around 10.
    widest = std::max(widest, std::fabs(icon->Object().LocalRotation()));
  }
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(widest, 10, 0.5f);
  // The shake has to end upright, or repeated violations would leave the icon tilted.
  EXPECT_NEAR(icon->Object().LocalRotation(), 0, 1e-3f);
}

}  // namespace
