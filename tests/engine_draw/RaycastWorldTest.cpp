/*
 * Checks which scene object lies under a screen point, by placing sprites and colliders at known
 * world positions and casting at points converted to pixels. Most tests call RaycastWorld directly
 * and compare the returned object, while one sends a tap through the input and counts the clicks
 * that arrive. Overlapping targets are told apart by sorting order, hierarchy order and sorting
 * groups, the same rules that decide drawing. The expected hits depend on the camera's 72 pixels
 * per unit, so a change to the fixture's camera or screen size shifts the points.
 */
#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/Pointer.h"
#include "engine/Raycast.h"
#include "engine/SortingGroup.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::RaycastWorld;
using engine::SceneObject;
using engine::Vec2;

// Counts the clicks delivered to its object. Its mere presence also makes a sprite without a
// collider hittable, which some tests use without reading the count.
struct ClickCounter : engine::Component, engine::IPointerClickHandler {
  int clicks = 0;
  void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
};

// The camera sees 72 pixels per unit around the screen centre (640, 360).
Vec2 Screen(float wx, float wy) { return {640 + wx * 72, 360 + wy * 72}; }

class RaycastWorldTest : public draw_test::DrawTest {
 protected:
  // A 1 x 1 unit sprite with a box collider that follows it.
  engine::SpriteRenderer* AddTarget(const std::string& name, engine::Vec3 at = {}, int order = 0) {
    engine::SpriteRenderer* r = AddSprite(name, draw_test::SolidSprite(engine::Color::White()), at);
    r->sortingOrder = order;
    r->Object().AddComponent<BoxCollider2D>();
    return r;
  }
};

TEST_F(RaycastWorldTest, TheSpriteDrawnOnTopIsHit) {
  // Along x, back covers -0.5..0.5, front -0.2..0.8 and later -0.8..0.2. So 0.1 lies in all three,
  // -0.3 only in back and later, and 0.7 only in front.
  SceneObject* back = &AddTarget("back", {0, 0, 0}, 5)->Object();
  SceneObject* front = &AddTarget("front", {0.3f, 0, 0}, 6)->Object();
  SceneObject* later = &AddTarget("later", {-0.3f, 0, 0}, 5)->Object();
  EXPECT_EQ(RaycastWorld(world, Screen(0.1f, 0)), front) << "higher order wins";
  EXPECT_EQ(RaycastWorld(world, Screen(-0.3f, 0)), later) << "equal order: later in hierarchy wins";
  EXPECT_EQ(RaycastWorld(world, Screen(0.7f, 0)), front);
  front->SetActive(false);
  EXPECT_EQ(RaycastWorld(world, Screen(0.1f, 0)), later) << "inactive objects are ignored";
  // The sprite of this object is still drawn, but with its collider off and no click handler on it
  // the ray passes through to the one behind.
  later->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(RaycastWorld(world, Screen(-0.3f, 0)), back) << "disabled colliders are ignored";
  EXPECT_EQ(RaycastWorld(world, Screen(3, 3)), nullptr);
}

TEST_F(RaycastWorldTest, SortingGroupsDecideHitsAsTheyDecideDrawing) {
  SceneObject* group = world.CreateObject("Group");
  group->AddComponent<engine::SortingGroup>()->sortingOrder = 10;
  SceneObject* inGroup = &AddTarget("in-group", {}, -100)->Object();
  inGroup->SetParent(group);
  AddTarget("outside", {}, 9);
  // The group's 10 is compared with the outside 9, so the child's own -100 counts only within the
  // group.
  EXPECT_EQ(RaycastWorld(world, Screen(0, 0)), inGroup);
}

