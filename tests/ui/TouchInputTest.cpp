// Taps, swipes, presses, drags and touches arriving through the engine's input path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "support/LogCapture.h"
#include "ui/CGestureHandler.h"
#include "ui/KuvBtnBase.h"
#include "ui/SwipeEventData.h"
#include "ui/UiWorld.h"
#include "ui/ZDraggable.h"
#include "ui/ZRTTouchListenerBase.h"
#include "ui/ZTappable.h"
#include "ui/ZTouchSurface.h"

namespace {

using engine::PointerEventData;
using engine::Vec2;
using Zelmo::TwoDee::ZTappable;
using Zelmo::UI::CGestureHandler;
using Zelmo::UI::SwipeEventData;

// Axis 0 is sideways and needs the strictly larger x; otherwise the axis is 1. Direction is the
// sign of x on axis 0 and the reversed sign of y on axis 1, so {1, 9} gives 1 and -1, while no
// movement gives axis 1 and direction 0.
TEST(SwipeEventData, AxisAndDirectionFollowTheLargerComponentWithUpTheScreenNegative) {
  struct Case {
    Vec2 delta;
    int axis, direction;
  };
  for (Case c : std::vector<Case>{{{3, -3}, 1, 1},   // equal magnitudes are vertical; down the screen is 1
                                  {{-5, 2}, 0, -1},  // sideways to the left
                                  {{8, 1}, 0, 1},
                                  {{1, 9}, 1, -1},  // up the screen
                                  {{0, 0}, 1, 0}}) {
    SwipeEventData s(c.delta, {});
    EXPECT_EQ(s.Axis(), c.axis) << c.delta.x << "," << c.delta.y;
    EXPECT_EQ(s.Direction(), c.direction) << c.delta.x << "," << c.delta.y;
  }
}

class GestureTest : public ui_test::UiWorld {
 protected:
  GestureTest() {
    pad = Rect("Pad", {640, 360}, {300, 300});
    // The image gives the pad something for the pointer to hit.
    pad->Object().AddComponent<engine::Image>();
    // Held by pointer so that a test can destroy the handler while the pad lives on.
    gesture = std::make_unique<CGestureHandler>(pad->Object());
    // Listeners for every logged gesture are attached here, but the handler raises a gesture only
    // once a test has switched it on with its setter.
    gesture->OnTapListeners.Add([this](Vec2) { log.push_back("tap"); });
    gesture->OnStartSwipeListeners.Add([this](const SwipeEventData&) { log.push_back("start"); });
    gesture->OnSwipingListeners.Add([this](const SwipeEventData&) { log.push_back("swipe"); });
    gesture->OnEndSwipeListeners.Add([this](const SwipeEventData& s) {
      log.push_back("end");
      // The event is copied because the reference is only good for the length of the call.
      lastSwipe = s;
    });
  }
  engine::RectTransform* pad = nullptr;
  std::unique_ptr<CGestureHandler> gesture;
  std::vector<std::string> log;
  SwipeEventData lastSwipe;
};

TEST_F(GestureTest, ATapIsATapAndASwipeEndingOverTheObjectIsNotAlsoATap) {
  gesture->SetTappable().SetDraggable();
  In().Tap({640, 360});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"tap"}));

  log.clear();
  // The pad covers x from 490 to 790, so the release at 680 is on it. The handler has to swallow
  // that click because a swipe took place.
  Drag({600, 360}, {80, 0}, 4);  // ends over the pad, where the click also lands
  // The engine follows the start of a drag with its first step at once.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "swipe", "swipe", "swipe", "swipe", "end"}));
  EXPECT_EQ(lastSwipe.Pos, (Vec2{680, 360}));
  EXPECT_FALSE(gesture->IsSwiping());
}

TEST_F(GestureTest, SettingTheSameGestureAgainDoesNotDoubleItsListeners) {
  // If the second call added its trigger listener again, one tap would be logged twice.
  gesture->SetTappable().SetTappable();
  // This handler has no listeners and no gesture set; it only has to find the trigger already on
  // the pad instead of adding another.
  CGestureHandler second(pad->Object());  // shares the object's trigger
  EXPECT_EQ(&second.Trigger(), &gesture->Trigger());
  In().Tap({640, 360});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"tap"}));
}

