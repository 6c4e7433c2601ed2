#include <gtest/gtest.h>

#include <functional>

#include "DrawFixture.h"

namespace {

using engine::Camera;
using engine::Vec2Int;
using engine::Vec3;

class CameraTest : public draw_test::DrawTest {};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, MapsKnownPointsAtTwoScreenShapes) {
  struct Case {
    Vec2Int screen;
    // Half the height of the view in world units. Size 2.5 shows 5 units, so 1280 px of height
    // give 256 px per unit, and the point (1, -2) lands at (360 + 256, 640 - 512) = (616, 128).
    float size;
    Vec3 cameraPos;
    engine::Rect viewport;
    Vec3 world;
    // Pixels count up from the bottom left, and z is the distance in front of the camera: a point
    // at z 2 seen from z -10 gives 12.
    Vec3 screenPoint;
  } cases[] = {
      // Landscape: 720 px for 10 units, 72 px per unit, centre (640, 360).
      {{1280, 720}, 5, {0, 0, -10}, {0, 0, 1, 1}, {0, 0, 0}, {640, 360, 10}},
      {{1280, 720}, 5, {0, 0, -10}, {0, 0, 1, 1}, {-1, 2, 0}, {568, 504, 10}},
      {{1280, 720}, 5, {0, 0, -10}, {0, 0, 1, 1}, {5 * 16 / 9.0f, 5, 0}, {1280, 720, 10}},
      {{1280, 720}, 5, {3, 1, -10}, {0, 0, 1, 1}, {3, 1, 2}, {640, 360, 12}},
      // Portrait: 1280 px for 10 units, 128 px per unit.
      {{720, 1280}, 5, {0, 0, -10}, {0, 0, 1, 1}, {1, -2, 0}, {488, 384, 10}},
      {{720, 1280}, 2.5f, {0, 0, -10}, {0, 0, 1, 1}, {1, -2, 0}, {616, 128, 10}},
      // The right half of the screen as viewport: centre (960, 360), still 72 px per unit.
      {{1280, 720}, 5, {0, 0, -10}, {0.5f, 0, 0.5f, 1}, {1, 0, 0}, {1032, 360, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " world " << c.world.x << "," << c.world.y);
    world.SetScreenSize(c.screen);
    camera->orthographicSize = c.size;
    camera->rect = c.viewport;
    camera->Object().SetPosition(c.cameraPos);
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screenPoint);
    ExpectNear(camera->ScreenToWorldPoint(c.screenPoint), c.world);
    // The matrix used for drawing must agree with the point conversion, or sprites would appear
    // away from where input and layout expect them.
    engine::Vec2 drawn = camera->WorldToScreenMatrix().Apply(c.world.XY());
    EXPECT_NEAR(drawn.x, c.screenPoint.x, 1e-3f);
    EXPECT_NEAR(drawn.y, c.screenPoint.y, 1e-3f);
  }
}

TEST_F(CameraTest, ViewportAndScreenAgreeBothWays) {
  world.SetScreenSize({1000, 500});
  camera->rect = {0.25f, 0.5f, 0.5f, 0.5f};  // pixels (250, 250) to (750, 500)
  camera->Object().SetPosition({-2, 4, -10});
  ExpectNear(camera->ScreenToViewportPoint({250, 250, 0}), {0, 0, 0});
  ExpectNear(camera->ViewportToScreenPoint({1, 1, 3}), {750, 500, 3});
  // The middle of the viewport at distance 10 is the camera's own x and y at z -10 + 10 = 0. The
  // bottom right corner below is then (-2 + 10, 4 - 5) = (8, -1).
  ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 10}), {-2, 4, 0});
  // The viewport is 2:1, so the view is 20 x 10 units.
  ExpectNear(camera->ViewportToWorldPoint({1, 0, 10}), {8, -1, 0});
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3.5f, -7.25f, 1}, Vec3{-100, 40, -2}}) {
    ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p);
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
  }
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCamera) {
  EXPECT_EQ(Camera::Main(world), camera);
  camera->SetEnabled(false);
  auto* hidden = world.CreateObject("Hidden")->AddComponent<Camera>();
  hidden->Object().SetActive(false);
  auto* second = world.CreateObject("Second")->AddComponent<Camera>();
  // The hidden camera was created earlier, so it is passed over for being inactive, not for its
  // place in the order.
  EXPECT_EQ(Camera::Main(world), second);
  second->Object().SetActive(false);
  EXPECT_EQ(Camera::Main(world), nullptr);
}

// The main camera is remembered between lookups; every change that decides it, made after a
// lookup, shows in the next one. A camera built from a template turns live only in the wake after
// the whole copy exists, so a lookup during the build must not be trusted once it has woken.
TEST_F(CameraTest, MainFollowsEveryChangeMadeAfterALookup) {
  struct Case {
    const char* change;
    std::function<Camera*()> apply;  // the camera that is main afterwards
  };
  const Case cases[] = {
      {"a camera built from a template, looked up while it was built",
       [&] {
         camera->SetEnabled(false);
         Camera* built = nullptr;
         world.Instantiate({"Built", [&](engine::SceneObject& o) {
                              built = o.AddComponent<Camera>();
                              EXPECT_EQ(Camera::Main(world), nullptr) << "not live before the wake";
                            }});
         return built;
       }},
      {"a camera moved before the first",
       [&] {
         auto* earlier = world.CreateObject("Earlier")->AddComponent<Camera>();
         EXPECT_EQ(Camera::Main(world), camera);
         earlier->Object().SetSiblingIndex(0);
         return earlier;
       }},
      {"the first camera destroyed (last: the fixture's camera is gone then)",
       [&] {
         auto* later = world.CreateObject("Later")->AddComponent<Camera>();
         EXPECT_EQ(Camera::Main(world), camera);
         camera->Object().Destroy();
         world.Frame(0);
         camera = nullptr;
         return later;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    ASSERT_EQ(Camera::Main(world), camera);
    Camera* expected = c.apply();
    EXPECT_EQ(Camera::Main(world), expected);
    for (std::size_t i = 0; i < world.RootCount(); ++i)
      if (!camera || world.Root(i) != &camera->Object()) world.Root(i)->Destroy();
    if (camera) camera->SetEnabled(true);
    world.Frame(0);
  }
}

}  // namespace