TEST_F(RaycastWorldTest, CollidersFollowRotationScaleAndOffset) {
  SceneObject* box = world.CreateObject("Box");
  auto* c = box->AddComponent<BoxCollider2D>();
  c->size = {4, 1};
  c->offset = {1, 0};
  box->SetLocalRotation(90);  // now 1 wide, 4 high, centred 1 unit above the origin
  EXPECT_EQ(RaycastWorld(world, Screen(0, 2.9f)), box);
  // Without the rotation the box would span x -1..3 and this point would hit; turned, it spans x
  // -0.5..0.5 and y -1..3.
  EXPECT_EQ(RaycastWorld(world, Screen(1.5f, 0)), nullptr);

  SceneObject* ball = world.CreateObject("Ball");
  ball->SetPosition({-4, 0, 0});
  ball->SetLocalScale({2, 2, 1});
  ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
  // The scale doubles the radius to 1 world unit, and the point is 0.9 from the centre.
  EXPECT_EQ(RaycastWorld(world, Screen(-4.9f, 0)), ball);
  // Near the box corner: inside the box, and beyond the circle by more than a tap's reach.
  EXPECT_EQ(RaycastWorld(world, Screen(-4.95f, 0.95f)), nullptr) << "outside the circle, inside its box";
}

TEST_F(RaycastWorldTest, SpritesWithoutCollidersAreHitOnlyWhenSomethingListens) {
  engine::SpriteRenderer* plain = AddSprite("plain", draw_test::SolidSprite(engine::Color::White()));
  EXPECT_EQ(RaycastWorld(world, Screen(0, 0)), nullptr);
  plain->Object().AddComponent<ClickCounter>();
  EXPECT_EQ(RaycastWorld(world, Screen(0, 0)), &plain->Object());

  SceneObject* parent = world.CreateObject("Button");
  parent->AddComponent<ClickCounter>();
  engine::SpriteRenderer* face = AddSprite("face", draw_test::SolidSprite(engine::Color::White()), {3, 0, 0}, parent);
  // The result is the sprite that was hit, not the ancestor holding the handler.
  EXPECT_EQ(RaycastWorld(world, Screen(3, 0)), &face->Object()) << "the click bubbles to the parent";
}

TEST_F(RaycastWorldTest, ATapReachesTheTopObjectThroughInput) {
  auto* bottom = AddTarget("bottom", {}, 0)->Object().AddComponent<ClickCounter>();
  auto* top = AddTarget("top", {}, 1)->Object().AddComponent<ClickCounter>();
  world.GetInput().Tap(Screen(0.2f, 0.2f));
  // The tap waits in the input until a frame delivers it.
  world.Frame(1 / 60.0f);
  EXPECT_EQ(top->clicks, 1);
  EXPECT_EQ(bottom->clicks, 0);
}

TEST_F(RaycastWorldTest, PointsOutsideTheCameraViewportHitNothing) {
  SceneObject* target = &AddTarget("wide")->Object();
  target->SetLocalScale({30, 30, 1});
  // The camera now fills only the right half, pixels 640 to 1280. The target is 30 units or 2160
  // pixels wide, so only the viewport can keep the point at x 100 from hitting it.
  camera->rect = {0.5f, 0, 0.5f, 1};
  EXPECT_EQ(RaycastWorld(world, {100, 360}), nullptr);
  EXPECT_EQ(RaycastWorld(world, {1000, 360}), target);
  camera->Object().SetActive(false);
  // With its camera inactive the world has nothing to cast through, even at a point that hit
  // before.
  EXPECT_EQ(RaycastWorld(world, {1000, 360}), nullptr);
}

TEST_F(RaycastWorldTest, ObjectsScaledToNothingAreNotHit) {
  // Scaled to zero (waiting to pop in), an object is invisible and must not take taps anywhere.
  SceneObject* boxed = &AddTarget("boxed", {3, 0, 0})->Object();
  engine::SpriteRenderer* bare = AddSprite("bare", draw_test::SolidSprite(engine::Color::White()), {-3, 0, 0});
  bare->Object().AddComponent<ClickCounter>();
  // A zero scale has no inverse, so mapping a point back into local space breaks down. Both ways
  // of being hit are covered, by collider and by listening sprite, at points on and away from the
  // objects.
  for (SceneObject* o : {boxed, &bare->Object()}) o->SetLocalScale({0, 0, 1});
  for (Vec2 at : {Screen(0, 0), Screen(3, 0), Screen(-3, 0), Screen(0.2f, -0.3f)})
    EXPECT_EQ(RaycastWorld(world, at), nullptr) << at.x << "," << at.y;
}

}  // namespace