TEST_F(GestureTest, APressReportsEachFrameHeldAndItsLengthWhenReleased) {
  gesture->SetPressable();
  int starts = 0, pressing = 0;
  std::vector<float> ends;
  gesture->OnStartPressListeners.Add([&] { ++starts; });
  gesture->OnPressingListeners.Add([&](float) { ++pressing; });
  gesture->OnEndPressListeners.Add([&](float seconds) { ends.push_back(seconds); });
  In().Down({640, 360});
  Frame();
  // The press is timed by UpdateHandler alone, not by the world's frames: 30 calls of 0.02 s give
  // 30 reports and a length of 0.6 s.
  for (int i = 0; i < 30; ++i) gesture->UpdateHandler(0.02f);
  In().Up({640, 360});
  Frame();
  gesture->UpdateHandler(0.02f);  // released: no longer counts
  // Down and up arrive in one frame with no UpdateHandler between them, so this press starts and
  // ends with a length of 0.
  In().Tap({640, 360});
  Frame();
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(pressing, 30);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_NEAR(ends[0], 0.6f, 1e-4f);
  EXPECT_FLOAT_EQ(ends[1], 0) << "each press is measured from zero";
}

TEST_F(GestureTest, ListenersLeftOnTheObjectAfterTheHandlerIsGoneDoNothing) {
  gesture->SetTappable();
  // The trigger stays on the pad with what SetTappable added to it, and those listeners must
  // notice that their handler no longer exists.
  gesture.reset();
  In().Tap({640, 360});
  Frame();  // would crash on a dangling handler
  EXPECT_TRUE(log.empty());
}

TEST_F(GestureTest, ATapHandlerCallsItsListenerAndTakesMore) {
  int taps = 0;
  Zelmo::UI::CTapHandler tap(pad->Object(), [&](Vec2 p) { taps += p == Vec2{650, 370}; });
  // The first listener adds 1, and only at the exact point; this one adds 10. A total of 11
  // therefore means that each ran once.
  tap.AddTapListener([&](Vec2) { taps += 10; });
  In().Tap({650, 370});
  Frame();
  EXPECT_EQ(taps, 11);
}

// --- tappables ---------------------------------------------------------------------------------

class TappableTest : public ui_test::UiWorld {
 protected:
  template <class T>
  void Record(T& t) {
    t.OnStartTap.Add([this](const PointerEventData&) { log.push_back("start"); });
    t.OnEndInside.Add([this](const PointerEventData&) { log.push_back("inside"); });
    t.OnEndOutside.Add([this](const PointerEventData&) { log.push_back("outside"); });
    t.OnEndTap.Add([this](const PointerEventData&) { log.push_back("end"); });
  }
  // InitTappable is left to the tests, since one of them needs a tappable that never had it.
  Zelmo::TwoDee::ZTappableUI* UiTappable() {
    auto* rect = Rect("Button", {640, 360}, {200, 100});
    rect->Object().AddComponent<engine::Image>();
    auto* t = rect->Object().AddComponent<Zelmo::TwoDee::ZTappableUI>();
    Record(*t);
    return t;
  }
  std::vector<std::string> log;
};

TEST_F(TappableTest, ATappableNeverInitialisedRaisesNothing) {
  UiTappable();
  // The capture has to be in place before the tap, as the error is logged while the press is
  // handled.
  testing_support::LogCapture captured;
  captured.ExpectError("was pressed before its InitTappable ran");
  In().Tap({640, 360});
  Frame();
  EXPECT_TRUE(log.empty());
}

TEST_F(TappableTest, LiftingTheFingerOutsideRaisesStartOutsideEndAndRestoresTheScale) {
  auto* t = UiTappable();
  t->InitTappable(camera);
  // The first number is the scale while pressed, the second the scale after release.
  t->AddScaleListener(0.9f, 1);
  // The depth scale of 3 is a marker: pressing may change x and y only.
  t->Object().SetLocalScale({1, 1, 3});
  In().Down({640, 360});
  Frame();
  EXPECT_EQ(t->Object().LocalScale(), (engine::Vec3{0.9f, 0.9f, 3}));
  // The rectangle covers x 540 to 740 and y 310 to 410, so this release is well outside. The
  // outside event comes before the general end.
  In().Up({1000, 100});  // moved away in one jump: no drag handler here, so no drag either
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"start", "outside", "end"}));
  EXPECT_EQ(t->Object().LocalScale(), (engine::Vec3{1, 1, 3}));
}

