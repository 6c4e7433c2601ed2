/*
 * Checks the short helper functions laid over the engine's objects: transforms, sprites, lists of
 * components, UI rectangles, images, textures and pointer triggers. Most tests build a few objects
 * in a fresh world, call a helper and read the result back from the engine object, so that a
 * helper is judged by its effect. Expected positions follow from a camera that sees 10 units in
 * height and a screen of 1280 x 720. The UI tests add a canvas and a panel to the same fixture,
 * and the device test makes its own worlds because it needs other screen sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CameraExtensions.h"
#include "core/ComponentExt.h"
#include "core/ImageExtensions.h"
#include "core/KuvBoundsChecker.h"
#include "core/SpriteRendererExtensions.h"
#include "core/TextureExt.h"
#include "core/TransformExt.h"
#include "core/UIRectExtensions.h"
#include "core/ZPointerTrigger.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Fixture.h"
#include "engine/ImageDecoder.h"
#include "engine/RectTransform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Zelmo;

namespace {

class ShortHandsTest : public testing_support::WorldTest {
 protected:
  // The bitmap is a single white pixel; the size given to the sprite is what counts. At 100 pixels
  // to a unit, 100 gives a sprite 1 unit wide and 200 one of 2 units.
  std::shared_ptr<engine::Sprite> Square(float pixels) {
    auto bitmap = std::make_shared<engine::Bitmap>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    return std::make_shared<engine::Sprite>("square", bitmap, engine::Vec2{pixels, pixels});
  }
  engine::SpriteRenderer* SpriteAt(engine::Vec2 p, float pixels = 100) {
    auto* sr = world.CreateObject("sprite")->AddComponent<engine::SpriteRenderer>();
    sr->sprite = Square(pixels);
    TransformExt::SetWorldPos(*sr, p);
    return sr;
  }
  // A camera at the origin seeing 10 units high; at 1280 x 720 that is 17.78 wide.
  engine::Camera* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
};

TEST_F(ShortHandsTest, TransformSettersChainAndKeepWhatTheyDoNotSet) {
  auto* parent = world.CreateObject("parent");
  parent->SetLocalPosition({10, 0, 3});
  auto* sr = parent->AddChild("child")->AddComponent<engine::SpriteRenderer>();
  sr->Object().SetLocalScale({1, 1, 7});
  // The calls run from the inside out: position, then scale, then flip. Each returns the component
  // it was given, which is what makes the nesting work.
  engine::SpriteRenderer& same =
      TransformExt::FlipX(TransformExt::SetScale(TransformExt::SetWorldPos(*sr, {1, 2}), 2.0f));
  EXPECT_EQ(&same, sr);
  EXPECT_EQ(sr->Object().Position(), (engine::Vec3{1, 2, 3}));
  // The local position is the world position less the parent's {10, 0, 3}: 1 - 10 = -9 in x. The z
  // of 0 shows that the setter left the world z at 3.
  EXPECT_EQ(sr->Object().LocalPosition(), (engine::Vec3{-9, 2, 0}));
  // The scale of 2 goes to x and y only, the flip then negates x, and z keeps its 7.
  EXPECT_EQ(sr->Object().LocalScale(), (engine::Vec3{-2, 2, 7}));
  TransformExt::AddWorldY(*sr, 1);
  EXPECT_FLOAT_EQ(TransformExt::WorldY(*sr), 3);
}

TEST_F(ShortHandsTest, EdgePositionsPutASpriteJustOffScreen) {
  auto* sr = SpriteAt({0, 0}, 200);  // 2 units wide
  engine::Vec3 right = SpriteRendererExtensions::MidRightCameraPos(*sr, *camera);
  // Half the view is 8.89 units and half the sprite is 1, so the centre lies at 9.89 and the left
  // edge of the sprite just touches the right edge of the screen.
  EXPECT_NEAR(right.x, 10.0f * 1280 / 720 / 2 + 1, 1e-4);
  EXPECT_NEAR(right.y, 0, 1e-4);
  TransformExt::SetWorldPos(*sr, right.XY());
  // A sprite that only touches the edge already counts as out, on the side given by the sign.
  EXPECT_EQ(Kuv::KuvBoundsChecker::CheckBounds(sr->Bounds(), {}, *camera).OutOfScreenX, 1);
  engine::Vec3 top = SpriteRendererExtensions::TopCenterCameraPos(*sr, *camera);
  // Half the height of the view, 5, plus half the sprite, 1.
  EXPECT_NEAR(top.y, 6, 1e-4);
}

TEST_F(ShortHandsTest, MaxBoundsStartsFromAnEmptyBoxAtTheOrigin) {
  std::vector<engine::SpriteRenderer*> renderers{SpriteAt({5, 5}), SpriteAt({7, 6})};
  // The sprites cover 4.5 to 5.5 and 6.5 to 7.5 in x, yet the box begins at 0 because the origin
  // is always part of it. Callers get a tight box only if their sprites reach around the origin.
  engine::Rect box = SpriteRendererExtensions::MaxBounds(renderers);
  EXPECT_EQ(box.Min(), (engine::Vec2{0, 0}));
  EXPECT_EQ(box.Max(), (engine::Vec2{7.5f, 6.5f}));
  EXPECT_EQ(SpriteRendererExtensions::SignedPos(*renderers[0]), (engine::Vec2Int{1, 1}));
}

TEST_F(ShortHandsTest, LookAtTurnsTowardsThePoint) {
  auto* sr = SpriteAt({1, 1});
  // The point is straight above the sprite, a direction of 90 degrees, and the offset of -90
  // brings the rotation to 0. Such an offset suits a picture drawn facing up.
  SpriteRendererExtensions::LookAt(*sr, {1, 3}, -90);
  EXPECT_NEAR(TransformExt::Rotation(*sr), 0, 1e-4);
}

TEST_F(ShortHandsTest, NearestComponentKeepsTheEarlierOnTies) {
  // The first two are both 1 unit from the origin, so the order of the list decides; the third
  // lies outside the radius of 1.5.
  std::vector<engine::SpriteRenderer*> list{SpriteAt({-1, 0}), SpriteAt({1, 0}), SpriteAt({5, 0})};
  EXPECT_EQ(ComponentExt::GetNearestDistance(list, {0, 0}), list[0]);
  EXPECT_EQ(ComponentExt::FindAllWithinDistance(list, {0, 0}, 1.5f).size(), 2u);
  EXPECT_EQ(ComponentExt::GetNearestDistance(std::vector<engine::SpriteRenderer*>{}, {0, 0}), nullptr);
}

TEST_F(ShortHandsTest, ClonesComeFromTemplatesUnderTheFirstItemsParent) {
  engine::Prefab slot{"slot", [](engine::SceneObject& o) { o.AddComponent<engine::SpriteRenderer>(); }};
  auto* shelf = world.CreateObject("shelf");
  // The first slot is made by hand, as CloneToParent finds the parent through the first item of
  // the list.
  std::vector<engine::SpriteRenderer*> slots{ComponentExt::Clone<engine::SpriteRenderer>(world, slot, shelf, "first")};
  std::vector<int> indices;
  // Two clones are added to the one slot already there, so the callback's numbers go on at 1
  // instead of starting at 0.
  ComponentExt::CloneToParent(slots, slot, 2, [&](engine::SpriteRenderer*, int i) { indices.push_back(i); });
  EXPECT_EQ(shelf->ChildCount(), 3u);
  EXPECT_EQ(shelf->Child(0)->Name(), "first");
  EXPECT_EQ(indices, (std::vector<int>{1, 2}));
}

TEST_F(ShortHandsTest, IterateSelfAndChildrenDescendsOnlyWhereAsked) {
  auto* root = world.CreateObject("root");
  root->AddChild("open")->AddChild("inner");
  root->AddChild("closed")->AddChild("hidden");
  std::vector<std::string> seen;
  SceneObjectExt::IterateSelfAndChildren(*root, [&](engine::SceneObject& o) {
    seen.push_back(o.Name());
    // Answering false keeps the walk out of an object's children, but the object itself has been
    // visited by then: "closed" is seen and "hidden" is not.
    return o.Name() != "closed";
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"root", "open", "inner", "closed"}));
  SceneObjectExt::DestroyChildren(*root);
  // The children are counted after a frame, so the test does not depend on their going at once.
  world.Frame(0.016f);
  EXPECT_EQ(root->ChildCount(), 0u);
}

class UIRectTest : public ShortHandsTest {
 protected:
  UIRectTest() {
    auto* canvasObject = world.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    // One canvas unit is one pixel in this mode, so the tests can give sizes and positions in
    // pixels of the 1280 x 720 screen.
    canvas->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    panel = canvasObject->AddChild("Panel")->AddComponent<engine::RectTransform>();
    panel->sizeDelta = {200, 100};
  }
  engine::Canvas* canvas;
  engine::RectTransform* panel;
};

TEST_F(UIRectTest, SetWorldPosPutsThePivotOnTheScreenPoint) {
  // The corner anchor and the parent's scale of 2 make local and screen coordinates differ, so a
  // setter that wrote the point straight into the anchored position would fail.
  panel->anchorMin = panel->anchorMax = {0, 1};
  panel->Object().Parent()->SetLocalScale({2, 2, 1});
  UIRectExtensions::SetWorldPos(*panel, {300, 200});
  engine::Vec2 at = UIRectExtensions::WorldPos(*panel);
  EXPECT_NEAR(at.x, 300, 1e-3);
  EXPECT_NEAR(at.y, 200, 1e-3);
}

TEST_F(UIRectTest, SizesStretchesAndEdges) {
  // The longer side is brought to 50 and the other follows in proportion: 200 x 100 times 0.25 is
  // 50 x 25.
  UIRectExtensions::SetMaxSize(*panel, 50);
  EXPECT_EQ(panel->Size(), (engine::Vec2{50, 25}));
  // Stretching ties the panel to the whole canvas, and the margins of 10 and 30 then come off the
  // width.
  UIRectExtensions::SetLeft(UIRectExtensions::SetRight(UIRectExtensions::Stretch(*panel), 10), 30);
  EXPECT_EQ(panel->Size(), (engine::Vec2{1280 - 40, 720}));
  UIRectExtensions::SetSize(*panel, {1000.004f, 2});
  // The flag asks for a rounded size. Without rounding, 1000.004 would be too far from 1000 for
  // this comparison.
  EXPECT_FLOAT_EQ(UIRectExtensions::Size(*panel, true).x, 1000.0f);
}

TEST_F(UIRectTest, VisibilityCountsCornersOnTheScreen) {
  EXPECT_TRUE(UIRectExtensions::IsFullyVisibleFrom(*panel));
  UIRectExtensions::SetWorldPos(*panel, {1280, 360});  // half off the right edge
  EXPECT_FALSE(UIRectExtensions::IsFullyVisibleFrom(*panel));
  // Two of the four corners are still on the screen: enough to be visible, not enough to be fully
  // visible.
  EXPECT_TRUE(UIRectExtensions::IsVisibleFrom(*panel));
  UIRectExtensions::SetWorldPos(*panel, {5000, 360});
  EXPECT_FALSE(UIRectExtensions::IsVisibleFrom(*panel));
}

TEST_F(UIRectTest, ImagesUseTheirRectangle) {
  auto* image = panel->Object().AddComponent<engine::Image>();
  image->sprite = Square(40);
  // The native size of 40 times 1.5 gives 60 for both sides.
  ImageExtensions::SetAlpha(ImageExtensions::SetNativeSizeWithMul(*image, 1.5f), 0.5f);
  EXPECT_EQ(ImageExtensions::Size(*image), (engine::Vec2{60, 60}));
  EXPECT_FLOAT_EQ(ImageExtensions::Alpha(*image), 0.5f);
}

TEST(ZDeviceTypeChecker, TabletsAreWideAndLarge) {
  struct Case {
    engine::Vec2Int screen;
    float dpi;
    ZDeviceTypeChecker::DeviceType expected;
  };
  // The diagonals come to about 15.3, 6.6, 4.7 and 9.7 inches. The second screen fails on its
  // shape, 2.22 to 1, and the third on its size although its shape would do.
  const Case cases[] = {{{1280, 720}, 96, ZDeviceTypeChecker::DeviceType::Tablet},
                        {{2400, 1080}, 400, ZDeviceTypeChecker::DeviceType::Phone},  // too long
                        {{1280, 800}, 320, ZDeviceTypeChecker::DeviceType::Phone},   // too small
                        {{2048, 1536}, 264, ZDeviceTypeChecker::DeviceType::Tablet}};
  testing_support::TempDir dir{"device"};
  for (const Case& c : cases) {
    // The screen size is fixed in the options of a world, so each case needs a world of its own.
    engine::World world{engine::WorldOptions{ICECREAM_SOURCE_ASSETS, dir, c.screen}};
    EXPECT_EQ(ZDeviceTypeChecker::GetDeviceType(world, c.dpi), c.expected) << c.screen.x << "x" << c.screen.y;
  }
}

struct ClickCounter {
  int clicks = 0;
  void OnClick(engine::PointerEventData&) { ++clicks; }
};

TEST_F(ShortHandsTest, PointerTriggerListenersAreNeverAddedTwice) {
  auto* trigger = world.CreateObject("button")->AddComponent<ZPointerTrigger>();
  ClickCounter counter;
  PointerTriggerExt::AddPointerTriggerListener(*trigger, PointerEventType::PointerClick, &counter,
                                               &ClickCounter::OnClick);
  // The object and the method are the same as before, so this adds nothing and one click counts
  // once.
  PointerTriggerExt::AddPointerTriggerListener(*trigger, PointerEventType::PointerClick, &counter,
                                               &ClickCounter::OnClick);
  engine::PointerEventData e;
  trigger->OnPointerClick(e);
  // Raising an event nobody listens to does nothing, and it leaves no entry behind either.
  trigger->OnPointerDown(e);
  EXPECT_EQ(counter.clicks, 1);
  EXPECT_FALSE(trigger->HasEntry(PointerEventType::PointerDown));
}

TEST_F(ShortHandsTest, TexturesRoundTripThroughTheDataFolder) {
  // Six pixels of four bytes. Some have colour under a low or zero alpha, so a round trip that
  // multiplied colour by alpha or cleared transparent pixels would show up.
  std::vector<std::uint8_t> pixels{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 9, 9, 9, 1, 2, 3, 4, 5, 6, 7, 8};
  engine::Bitmap picture(3, 2, pixels);
  ASSERT_TRUE(TextureExt::SaveTexture(world, picture, "promo.png"));
  std::shared_ptr<const engine::Bitmap> loaded;
  ASSERT_TRUE(TextureExt::TextureExists(world, "promo.png", loaded));
  ASSERT_EQ(loaded->Width(), 3);
  EXPECT_EQ(std::vector<std::uint8_t>(loaded->Pixels(), loaded->Pixels() + pixels.size()), pixels);
  auto sprite = TextureExt::ToSprite(loaded);
  EXPECT_EQ(sprite->PixelSize(), (engine::Vec2{3, 2}));
  EXPECT_FALSE(TextureExt::TextureExists(world, "missing.png", loaded));
}

TEST_F(ShortHandsTest, TextureNamesCannotLeaveTheDataFolder) {
  engine::Bitmap picture(1, 1, {0, 0, 0, 0});
  testing_support::LogCapture log;
  // The expected error is announced before the loop, as saving under these names logs it.
  log.ExpectError("is not a plain file name; nothing written");
  for (const char* name : {"../escape.png", "a/b.png", "..", ""}) {
    EXPECT_FALSE(TextureExt::SaveTexture(world, picture, name)) << name;
    std::shared_ptr<const engine::Bitmap> loaded;
    EXPECT_FALSE(TextureExt::TextureExists(world, name, loaded)) << name;
  }
  // A false result alone would not prove that nothing was written, so the place the first name
  // points to is checked as well.
  EXPECT_FALSE(std::filesystem::exists(dataDir.Path().parent_path() / "escape.png"));
}

}  // namespace
