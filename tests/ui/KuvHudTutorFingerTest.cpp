// The hint finger: its motions, driven by the world's frames, replace one another, fade as told and
// leave it hidden or shown as their end says; a move started from a move's end keeps running. Aimed
// at a target it points from beside, mirrored to stay on the screen, and taps or double-taps there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Fixture.h"
#include "engine/SceneObject.h"
#include "support/LogCapture.h"
#include "support/SceneDriver.h"
#include "tween/ZBezierCurve.h"
#include "ui/KuvHudTutorFinger.h"

namespace {

using engine::Vec2;
using Kuv::KuvHudTutorFinger;

// Drives a tutorial finger through a simulated world in fixed steps of 0.05 s and checks its
// position, alpha, scale, sprite and visibility between steps. The base fixture builds a finger
// with a child sprite and runs one frame so it has started; a second fixture adds a camera, tap
// sprites and a stand-off for the aiming tests. Tests start a motion, step frames, then read the
// state through small helpers. Frame counts stand for time, 20 to a second, so changing the step
// alters what the literal counts mean.
constexpr float kDt = 0.05f;

class TutorFingerTest : public testing_support::WorldTest {
 protected:
  // The finger is the parent and its sprite a child, so position and scale are read from the
  // parent while alpha is read from the sprite. The sprite has to be assigned before the frame
  // runs, because that frame starts the component.
  TutorFingerTest() {
    engine::SceneObject* obj = world.CreateObject("Finger");
    finger = obj->AddComponent<KuvHudTutorFinger>();
    finger->srFinger = world.CreateObject("Sprite", obj)->AddComponent<engine::SpriteRenderer>();
    world.Frame(kDt);  // awake and started
  }
  void Frames(int n) { driver.Frames(n); }
  Vec2 Pos() const { return finger->Object().Position().XY(); }
  float Alpha() const { return finger->srFinger->color.a; }
  // Reads x alone, so a scale change on y only would go unnoticed.
  float Scale() const { return finger->Object().LocalScale().x; }
  bool Shown() const { return finger->Object().ActiveSelf(); }

