/*
 * Checks how canvases and rectangles turn anchors, pivots and size deltas into screen positions,
 * without drawing anything. A canvas derives its scale from the world's screen size, rectangles
 * are laid out in the canvas's reference pixels, and the scale then takes them to screen pixels.
 * Tests change the screen size or a parent and read the results straight afterwards, so layout has
 * to follow such changes without a frame in between. Screen coordinates start at the bottom left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"

namespace {

using engine::Canvas;
using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec2Int;
using ui_test::ExpectNear;
using ui_test::RectSpec;

class LayoutTest : public ui_test::UiTest {};

TEST_F(LayoutTest, CanvasScaleFollowsTheScreen) {
  struct Case {
    Vec2Int screen;
    // Weight of the height against the width: 0 follows the width alone and 1 the height alone.
    // The scale is (width / 1920)^(1 - match) * (height / 1080)^match.
    float match;
    float scale;
  } cases[] = {
      {{1920, 1080}, 0.5f, 1},
      {{3840, 2160}, 0.5f, 2},
      {{1280, 720}, 0.5f, 2 / 3.0f},
      // Same area, other shape: the weighted mean of 0.5625 and 1.7778 in log space is 1.
      {{1080, 1920}, 0.5f, 1},
      {{2436, 1125}, 0.5f, std::sqrt(2436 / 1920.0f * 1125 / 1080.0f)},
      {{2436, 1125}, 0.0f, 2436 / 1920.0f},
      {{2436, 1125}, 1.0f, 1125 / 1080.0f},
  };
  Canvas* canvas = MakeCanvas("Canvas");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    world.SetScreenSize(c.screen);
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    // The canvas size is the screen measured in reference pixels. At 2436 x 1125 with match 0 the
    // scale is 1.26875, so the canvas stays 1920 wide and is about 887 high.
    ExpectNear(canvas->Size(), Vec2{float(c.screen.x), float(c.screen.y)} / c.scale);
  }
  world.SetScreenSize({0, 0});  // a minimised window
  // Sizes are divided by the scale, so it has to stay finite and above zero even when the screen
  // has no area.
  EXPECT_TRUE(std::isfinite(canvas->ScaleFactor()));
  EXPECT_GT(canvas->ScaleFactor(), 0);
}

// Rectangles given in canvas reference pixels from the canvas's bottom-left corner, for a canvas of
// size C; on the screen they scale by the canvas scale.
TEST_F(LayoutTest, AnchorsAndPivotPlaceRectanglesAtTwoScreenSizes) {
  struct Case {
    const char* name;
    RectSpec spec;
    // Takes the canvas size because anchored edges move with it. The badge's pivot, its top-right
    // corner, sits at (C.x - 20, C.y - 10); taking off its size of 200 x 100 gives the minimum
    // (C.x - 220, C.y - 110).
    Rect (*expected)(Vec2 canvas);
  } cases[] = {
      {"top-right corner badge",
       {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -10}},
       [](Vec2 c) {
         return Rect{c.x - 220, c.y - 110, 200, 100};
       }},
      {"centred panel",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {50, 0}},
       [](Vec2 c) {
         return Rect{c.x / 2 - 150, c.y / 2 - 150, 400, 300};
       }},
      {"full screen with margins",
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {}},
       [](Vec2 c) {
         return Rect{20, 30, c.x - 40, c.y - 60};
       }},
      {"bottom bar",
       {{0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {0, 30}},
       [](Vec2 c) {
         return Rect{0, 30, c.x, 120};
       }},
      {"left column, pivot at its top",
       {{0, 0}, {0, 1}, {0, 1}, {300, -100}, {10, -50}},
       [](Vec2 c) {
         return Rect{10, 50, 300, c.y - 100};
       }},
  };
  Canvas* canvas = MakeCanvas("Canvas");
  // The second screen is 4:3, so the canvas changes its shape in reference pixels and not just its
  // scale. An expectation that ignored the canvas size would fail there.
  for (Vec2Int screen : {Vec2Int{1920, 1080}, Vec2Int{1280, 960}}) {
    world.SetScreenSize(screen);
    float s = canvas->ScaleFactor();
    Vec2 size = canvas->Size();
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << " at " << screen.x << "x" << screen.y);
      RectTransform* rect = MakeRect(&canvas->Object(), c.name, c.spec);
      Rect want = c.expected(size);
      ExpectNear(rect->Size(), want.Size());
      auto corners = rect->ScreenCorners();  // bottom-left, top-left, top-right, bottom-right
      ExpectNear(corners[0], want.Min() * s, 0.05f);
      ExpectNear(corners[2], want.Max() * s, 0.05f);
      // The two opposite corners would also match if the other two were swapped; the top-left one
      // settles the order.
      ExpectNear(corners[1], Vec2{want.x, want.y + want.h} * s, 0.05f);
      rect->Object().Destroy();
    }
    world.Frame(0);
  }
}

TEST_F(LayoutTest, ChildrenStretchWithTheirParent) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* panel = MakeRect(&canvas->Object(), "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 400}, {}});
  RectTransform* inner = MakeRect(&panel->Object(), "Inner", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {}});
  RectTransform* icon = MakeRect(&inner->Object(), "Icon", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {50, 50}, {-5, 0}});
  ExpectNear(inner->Size(), {780, 380});
  // The panel's pivot (its bottom-left) sits at the screen centre; the inner area is 10 in.
  ExpectNear(inner->ScreenCorners()[0], {970, 550});
  // The inner area's right edge is at 960 + 790 = 1750 and its middle at 540 + 200 = 740. The icon
  // hangs by its right edge 5 further in, and its top is half its height, 25, above the middle.
  ExpectNear(icon->ScreenCorners()[2], {960 + 790 - 5, 540 + 200 + 25});

  // The inner rectangle is stretched between the panel's edges, so it follows the new width: 1000
  // - 20 = 980.
  panel->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 1000);
  ExpectNear(inner->Size(), {980, 380});
  inner->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, 100);
  EXPECT_FLOAT_EQ(inner->Size().y, 100);
  // With stretched anchors the size delta is the difference from the parent's span: 100 - 400 =
  // -300.
  EXPECT_FLOAT_EQ(inner->sizeDelta.y, -300);

  // Offsets are measured from the anchors to the corners, so setting both replaces the height
  // forced above: 1000 - 60 = 940 wide and 400 - 80 = 320 high.
  inner->SetOffsetMin({30, 40});
  inner->SetOffsetMax({-30, -40});
  ExpectNear(inner->Size(), {940, 320});
  ExpectNear(inner->ScreenCorners()[0], {990, 580});
}

TEST_F(LayoutTest, ScreenAndLocalPointsFollowRotationAndScale) {
  Canvas* canvas = MakeCanvas("Canvas");
  world.SetScreenSize({960, 540});  // canvas scale 0.5
  RectTransform* button =
      MakeRect(&canvas->Object(), "Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {100, 0}});
  // The pivot sits at (480 + 50, 270) on the screen.
  ExpectNear(button->ScreenPosition(), {530, 270});

  struct Case {
    float rotation;
    float scale;
    // Measured from the pivot in reference pixels. The button reaches 100 to each side and 50 up
    // and down, so all these points lie inside it, the last one just 1 from the edge.
    Vec2 local;
  } cases[] = {{0, 1, {90, 40}}, {90, 1, {90, 40}}, {30, 1.5f, {-60, 20}}, {-45, 0.8f, {0, -49}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rotation " << c.rotation << " scale " << c.scale);
    button->Object().SetLocalRotation(c.rotation);
    button->Object().SetLocalScale({c.scale, c.scale, 1});
    Vec2 screen = button->LocalToScreenMatrix().Apply(c.local);
    Vec2 back;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*button, screen, back));
    ExpectNear(back, c.local);
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*button, screen));
  }

  // Turned a quarter, the wide button is tall on the screen: 50 px right of the pivot is outside.
  button->Object().SetLocalScale({1, 1, 1});
  button->Object().SetLocalRotation(90);
  // On the screen the button's half extents are 50 x 25, and the turn swaps them to 25 x 50. An
  // offset of 40 is therefore outside sideways but inside upwards.
  EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*button, {530 + 40, 270}));
  EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*button, {530, 270 + 40}));

  // A pulse scales it around its pivot.
  button->Object().SetLocalRotation(0);
  button->Object().SetLocalScale({1.2f, 1.2f, 1});
  ExpectNear(button->ScreenCorners()[2], {530 + 60, 270 + 30});

  // Scaled to nothing, no screen point maps back.
  button->Object().SetLocalScale({0, 0, 1});
  Vec2 local;
  // A zero scale has no inverse, so the conversion reports failure even for the pivot's own
  // position.
  EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(*button, {530, 270}, local));
  EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*button, {530, 270}));
}

}  // namespace
