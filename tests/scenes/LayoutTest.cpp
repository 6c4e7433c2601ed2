// The stand on the three screen shapes it must fit: every tap target lies on screen, apart from
// the others, and on phones measures at least 175 pixels of a 1080-line screen (12 mm on a
// 6-inch 16:9 phone); with a full counter the order bubbles stay apart and clear of the targets.
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "core/CameraExtensions.h"
#include "engine/Collider2D.h"
#include "engine/SpriteRenderer.h"

namespace {

struct Shape {
  const char* name;
  engine::Vec2Int screen;
  bool phone;
};

struct LayoutCase {
  Shape shape;
  int level;
};

class Layout : public testing_support::GameWorldTest, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  Layout() : GameWorldTest(GetParam().shape.screen) {}

  struct Target {
    std::string name;
    engine::Rect box;
  };
  // The tap areas of every station the level shows.
  std::vector<Target> Targets() {
    std::vector<Target> out;
    world.VisitAll(false, [&](const engine::SceneObject& o) {
      if (auto* box = o.GetComponent<engine::BoxCollider2D>(); box && box->Enabled())
        out.push_back({o.Name(), box->Bounds()});
      return true;
    });
    return out;
  }
  static bool Overlap(engine::Rect a, engine::Rect b, float slack = 0.01f) {
    return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h && b.y + slack < a.y + a.h;
  }
  static bool Inside(engine::Rect inner, engine::Rect outer, float slack = 0.01f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
  }
};

TEST_P(Layout, TapTargetsAreOnScreenApartAndLargeEnough) {
  Open(GetParam().level);
  const engine::Rect view = Zelmo::CameraExtensions::OrthoBounds(Camera());
  // Reference pixels of a 1080-line screen per world unit on this shape.
  const float refPerUnit = 1080.0f / view.h;
  std::vector<Target> targets = Targets();
  EXPECT_GE(targets.size(), 11u);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    SCOPED_TRACE(targets[i].name);
    EXPECT_TRUE(Inside(targets[i].box, view));
    if (GetParam().shape.phone) {
      EXPECT_GE(targets[i].box.w * refPerUnit, 175.0f);
      EXPECT_GE(targets[i].box.h * refPerUnit, 175.0f);
    }
    for (std::size_t j = i + 1; j < targets.size(); ++j)
      EXPECT_FALSE(Overlap(targets[i].box, targets[j].box)) << "with " << targets[j].name;
  }
}

TEST_P(Layout, AFullCounterKeepsItsBubblesApartAndOnScreen) {
  Open(GetParam().level);
  const int full = Gc()->CurLevel().maxCustomer;
  for (int i = 0; i < 3000 && static_cast<int>(Gc()->CurActiveCustomers().size()) < full; ++i) Frames(1, 0.05f);
  const auto& customers = Gc()->CurActiveCustomers();
  ASSERT_EQ(static_cast<int>(customers.size()), full);
  const engine::Rect view = Zelmo::CameraExtensions::OrthoBounds(Camera());
  std::vector<Target> targets = Targets();
  for (std::size_t i = 0; i < customers.size(); ++i) {
    engine::Rect bubble = customers[i]->bubble->srBack->Bounds();
    EXPECT_TRUE(Inside(bubble, view)) << "bubble " << i;
    for (std::size_t j = i + 1; j < customers.size(); ++j)
      EXPECT_FALSE(Overlap(bubble, customers[j]->bubble->srBack->Bounds())) << "bubbles " << i << " and " << j;
    for (const Target& target : targets)
      if (target.name != "CandyJar") {
        EXPECT_FALSE(Overlap(bubble, target.box)) << "bubble " << i << " on " << target.name;
      }
  }
}

const Shape kShapes[] = {
    {"Phone16x9", {1280, 720}, true}, {"Phone19x9", {1560, 720}, true}, {"Tablet4x3", {1024, 768}, false}};

std::vector<LayoutCase> Cases() {
  std::vector<LayoutCase> cases;
  for (const Shape& shape : kShapes)
    for (int level : {1, 20, 27, 40}) cases.push_back({shape, level});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, Layout, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.shape.name) + "Level" + std::to_string(info.param.level);
});

}  // namespace