TEST_F(TappableTest, EachFormTellsInsideFromOutsideByItsOwnShape) {
  // A collider box and a sprite, both two units wide around world (2, 0).
  engine::SceneObject* box = world.CreateObject("Box");
  // The box covers x from 1 to 3 and y from -1 to 1, so a release at (2.9, 0.9) is inside and one
  // at (3.2, 0) is outside.
  box->SetPosition({2, 0, 0});
  box->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
  auto* boxTap = box->AddComponent<Zelmo::TwoDee::ZTappableCollider2D>();
  engine::SceneObject* art = world.CreateObject("Art");
  // The coin stands at depth 5, away from the pointer's plane, so the inside test has to go by x
  // and y. At 0.8 wide it covers x from -2.4 to -1.6: -1.7 is inside, -1.5 outside.
  art->SetPosition({-2, 0, 5});
  art->AddComponent<engine::SpriteRenderer>()->sprite = world.GetResources().LoadSprite("sprites/showcase/coin");
  auto* artTap = art->AddComponent<Zelmo::TwoDee::ZTappableSpriteRenderer>();
  for (ZTappable* t : std::vector<ZTappable*>{boxTap, artTap}) {
    t->InitTappable(camera);
    Record(*t);
  }
  struct Case {
    Vec2 press, release;
    std::vector<std::string> expected;
  };
  // The coin is 0.8 units wide.
  for (const Case& c : std::vector<Case>{{{2, 0}, {2.9f, 0.9f}, {"start", "inside", "end"}},
                                         {{2, 0}, {3.2f, 0}, {"start", "outside", "end"}},
                                         {{-2, 0}, {-1.7f, 0.3f}, {"start", "inside", "end"}},
                                         {{-2, 0}, {-1.5f, 0}, {"start", "outside", "end"}}}) {
    log.clear();
    // Both events are queued and handled in order within the one Frame below.
    In().Down(Screen(c.press));
    In().Up(Screen(c.release));
    Frame();
    EXPECT_EQ(log, c.expected) << c.press.x << " -> " << c.release.x << "," << c.release.y;
  }
}

TEST_F(TappableTest, AButtonShrinksWhilePressedAndActsOnEveryReleaseInside) {
  auto* rect = Rect("Button", {300, 300}, {200, 100});
  rect->Object().AddComponent<engine::Image>();
  auto* button = rect->Object().AddComponent<Kuv::KuvBtnBase>();
  int taps = 0;
  button->InitBtn(camera, [&] { ++taps; });
  In().Down({300, 300});
  Frame();
  EXPECT_FLOAT_EQ(rect->Object().LocalScale().x, 0.95f);
  // All of these reach the button in one frame. It covers x 200 to 400 and y 250 to 350, so the
  // release at (310, 290) and the tap count, and the release at x 600 does not: 2 actions.
  In().Up({310, 290});
  In().Tap({300, 300});
  In().Down({300, 300});
  In().Up({600, 300});  // outside
  Frame();
  EXPECT_EQ(taps, 2);
  // The scale comes back even though the last release was outside.
  EXPECT_FLOAT_EQ(rect->Object().LocalScale().x, 1.0f);
}

// --- draggable ---------------------------------------------------------------------------------

class DraggableTest : public ui_test::UiWorld {
 protected:
  DraggableTest() {
    engine::SceneObject* piece = world.CreateObject("Piece");
    piece->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    draggable = piece->AddComponent<Zelmo::TwoDee::ZDraggable>()->InitDraggable(camera);
    // The offset is added to the finger's world position in every reported drag position.
    draggable->offset = {0.5f, -1};
    draggable->OnDragStart.Add([this](const PointerEventData&) { log.push_back("start"); });
    draggable->OnDragging.Add([this](Vec2 p) { positions.push_back(p); });
    draggable->OnDragEnd.Add([this](const PointerEventData&) { log.push_back("end"); });
    draggable->OnUnfocus.Add([this](bool dragged) { log.push_back(dragged ? "unfocus dragged" : "unfocus"); });
    // Subscribing does not report the current value: the logs below begin with "focus", with no
    // "blur" before it.
    draggable->IsFocus().Subscribe([this](const bool& f) { log.push_back(f ? "focus" : "blur"); });
  }
  Zelmo::TwoDee::ZDraggable* draggable = nullptr;
  std::vector<std::string> log;
  std::vector<Vec2> positions;
};

