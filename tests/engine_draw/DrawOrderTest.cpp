/*
 * Checks the order in which the world's sprites are drawn by reading back the draw calls that a
 * recording backend received. Add notes each sprite's name under its bitmap id, and Drawn renders
 * one frame and turns the recorded ids back into names, so a test can compare the whole sequence
 * with a list. Tests about changes draw once before the change and once after, so that the change
 * meets an order that already exists. The last tests read the backend directly, for shared draw
 * calls and the clear colour.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "DrawFixture.h"
#include "engine/DrawOrder.h"
#include "engine/SortingGroup.h"
#include "engine/WorldDraw.h"

namespace {

using engine::SortingGroup;
using engine::SpriteRenderer;

// Each sprite has its own bitmap, so each draws in its own call and the calls give the order.
class DrawOrderTest : public draw_test::DrawTest {
 protected:
  SpriteRenderer* Add(const std::string& name, const std::string& layer = "Default", int order = 0,
                      engine::SceneObject* parent = nullptr, float z = 0) {
    auto sprite = draw_test::SolidSprite(engine::Color::White(), 4, name);
    // A recorded draw carries only the bitmap's id, so this map is the way back to a readable
    // name.
    _names[sprite->GetBitmap()->Id()] = name;
    SpriteRenderer* r = AddSprite(name, sprite, {0, 0, z}, parent);
    r->sortingLayer = layer;
    r->sortingOrder = order;
    return r;
  }

  // Tests call this several times and compare the full list, so they rely on backend.draws holding
  // the latest frame alone.
  std::vector<std::string> Drawn() {
    engine::DrawFrame(world, backend);
    std::vector<std::string> names;
    for (auto& d : backend.draws) names.push_back(_names[d.bitmapId]);
    return names;
  }

  using Names = std::vector<std::string>;

 private:
  std::map<std::uint64_t, std::string> _names;
};

TEST_F(DrawOrderTest, LayerThenOrderThenDepthThenHierarchy) {
  Add("front-layer", "Foreground", -5);
  Add("high-order", "Default", 3);
  Add("first");
  Add("second");
  Add("behind-layer", "Background", 100);
  Add("far", "Default", 0, nullptr, 5);
  Add("unknown-layer", "NoSuchLayer", 1);
  // The layer decides first, so order 100 in Background still comes before everything and -5 in
  // Foreground after everything. Within Default, order 0 comes first: "far" at depth 5, then
  // "first" and "second" as they were created. The unknown layer sorts as Default, which puts its
  // order 1 between 0 and 3.
  EXPECT_EQ(Drawn(), (Names{"behind-layer", "far", "first", "second", "unknown-layer", "high-order", "front-layer"}));
}

TEST_F(DrawOrderTest, ChildrenFollowTheirParentInHierarchyOrder) {
  SpriteRenderer* parent = Add("parent");
  Add("child", "Default", 0, &parent->Object());
  Add("later-root");
  // There are only three roots, counting the camera, so an index of 5 ends up as the last place.
  parent->Object().SetSiblingIndex(5);  // now after later-root
  EXPECT_EQ(Drawn(), (Names{"later-root", "parent", "child"}));
}

TEST_F(DrawOrderTest, SortingGroupSortsItsSubtreeAsOneUnit) {
  engine::SceneObject* group = world.CreateObject("Group");
  auto* sg = group->AddComponent<SortingGroup>();
  // The group takes one slot, Default with order 1, just before "outside-high" with order 2. Its
  // members' layers matter only among themselves.
  sg->sortingOrder = 1;
  Add("inside-top", "Foreground", 0, group);
  Add("inside-bottom", "Background", 0, group);
  Add("outside-high", "Default", 2);
  Add("outside-front", "Foreground", 0);
  // Without the group its members would sort among everything else.
  EXPECT_EQ(Drawn(), (Names{"inside-bottom", "inside-top", "outside-high", "outside-front"}));
  // With the group off, each member competes by its own layer: "inside-bottom" goes to Background
  // and "inside-top" to Foreground. There it precedes "outside-front", which comes later in the
  // hierarchy.
  sg->SetEnabled(false);
  EXPECT_EQ(Drawn(), (Names{"inside-bottom", "outside-high", "inside-top", "outside-front"}));
}

TEST_F(DrawOrderTest, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
  SpriteRenderer* hidden = Add("hidden-parent");
  Add("hidden-child", "Default", 0, &hidden->Object());
  hidden->Object().SetActive(false);
  Add("disabled")->SetEnabled(false);
  // A sprite with zero alpha is left out entirely, not drawn invisibly.
  Add("transparent")->color.a = 0;
  Add("shown");
  AddSprite("no-sprite", nullptr);
  EXPECT_EQ(Drawn(), (Names{"shown"}));
}

// The order is kept between frames; whatever decides it, changed after a frame, shows in the next.
TEST_F(DrawOrderTest, TheOrderFollowsEveryChangeMadeAfterAFrame) {
  struct Case {
    const char* change;
    std::function<void()> apply;
    Names expected;
  };
  // The lambdas capture this variable by reference and look objects up by name when they run. That
  // lets the cases be written down before any object exists, and each case gets its own fresh set.
  engine::SceneObject* root = nullptr;  // each case's objects, a, b and (in a sorting group) c
  auto object = [&](const std::string& name) { return root->FindDeep(name); };
  auto renderer = [&](const std::string& name) { return object(name)->GetComponent<SpriteRenderer>(); };
  const Case cases[] = {
      {"an order", [&] { renderer("a")->sortingOrder = 1; }, {"b", "c", "a"}},
      {"a layer", [&] { renderer("a")->sortingLayer = "Foreground"; }, {"b", "c", "a"}},
      {"a depth",
       [&] {
         // The camera sits at z = -10 and looks towards larger z, so depth 5 is farther away and
         // is drawn first.
         object("b")->SetLocalPosition({0, 0, 5});
       },
       {"b", "a", "c"}},
      {"a parent's depth",
       [&] {
         // Moving the group's object moves the whole group back, so "c" comes before "a" and "b".
         object("group")->SetLocalPosition({0, 0, 5});
       },
       {"c", "a", "b"}},
      {"a sibling index", [&] { object("a")->SetAsLastSibling(); }, {"b", "c", "a"}},
      {"a parent", [&] { object("a")->SetParent(object("c")); }, {"b", "c", "a"}},
      {"an object turned off", [&] { object("b")->SetActive(false); }, {"a", "c"}},
      {"a renderer turned off", [&] { renderer("a")->SetEnabled(false); }, {"b", "c"}},
      {"a renderer destroyed", [&] { renderer("b")->Destroy(); }, {"a", "c"}},
      {"a new sprite", [&] { Add("d", "Default", 0, root); }, {"a", "b", "c", "d"}},
      {"a sorting group's order",
       [&] { object("group")->GetComponent<SortingGroup>()->sortingOrder = -1; },
       {"c", "a", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    root = world.CreateObject("case");
    Add("a", "Default", 0, root);
    Add("b", "Default", 0, root);
    engine::SceneObject* group = root->AddChild("group");
    group->AddComponent<SortingGroup>();
    Add("c", "Default", 0, group);
    // This frame builds the order that the change must then alter. Without it, the next draw would
    // sort from scratch and prove nothing about a kept order.
    ASSERT_EQ(Drawn(), (Names{"a", "b", "c"}));
    c.apply();
    EXPECT_EQ(Drawn(), c.expected);
    root->Destroy();
    // The frame finishes the destruction, so the next case starts with none of these objects in
    // the world.
    world.Frame(0);
  }
}

// A renderer keeps its layer's value between frames; a new list of layers reorders what it drew.
TEST_F(DrawOrderTest, ANewListOfLayersReordersTheNextFrame) {
  // The layer list is shared by the whole program, so it is saved here and put back at the end.
  // The check after the change is an EXPECT, which lets a failing test still reach that last line.
  std::vector<std::string> before = engine::SortingLayers::Names();
  Add("back", "Background");
  Add("front", "Foreground");
  ASSERT_EQ(Drawn(), (Names{"back", "front"}));
  engine::SortingLayers::Set({"Foreground", "Default", "Background"});
  EXPECT_EQ(Drawn(), (Names{"front", "back"}));
  engine::SortingLayers::Set(before);
}

TEST_F(DrawOrderTest, ConsecutiveSpritesWithOneBitmapShareADrawCall) {
  auto shared = draw_test::SolidSprite(engine::Color::White(), 4);
  auto other = draw_test::SolidSprite(engine::Color::White(), 4);
  for (int i = 0; i < 3; ++i) AddSprite("a", shared, {static_cast<float>(i), 0, 0});
  AddSprite("b", other);
  // This sprite uses the first bitmap again but must be drawn after "b", so it cannot join the
  // first call. The result is three calls: 3 quads with 6 triangles, then "b", then 1 quad with 2
  // triangles.
  AddSprite("a-again", shared);
  engine::DrawFrame(world, backend);
  ASSERT_EQ(backend.draws.size(), 3u);
  EXPECT_EQ(backend.draws[0].bitmapId, shared->GetBitmap()->Id());
  EXPECT_EQ(backend.draws[0].TriangleCount(), 6);
  EXPECT_EQ(backend.draws[1].bitmapId, other->GetBitmap()->Id());
  EXPECT_EQ(backend.draws[2].TriangleCount(), 2);
}

TEST_F(DrawOrderTest, FrameIsClearedToTheCameraBackground) {
  camera->backgroundColor = engine::Color::Hex(0x102030);
  engine::DrawFrame(world, backend);
  EXPECT_EQ(backend.clearColor, engine::Color::Hex(0x102030));
  camera->Object().SetActive(false);
  Add("unseen");
  EXPECT_EQ(Drawn(), Names{}) << "no camera, no world pass";
}

}  // namespace
