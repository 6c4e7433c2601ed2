// The showcase's touch corner driven headless through the program's loop and input path: presses,
// double taps, swipes with their pooled sparkle trail, and the sliding panel.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "HeadlessShowcase.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "scenes/demo/ShowcaseInputDemo.h"
#include "support/SceneDriver.h"
#include "support/TempDir.h"
#include "ui/KuvBtnBase.h"
#include "ui/ZDraggable.h"
#include "ui/ZParticlePool.h"
#include "ui/ZTappable.h"

namespace {

using engine::Vec2;
using testing_support::DeviceEvents;

// Opens a fresh showcase for each test and gives it scripted input. The program is opened for 90
// frames, 1.5 seconds at 60 a second, so every script and the animations it waits for must fit in
// that.
class ShowcaseInput : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;  // the headless frame step

  // Declared before app, so the folder is removed only after the program that uses it has been
  // destroyed.
  testing_support::TempDir dir{"e2e-input"};
  std::unique_ptr<engine::SdlApp> app;
  scenes::InputDemo* demo = nullptr;

  void SetUp() override {
    app = testing_support::OpenHeadlessShowcase(dir, 90);
    ASSERT_NE(app, nullptr);
    demo = app->GetWorld().FindComponent<scenes::InputDemo>();
    ASSERT_NE(demo, nullptr);
  }

  engine::World& World() { return app->GetWorld(); }
  Vec2 CentreOf(const char* name) {
    return World().FindObject(name)->GetComponent<engine::RectTransform>()->ScreenPosition();
  }
  Vec2 ScreenOf(engine::SceneObject& worldObject) { return testing_support::ScreenOf(World(), worldObject); }
  // Runs the program with events pushed before the frames they are keyed to.
  void Run(const std::multimap<long, std::function<void(engine::Input&)>>& script,
           const std::function<void(long)>& eachFrame = {}) {
    ASSERT_EQ(app->Run([&](engine::World& w, long frame) {
      // Events keyed to the same frame are pushed in the order they were put in the script, since
      // a multimap keeps equal keys in insertion order. eachFrame comes after them.
      auto [from, to] = script.equal_range(frame);
      for (auto it = from; it != to; ++it) it->second(w.GetInput());
      if (eachFrame) eachFrame(frame);
    }),
              0);
  }
  int ObjectCount() {
    int n = 0;
    // The comma expression counts the object and then returns true, so the visit goes on through
    // the whole world.
    World().VisitAll(true, [&](const engine::SceneObject&) { return ++n, true; });
    return n;
  }
};

TEST_F(ShowcaseInput, APressShrinksTheTileUntilReleasedAndCountsOnce) {
  engine::SceneObject& tile = demo->pressTile->Object();
  Vec2 at = CentreOf("PressTile");
  float pressedScale = 0;
  // The finger is down from frame 5 to frame 10; the scale is read at frame 8, in the middle of
  // the hold, when the shrink must be complete.
  Run({{5, [&](engine::Input& in) { in.Down(at); }}, {10, [&](engine::Input& in) { in.Up(at); }}}, [&](long frame) {
    if (frame == 8) pressedScale = tile.LocalScale().x;
  });
  EXPECT_FLOAT_EQ(pressedScale, 0.95f);
  EXPECT_FLOAT_EQ(tile.LocalScale().x, 1.0f);
  EXPECT_EQ(demo->Presses(), 1);
}

TEST_F(ShowcaseInput, TwoTapsWithinThreeHundredMillisecondsOnTheScoopAreOneDoubleTap) {
  Vec2 at = ScreenOf(demo->scoop->Object());
  auto tap = [&](engine::Input& in) { in.Tap(at); };
  // Frames 5 and 11 are 100 ms apart: a double tap. Frames 30 and 52 are about 367 ms apart: two
  // single taps, and the one at 52 pairs with none before it either.
  Run({{5, tap}, {11, tap}, {30, tap}, {52, tap}});
  EXPECT_EQ(demo->DoubleTaps(), 1);
}

