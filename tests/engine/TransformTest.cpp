/*
 * Checks that an object's world position, rotation and scale follow from its own local values and
 * those of its parents, and that changing the parent keeps or moves its place as asked. It also
 * covers sibling order and lookup by path. Positions are compared with a small tolerance, because
 * they pass through float rotation and scaling.
 */
#include "Fixture.h"
#include "engine/SceneObject.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using testing_support::WorldTest;

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class Transform : public WorldTest {};

TEST_F(Transform, WorldValuesComposeThroughTheParentChain) {
  auto* parent = world.CreateObject("p");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalRotation(90);
  parent->SetLocalScale({2, 2, 1});
  auto* child = parent->AddChild("c");
  child->SetLocalPosition({1, 0, 0});
  child->SetLocalRotation(45);

  ExpectNear(child->Position(), {10, 2, 0});  // (1,0) scaled by 2 then turned 90 degrees
  EXPECT_NEAR(child->Rotation(), 135, 1e-4f);
  ExpectNear(child->LossyScale(), {2, 2, 1});
  Vec2 back = child->InverseTransformPoint(child->TransformPoint({0.5f, -3}));
  EXPECT_NEAR(back.x, 0.5f, 1e-4f);
  EXPECT_NEAR(back.y, -3, 1e-4f);
}

TEST_F(Transform, ReparentingKeepsWorldPlacementOnlyWhenAsked) {
  auto* a = world.CreateObject("a");
  a->SetLocalPosition({5, 5, 0});
  a->SetLocalScale({2, 2, 1});
  auto* b = world.CreateObject("b");
  b->SetLocalPosition({1, 1, 0});

  b->SetParent(a, /*keepWorld=*/true);
  ExpectNear(b->Position(), {1, 1, 0});
  // The parent sits at 5 with scale 2, so staying at world 1 needs a local value of (1 - 5) / 2 =
  // -2.
  ExpectNear(b->LocalPosition(), {-2, -2, 0});

  auto* c = world.CreateObject("c");
  c->SetLocalPosition({1, 1, 0});
  c->SetParent(a, /*keepWorld=*/false);
  // Here the local (1, 1) is kept and read in the new parent's space: 5 + 1 * 2 = 7.
  ExpectNear(c->Position(), {7, 7, 0});

  c->SetPosition({0, 0, 0});
  ExpectNear(c->Position(), {0, 0, 0});
}

TEST_F(Transform, SiblingOrderAndPaths) {
  auto* root = world.CreateObject("root");
  auto* panel = root->AddChild("Panel");
  panel->AddChild("Title");
  auto* first = root->AddChild("first");
  root->AddChild("second");
  // Moving "first" to the front pushes Panel from index 0 to 1.
  first->SetAsFirstSibling();
  EXPECT_EQ(root->Child(0), first);
  EXPECT_EQ(panel->SiblingIndex(), 1);
  EXPECT_NE(root->Find("Panel/Title"), nullptr);
  EXPECT_EQ(root->Find("Panel/Nope"), nullptr);
  // Title is a grandchild: Find needs the path through Panel, FindDeep takes the bare name.
  EXPECT_NE(root->FindDeep("Title"), nullptr);
}

}  // namespace