  // Members are built after the base class, so the inherited world already exists when the driver
  // binds to it, and the driver is ready before the constructor body runs.
  testing_support::SceneDriver driver{world, kDt};
  KuvHudTutorFinger* finger = nullptr;
};

void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(TutorFingerTest, AMoveFollowsItsCurveFadingOutAndHidesAtTheEnd) {
  const Vec2 from{-2, 0}, to{2, 0};
  std::vector<float> progress;
  int done = 0;
  KuvHudTutorFinger::MoveData data(1.0f, [&] { ++done; });
  data.OnProgress = [&](float t) { progress.push_back(t); };
  // Hiding the finger first makes the next visibility check prove that the move itself shows it.
  finger->Show(false);
  finger->Move(from, to, data);
  EXPECT_TRUE(Shown()) << "a move shows the finger at once";
  ExpectNear(Pos(), from);

  Frames(10);  // half way: the curve bends up through the point 0.1 of the way, raised by 2
  // The control point is (-1.6, 0) raised by 2, so (-1.6, 2), and at t = 0.5 the curve passes
  // through (-0.8, 1).
  const Vec2 control = Vec2::Lerp(from, to, 0.1f) + Vec2{0, 2};
  ExpectNear(Pos(), Zelmo::Tween::ZBezierCurve::Quadratic(from, control, to, 0.5f));
  EXPECT_NEAR(Alpha(), 0.5f, 1e-3f);
  EXPECT_TRUE(finger->IsMoving());

  // 21 frames in all make 1.05 s; the spare frame keeps rounding in the summed steps from leaving
  // the 1 s move unfinished.
  Frames(11);
  ExpectNear(Pos(), to);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(finger->IsMoving());
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

TEST_F(TutorFingerTest, AMoveWithoutFadeStaysShownAndAMoveFromItsEndRuns) {
  // This callback runs as the first move ends at (3, 1). The one-point Move starts from there, and
  // its visibility must survive the hiding that the faded first move ends with.
  KuvHudTutorFinger::MoveData data(0.5f, [&] {
    KuvHudTutorFinger::MoveData back(0.5f, {});
    back.IsFadeOut = false;
    finger->Move(Vec2{0, 0}, back);
  });
  finger->Move(Vec2{1, 1}, Vec2{3, 1}, data);  // fades out, then the chained move runs without a fade
  // The first move takes 10 of these 12 frames, so the chained one is under way but, also needing
  // 10, cannot be finished.
  Frames(12);
  ASSERT_TRUE(Shown()) << "the chained move shows the finger again";
  EXPECT_TRUE(finger->IsMoving());
  Frames(12);
  ExpectNear(Pos(), {0, 0});
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(TutorFingerTest, AMoveFromWhereItStandsWaitsForItsDelay) {
  finger->SetPos({5, -1});
  KuvHudTutorFinger::MoveData data;
  data.Delay = 0.5f;
  finger->Move(Vec2{5, 3}, data);
  // 8 frames are 0.4 s, still inside the 0.5 s delay; the 30 that follow leave about 1.4 s for the
  // move after the delay.
  Frames(8);
  ExpectNear(Pos(), {5, -1});
  Frames(30);
  ExpectNear(Pos(), {5, 3});
}

TEST_F(TutorFingerTest, AFadeSetsItsFirstAlphaAtOnceAndReportsItsEndOnce) {
  int done = 0;
  finger->FadeIn(Zelmo::Tween::Timing(0.5f), [&] { ++done; });
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  Frames(5);
  EXPECT_NEAR(Alpha(), 0.5f, 1e-3f);
  Frames(10);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(done, 1);

  finger->FadeOut(Zelmo::Tween::Timing(0.5f), {});
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  finger->Reset();  // drops the fade
  // 20 frames are 1 s, twice the fade's length, so a fade that survived the reset would have
  // lowered the alpha by now.
  Frames(20);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(TutorFingerTest, APulseSwellsAndEndsAndAnEndlessOneStartsAgain) {
  int done = 0;
  finger->Pulse(2, 0.1f, 0, [&] { ++done; });
  // Scale is sampled after every frame and its maximum kept, since the swell is over again by the
  // time the loop ends.
  float largest = 1;
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    largest = std::max(largest, Scale());
  }
  EXPECT_NEAR(largest, KuvHudTutorFinger::kPulseScale, 1e-3f);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);

  finger->PulseInfinitely(2, 0.1f, 0);
  // These 2 s far exceed the 0.3 s within which the finite pulse with the same numbers ended.
  Frames(40);
  EXPECT_TRUE(finger->IsPulsing()) << "still pulsing after many rounds";
  finger->ResetAndHide();
  EXPECT_FALSE(finger->IsPulsing());
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(Shown());
}

TEST_F(TutorFingerTest, ACircleGoesRoundItsCentreAndAMoveReplacesIt) {
  // Half a turn from the start angle ends at (-1, 1), which is the centre minus the radius along
  // x.
  finger->Circular({1, 1}, 2, std::numbers::pi_v<float>);  // half a turn a second
  Frames(20);
  ExpectNear(Pos(), {-1, 1});
  finger->Move(Vec2{0, 0}, Vec2{4, 0});
  Frames(2);
  const Vec2 control = Vec2::Lerp({0, 0}, {4, 0}, 0.1f) + Vec2{0, 2};
  // Two frames give t = 0.1, so a move given no data lasts 1 s. With the control at (0.4, 2) the
  // point is (0.112, 0.36); a circle still running would pull the finger away from it.
  ExpectNear(Pos(), Zelmo::Tween::ZBezierCurve::Quadratic({0, 0}, control, {4, 0}, 0.1f));
}

// A camera over a 10 x 10 view around (0, 0), and a picture of 2 x 2 hanging below and to the right
// of the fingertip, its centre (1, -1) from it.
class PointingFingerTest : public TutorFingerTest {
 protected:
  // The base constructor has already created and started the finger, so this only adds to it. An
  // orthographic size of 5 is half the view's height, which makes 1000 pixels span 10 units and a
  // 200 pixel sprite 2 units.
  PointingFingerTest() {
    world.SetScreenSize({1000, 1000});
    world.CreateObject("Camera")->AddComponent<engine::Camera>()->orthographicSize = 5;
    for (const char* name : {"tap1", "tap2", "tap3"})
      finger->sprTap.push_back(std::make_shared<engine::Sprite>(name, nullptr, Vec2{200, 200}));
    finger->srFinger->sprite = finger->sprTap.front();
    finger->srFinger->Object().SetLocalPosition({1, -1, 0});
    finger->standOff = 0.5f;
  }
  // Touching edges count as inside.
  static bool Inside(engine::Rect inner, engine::Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
  }
};

// At (3, 0) an unmirrored hand would have its tip at x = 3.354 and reach 5.354, past the edge at
// 5; mirrored, it spans 0.646 to 2.646. Likewise at y = -4 a hand hanging below would reach
// -6.354, so it goes above.
TEST_F(PointingFingerTest, ItPointsFromBesideMirroredToStayOnTheScreen) {
  const float d = 0.5f / std::numbers::sqrt2_v<float>;  // the stand-off along a diagonal
  struct Case {
    const char* where;
    Vec2 aim;
    bool toTheLeft, above;
  };
  for (const Case& c : {Case{"left third", {-4, 0}, false, false}, Case{"right of the left third", {3, 0}, true, false},
                        Case{"bottom left", {-4, -4}, false, true}, Case{"bottom right", {4, -4}, true, true}}) {
    SCOPED_TRACE(c.where);
    for (auto aimAgain : {false, true}) {  // the second aim starts from the first's mirrored layout
      finger->Tap(c.aim);
      EXPECT_TRUE(Shown());
      ExpectNear(finger->Aim(), c.aim);
      ExpectNear(finger->Tip(), c.aim + Vec2{c.toTheLeft ? -d : d, c.above ? d : -d});
      EXPECT_EQ(finger->srFinger->flipX, c.toTheLeft) << aimAgain;
      EXPECT_EQ(finger->HangsAbove(), c.above) << aimAgain;
      const engine::Rect hand = finger->srFinger->Bounds();
      EXPECT_TRUE(Inside(hand, {-5, -5, 10, 10})) << "the hand leaves the screen";
      EXPECT_FALSE(hand.Contains(c.aim)) << "the hand covers the point it shows";
    }
  }
}

TEST_F(PointingFingerTest, ATapPlaysItsFramesBackAndForthAndADoubleTapPressesTwiceThenRests) {
  finger->Tap({0, 0});
  std::vector<std::string> frames{finger->srFinger->sprite->Name()};
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    // Only changes are recorded, so a sprite held for several frames appears once, and the turn at
    // tap3 does not list it twice.
    if (finger->srFinger->sprite->Name() != frames.back()) frames.push_back(finger->srFinger->sprite->Name());
  }
  // Has to be fatal, as the comparison below reads five elements.
  ASSERT_GE(frames.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(frames.begin(), frames.begin() + 5),
            (std::vector<std::string>{"tap1", "tap2", "tap3", "tap2", "tap1"}));
  EXPECT_TRUE(finger->IsTapping());

  finger->DoubleTap({-4, 0});
  EXPECT_FALSE(finger->IsTapping()) << "a new aim replaces the tap";
  EXPECT_EQ(finger->srFinger->sprite->Name(), "tap1");
  auto largestScaleOver = [&](float seconds) {
    float largest = 0;
    // Adding 0.5 rounds to the nearest frame, where plain truncation could lose one to float
    // error.
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
      Frames(1);
      largest = std::max(largest, Scale());
    }
    return largest;
  };
  EXPECT_NEAR(largestScaleOver(KuvHudTutorFinger::kPressSeconds * KuvHudTutorFinger::kPressSwings + 2 * kDt),
              KuvHudTutorFinger::kPulseScale, 1e-3f)
      << "two presses at once";
  // The first window ran 2 frames past the presses, so stopping 4 frames short of the rest's
  // length ends this one 2 frames before the next presses, keeping both edges clear of them. The
  // last window then overshoots by 2 frames.
  EXPECT_FLOAT_EQ(largestScaleOver(KuvHudTutorFinger::kRestSeconds - 4 * kDt), 1.0f) << "then a rest";
  EXPECT_NEAR(largestScaleOver(KuvHudTutorFinger::kPressSeconds * KuvHudTutorFinger::kPressSwings + 4 * kDt),
              KuvHudTutorFinger::kPulseScale, 1e-3f)
      << "then two presses again";
  EXPECT_TRUE(finger->IsPulsing());
  ExpectNear(finger->Aim(), {-4, 0});

  finger->Tap({0, 0});
  EXPECT_FALSE(finger->IsPulsing()) << "a new aim replaces the double tap";
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// Adds nothing; it exists as a distinct type for the cast to find or miss.
class DerivedFinger : public KuvHudTutorFinger {};

TEST_F(TutorFingerTest, AsGivesTheDerivedKindOrNoneWithACheck) {
  engine::SceneObject* obj = world.CreateObject("Derived");
  KuvHudTutorFinger* derived = obj->AddComponent<DerivedFinger>();
  EXPECT_NE(derived->As<DerivedFinger>(), nullptr);

  testing_support::LogCapture log;
  log.ExpectError("not the kind of finger");
  // The count is taken as a baseline because other failures may already be in it. Of the two
  // failing casts below, only the one without the false argument adds to it, hence plus one.
  const int failures = Zelmo::Assert::FailureCount();
  EXPECT_EQ(finger->As<DerivedFinger>(), nullptr);
  EXPECT_EQ(finger->As<DerivedFinger>(false), nullptr);
  if constexpr (Zelmo::kDevelopment) {
    EXPECT_EQ(Zelmo::Assert::FailureCount(), failures + 1);
  }
}

}  // namespace