TEST_F(DraggableTest, ADragReportsShiftedWorldPositionsOnlyBetweenItsStartAndEnd) {
  // At 100 pixels per unit, each of the four moves is (0.5, 0.25) in the world.
  Drag(Screen({0, 0}), {200, 100}, 4);  // 2 units right and 1 up, in four moves
  // Focus comes with the press, before any drag. On release the drag ends first, then focus is
  // lost, and the unfocus event comes last and tells whether there was a drag.
  EXPECT_EQ(log, (std::vector<std::string>{"focus", "start", "end", "blur", "unfocus dragged"}));
  // The first move (0.5, 0.25) already passes the drag threshold; it reports at the start of the
  // drag and again as its first step.
  ASSERT_EQ(positions.size(), 5u);
  EXPECT_NEAR(positions.front().x, 0.5f + 0.5f, 1e-4f);
  EXPECT_NEAR(positions.front().y, 0.25f - 1, 1e-4f);
  // The last point is (2, 1) in the world; with the offset of (0.5, -1) it is reported as (2.5,
  // 0).
  EXPECT_NEAR(positions.back().x, 2 + 0.5f, 1e-4f);
  EXPECT_NEAR(positions.back().y, 1 - 1, 1e-4f);
}

TEST_F(DraggableTest, APlainTapUnfocusesAsNotDraggedAndADisabledOneIgnoresEverything) {
  In().Tap(Screen({0.2f, 0.2f}));
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"focus", "blur", "unfocus"}));
  EXPECT_TRUE(positions.empty());

  log.clear();
  draggable->Disabled = true;
  Drag(Screen({0, 0}), {200, 0});
  // Not even the focus changes while the piece is disabled.
  EXPECT_EQ(log, std::vector<std::string>{});
  EXPECT_TRUE(positions.empty());
}

// --- touch surface and listeners ---------------------------------------------------------------

class TouchSurfaceTest : public ui_test::UiWorld {
 protected:
  TouchSurfaceTest() {
    // The surface fills the whole screen, so it also receives touches that begin outside the
    // listener's rectangle.
    auto* rect = Rect("Surface", {640, 360}, {1280, 720});
    rect->Object().AddComponent<engine::Image>();
    surface = rect->Object().AddComponent<Zelmo::UI::ZTouchSurface>();
    // The listener sits on the canvas without an image of its own: the surface takes the touches.
    listener =
        Rect("Listener", {200, 200}, {100, 100}, canvas)->Object().AddComponent<Zelmo::UI::ZRTTouchListenerBase>();
    // The listener hears touches through the surface and uses the camera to compare them with its
    // own rectangle.
    listener->InitTouchListener(*surface, camera);
    listener->OnStartTouch.Add([this](const Touch&) { log.push_back("start"); });
    listener->OnEndTouchInside.Add([this](const Touch&) { log.push_back("inside"); });
    listener->OnEndTouchOutside.Add([this](const Touch&) { log.push_back("outside"); });
    // Moves are recorded at the surface, not at the listener.
    surface->OnMovingTouch.Add([this](const Touch& t) { moves.push_back(t.ScreenPos()); });
  }
  using Touch = Zelmo::UI::ZTouchSurface::Touch;
  Zelmo::UI::ZTouchSurface* surface = nullptr;
  Zelmo::UI::ZRTTouchListenerBase* listener = nullptr;
  std::vector<std::string> log;
  std::vector<Vec2> moves;
};

TEST_F(TouchSurfaceTest, AListenerFollowsTouchesThatStartInsideItAndTellsWhereTheyEnd) {
  In().Tap({210, 190});
  Frame();
  // The listener covers 150 to 250 on both axes, so this drag starts inside it and ends outside at
  // x 500.
  Drag({200, 200}, {300, 0}, 3);
  In().Tap({600, 600});  // starts outside: not the listener's
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"start", "inside", "start", "outside"}));
  // The steps are 100 pixels each. The first point appears twice, for the start of the drag and
  // its first step, and the taps add no moves.
  EXPECT_EQ(moves, (std::vector<Vec2>{{300, 200}, {300, 200}, {400, 200}, {500, 200}}));
}

TEST_F(TouchSurfaceTest, AnInactiveListenerIgnoresTouchesAndKeepsItsFocus) {
  In().Down({200, 200});
  Frame();
  ASSERT_TRUE(listener->IsFocus());
  // The finger is still down when the listener goes inactive, so it misses the release: focus
  // stays set, and neither an inside nor an outside end is raised.
  listener->Object().SetActive(false);
  In().Up({200, 200});
  Frame();
  EXPECT_TRUE(listener->IsFocus());
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
}

TEST_F(TouchSurfaceTest, ADestroyedListenerHearsNoMore) {
  listener->Object().Destroy();
  // The frame lets the destruction finish; the surface is still there to take the tap that
  // follows.
  Frame();
  In().Tap({200, 200});
  Frame();
  EXPECT_TRUE(log.empty());
}

}  // namespace