TEST_F(ShowcaseInput, ASwipeOnThePadReadsItsDirectionAndTrailsPooledSparklesWithoutNewObjects) {
  Vec2 start = CentreOf("SwipePad");
  std::multimap<long, std::function<void(engine::Input&)>> script;
  script.emplace(10, [=](engine::Input& in) { in.Down(start); });
  // Six moves of 15 to the left end at -90, with a steady 2 upwards, so the direction must come
  // from the longer axis. The captures are by value because the lambdas run long after the loop's
  // i is gone.
  for (int i = 1; i <= 6; ++i) script.emplace(10 + i, [=](engine::Input& in) { in.Move(start + Vec2{-15.0f * i, 2}); });
  script.emplace(17, [=](engine::Input& in) { in.Up(start + Vec2{-90, 2}); });
  script.emplace(40, [=](engine::Input& in) { in.Down(start); });
  // The second swipe climbs 20 a move to 80, with 3 sideways as its off-axis drift.
  for (int i = 1; i <= 4; ++i) script.emplace(40 + i, [=](engine::Input& in) { in.Move(start + Vec2{3, 20.0f * i}); });
  script.emplace(45, [=](engine::Input& in) { in.Up(start + Vec2{3, 80}); });

  int objectsAtStart = -1, mostObjects = 0, mostTrails = 0, firstSwipeSeen = 0;
  std::string afterFirst;
  auto* pool = World().FindComponent<Zelmo::TwoDee::ZParticlePool>();
  ASSERT_NE(pool, nullptr);
  Run(script, [&](long frame) {
    if (frame == 5) objectsAtStart = ObjectCount();  // the scene has started: every copy is made
    if (frame > 5) mostObjects = std::max(mostObjects, ObjectCount());
    int trails = 0;
    // Adds 1 for each trail copy now in use; copies of other effects and idle ones add 0.
    for (auto& copy : pool->Objects()) trails += copy->ObjId() == scenes::InputDemo::kTrailId && copy->IsHandedOut();
    mostTrails = std::max(mostTrails, trails);
    // Read between the swipes, which end at frame 17 and start again at frame 40, because
    // LastSwipe holds just the latest direction. The flag proves that this frame was reached.
    if (frame == 30) afterFirst = demo->LastSwipe(), firstSwipeSeen = 1;
  });
  ASSERT_EQ(firstSwipeSeen, 1);
  EXPECT_EQ(afterFirst, "left");
  EXPECT_EQ(demo->LastSwipe(), "up") << "screen y grows upwards";
  EXPECT_GE(mostTrails, 5) << "each move on the pad plays a trail copy";
  EXPECT_EQ(mostObjects, objectsAtStart) << "playing effects makes no new objects";
  // The last release is at frame 45, so the copies have about 45 frames, 0.75 seconds, to finish
  // and return to the pool.
  for (auto& copy : pool->Objects()) EXPECT_FALSE(copy->IsHandedOut()) << "every copy went back by itself";
}

TEST_F(ShowcaseInput, TheCoinFollowsTheFingerAndFliesHomeWhenLetGo) {
  engine::SceneObject& coin = demo->dragCoin->Object();
  // Taken before the run, while the coin is at rest; both the grip and the return are measured
  // against it.
  engine::Vec3 home = coin.Position();
  Vec2 from = ScreenOf(coin) + Vec2{12, -9};  // taken hold of off its centre
  std::multimap<long, std::function<void(engine::Input&)>> script;
  script.emplace(5, [=](engine::Input& in) { in.Down(from); });
  for (int i = 1; i <= 10; ++i)
    script.emplace(5 + i, [=](engine::Input& in) { in.Move(from + Vec2{-30.0f * i, 20.0f * i}); });
  script.emplace(16, [=](engine::Input& in) { in.Up(from + Vec2{-300, 200}); });
  engine::Vec3 heldAt;
  Run(script, [&](long frame) {
    // The last move is sent at frame 15, so by now the coin has followed it to the end, and the
    // release sent on this same frame has not yet started the flight home.
    if (frame == 16) heldAt = coin.Position();
  });
  engine::Camera* camera = engine::Camera::Main(World());
  // The grip is the offset from the finger to the coin's centre when it was taken. Adding it to
  // the world point under the finger's last position gives where the centre must be; a coin that
  // jumped to centre itself on the finger would miss by that offset. Only x and y are compared, as
  // the depth passed in is 0.
  engine::Vec3 grip = home - camera->ScreenToWorldPoint({from, 0});
  engine::Vec3 under = camera->ScreenToWorldPoint({from + Vec2{-300, 200}, 0});
  EXPECT_NEAR(heldAt.x, under.x + grip.x, 1e-3f) << "held where it was taken while dragged";
  EXPECT_NEAR(heldAt.y, under.y + grip.y, 1e-3f);
  EXPECT_EQ(demo->Drags(), 1);
  EXPECT_NEAR(coin.Position().x, home.x, 1e-4f) << "home again";
  EXPECT_NEAR(coin.Position().y, home.y, 1e-4f);
}

