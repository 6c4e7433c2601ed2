// The stand on the three screen shapes it must fit: every tap target lies on screen, apart from
// the others, and on phones measures at least 175 pixels of a 1080-line screen (12 mm on a
// 6-inch 16:9 phone); with a full counter the order bubbles stay apart and clear of the targets;
// and a window that changes shape lays the scene out again.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameWorld.h"
#include "core/CameraExtensions.h"
#include "engine/Collider2D.h"
#include "engine/RectTransform.h"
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

namespace {

// The window changes shape while the banner stays: the view, the stations' tap areas, the
// display and the banner land where a scene built on the new shape has them.
struct Resize {
  const char* name;
  engine::Vec2Int from, to;
};

class Refit : public testing_support::GameWorldTest, public ::testing::WithParamInterface<Resize> {
 protected:
  Refit() : GameWorldTest(GetParam().from) {}

  // Screen points of every tap area outside the customers, of every picture of the stand and of
  // every canvas object of the display and the banner, by path.
  std::map<std::string, engine::Vec2> Layout() {
    std::map<std::string, engine::Vec2> out;
    world.VisitAll(false, [&](const engine::SceneObject& o) {
      std::string path = o.Name();
      const engine::SceneObject* root = &o;
      for (; root->Parent(); root = root->Parent()) path = root->Parent()->Name() + "/" + path;
      if (root->Name() == "Customers") return true;
      if (auto* box = o.GetComponent<engine::BoxCollider2D>(); box && box->Enabled())
        out.emplace(path, ScreenOf(engine::Vec3(box->Bounds().Center())));
      if (auto* sr = o.GetComponent<engine::SpriteRenderer>(); sr && root->Name() == "Stand")
        out.emplace(path + "#picture", ScreenOf(o.Position()));
      if (auto* rect = o.GetComponent<engine::RectTransform>();
          rect && (root->Name() == "Hud" || root->Name() == "BannerCanvas"))
        out.emplace(path, rect->ScreenPosition());
      return true;
    });
    return out;
  }
};

TEST_P(Refit, ResizingLaysTheSceneOutAsABuildOnTheNewShapeDoes) {
  Load(20);
  Seconds(Kuv::Cook::IceCream::KTWIceCreamObjective::kSlideSeconds + 0.2f);  // the banner stays in place
  world.SetScreenSize(GetParam().to);
  Frames(2);
  const float resizedView = Camera().orthographicSize;
  const std::map<std::string, engine::Vec2> resized = Layout();

  world.LoadScene("Game");
  Frames(1);
  Seconds(Kuv::Cook::IceCream::KTWIceCreamObjective::kSlideSeconds + 0.2f);
  EXPECT_FLOAT_EQ(resizedView, Camera().orthographicSize);
  const std::map<std::string, engine::Vec2> built = Layout();
  EXPECT_GT(built.size(), 20u);
  for (const auto& [path, at] : built) {
    auto it = resized.find(path);
    if (it == resized.end()) {
      ADD_FAILURE() << path << " is missing after the resize";
      continue;
    }
    EXPECT_NEAR(it->second.x, at.x, 1.0f) << path;
    EXPECT_NEAR(it->second.y, at.y, 1.0f) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Refit,
                         ::testing::Values(Resize{"WideToTablet", {1560, 720}, {1024, 768}},
                                           Resize{"TabletToPhone", {1024, 768}, {1280, 720}},
                                           Resize{"PhoneToWide", {1280, 720}, {1560, 720}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