TEST_F(ShowcaseInput, ThePanelButtonSlidesThePanelInAndOut) {
  Vec2 at = CentreOf("PanelTile");
  bool shownAt40 = false;
  // The first tap leaves 35 frames for the slide in before the check at frame 40. The second
  // leaves about 40 for the slide out, at whose end the panel's object must be inactive, not just
  // flagged as hidden.
  Run({{5, [&](engine::Input& in) { in.Tap(at); }}, {50, [&](engine::Input& in) { in.Tap(at); }}}, [&](long frame) {
    if (frame == 40) shownAt40 = demo->PanelShowing() && demo->slidingPanel->ActiveSelf();
  });
  EXPECT_TRUE(shownAt40);
  EXPECT_FALSE(demo->PanelShowing());
  EXPECT_FALSE(demo->slidingPanel->ActiveSelf());
}

// --- the same gestures from the device's own event queue -----------------------------------------

TEST_F(ShowcaseInput, FingersAndTheMouseDoubleTapAndSwipeAlike) {
  DeviceEvents device{World().ScreenSize()};
  Vec2 scoop = ScreenOf(demo->scoop->Object());
  Vec2 pad = CentreOf("SwipePad");
  std::string afterFinger;
  // Calls app->Run itself, not the fixture's Run, because these events go in through the device
  // queue and not straight into Input.
  ASSERT_EQ(app->Run([&](engine::World&, long frame) {
    // A finger double tap (100 ms apart), then a mouse double tap.
    if (frame == 5 || frame == 11) {
      device.Finger(SDL_FINGERDOWN, scoop);
      device.Finger(SDL_FINGERUP, scoop);
    }
    // Starts 19 frames, about 317 ms, after the last finger tap, so no mouse tap pairs with a
    // finger tap and the total is exactly two.
    if (frame == 30 || frame == 36) {
      device.Mouse(SDL_MOUSEBUTTONDOWN, scoop);
      device.Mouse(SDL_MOUSEBUTTONUP, scoop);
    }
    // A finger swipe to the right, then a mouse swipe downwards.
    if (frame == 45) device.Finger(SDL_FINGERDOWN, pad);
    // Five moves of 16 reach 80, the point where the finger is then lifted.
    if (frame > 45 && frame <= 50) device.Finger(SDL_FINGERMOTION, pad + Vec2{16.0f * (frame - 45), 0});
    if (frame == 51) device.Finger(SDL_FINGERUP, pad + Vec2{80, 0});
    // Saved before the mouse swipe at frame 60 replaces it.
    if (frame == 55) afterFinger = demo->LastSwipe();
    if (frame == 60) device.Mouse(SDL_MOUSEBUTTONDOWN, pad);
    // Subtracting moves down, since screen y grows upwards: 14 a frame, 70 in all by frame 65.
    if (frame > 60 && frame <= 65) device.Mouse(SDL_MOUSEMOTION, pad - Vec2{0, 14.0f * (frame - 60)});
    if (frame == 66) device.Mouse(SDL_MOUSEBUTTONUP, pad - Vec2{0, 70});
  }),
            0);
  EXPECT_EQ(demo->DoubleTaps(), 2);
  EXPECT_EQ(afterFinger, "right");
  EXPECT_EQ(demo->LastSwipe(), "down");
}

}  // namespace
