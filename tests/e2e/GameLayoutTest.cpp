// The stand on the three screen shapes it must fit: every tap target lies on screen, apart from
// the others, and on phones measures at least 175 pixels of a 1080-line screen (12 mm on a
// 6-inch 16:9 phone); with a full counter the order bubbles stay apart and clear of the targets;
// and a window that changes shape lays the scene out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "GameWorld.h"
#include "cook/KuvCookHudPatience.h"
#include "core/CameraExtensions.h"
#include "engine/Bitmap.h"
#include "engine/Collider2D.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "level/KuvCookIceCreamContent.h"
#include "level/KuvCookIceCreamCustomer.h"
#include "records/KCIceOrderModel.h"

namespace {

using Kuv::Cook::KCFoodBeverageOrderModel;
using Kuv::Cook::KCIceCreamOrderModel;
using Kuv::Cook::KCIceOrderModel;

bool Overlap(engine::Rect a, engine::Rect b, float slack = 0.01f) {
  return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h && b.y + slack < a.y + a.h;
}

bool Inside(engine::Rect inner, engine::Rect outer, float slack = 0.01f) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
         inner.y + inner.h <= outer.y + outer.h + slack;
}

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
};

TEST_P(Layout, TapTargetsAreOnScreenApartAndLargeEnough) {
  Open(GetParam().level);
  const engine::Rect view = Zelmo::CameraExtensions::OrthoBounds(Camera());
  // Reference pixels of a 1080-line screen per world unit on this shape.
  const float refPerUnit = 1080.0f / view.h;
  std::vector<Target> targets = Targets();
  EXPECT_GE(targets.size(), 11u);
  // The counter stands on the screen's foot: a taller screen gives its extra height to the sky.
  float lowest = view.y + view.h;
  for (const Target& target : targets) lowest = std::min(lowest, target.box.y);
  EXPECT_LT(lowest - view.y, 0.3f) << "an empty band under the counter";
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
    // The jar's picture (its tap area reaches down between the bubbles) hangs above them all.
    for (auto* sr : Gc()->stations.candyJar->Object().GetComponentsInChildren<engine::SpriteRenderer>(false))
      EXPECT_FALSE(Overlap(bubble, sr->Bounds())) << "the candy jar over bubble " << i;
    // Every child at the counter shows whole.
    for (auto* sr : customers[i]->Object().GetComponentsInChildren<engine::SpriteRenderer>(false))
      if (sr->sprite && sr->Enabled()) {
        EXPECT_TRUE(Inside(sr->Bounds(), view, 0.05f)) << "customer " << i << " cut off: " << sr->Object().Name();
      }
  }
}

// The part of a renderer's world box that its picture covers (alpha over a quarter): pictures
// often have blank margins.
engine::Rect OpaqueBounds(const engine::SpriteRenderer& sr) {
  const engine::Rect b = sr.Bounds();
  const engine::Bitmap* bitmap = sr.sprite->GetBitmap();
  const std::uint8_t* rgba = bitmap ? bitmap->Pixels() : nullptr;
  if (!rgba) return b;
  const int w = bitmap->Width(), h = bitmap->Height();
  int top = h, bottom = -1, left = w, right = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] > 64) {
        top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
      }
  if (bottom < 0) return {b.x, b.y, 0, 0};
  const float fx = b.w / static_cast<float>(w), fy = b.h / static_cast<float>(h);
  return {b.x + static_cast<float>(left) * fx, b.y + static_cast<float>(h - 1 - bottom) * fy,
          static_cast<float>(right - left + 1) * fx, static_cast<float>(bottom - top + 1) * fy};
}

// The screen box of what the pictures under an object show.
engine::Rect ScreenBoxOf(const engine::SceneObject& root, engine::Camera& camera,
                         const engine::SpriteRenderer* skip = nullptr) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto* sr : root.GetComponentsInChildren<engine::SpriteRenderer>(false)) {
    if (!sr->sprite || !sr->Enabled() || sr == skip) continue;
    const engine::Rect b = OpaqueBounds(*sr);
    const engine::Vec2 lo = camera.WorldToScreenPoint({b.x, b.y, 0}).XY();
    const engine::Vec2 hi = camera.WorldToScreenPoint({b.x + b.w, b.y + b.h, 0}).XY();
    x0 = std::min(x0, lo.x), y0 = std::min(y0, lo.y), x1 = std::max(x1, hi.x), y1 = std::max(y1, hi.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

namespace {

// What a child must read to act is big: on a 6-inch phone every ordered item stands at least
// 8 mm tall (49 px at 844 x 390), inside its bubble, clear of the patience gauge.
class OrderSize : public testing_support::GameWorldTest, public ::testing::WithParamInterface<int> {
 protected:
  OrderSize() : GameWorldTest({844, 390}) {}
};

TEST_P(OrderSize, EveryOrderedItemIsBigAndClearOfTheGauge) {
  Open(GetParam());
  const int full = Gc()->CurLevel().maxCustomer;
  for (int i = 0; i < 3000 && static_cast<int>(Gc()->CurActiveCustomers().size()) < full; ++i) Frames(1, 0.05f);
  ASSERT_FALSE(Gc()->CurActiveCustomers().empty());
  float smallest = 1e9f;
  for (auto* customer : Gc()->CurActiveCustomers()) {
    // Orders of every shape the level can ask: one ice cream of the most scoops, and one with a drink.
    for (bool withDrink : {false, true}) {
      KCIceOrderModel order;
      KCIceCreamOrderModel iceCream;
      iceCream.ConeId = "cone";
      iceCream.CreamIds.assign(static_cast<std::size_t>(Gc()->CurLevel().maxCream), "ice_vanilla");
      iceCream.ToppingId = "cherry";
      order.IceCreams = {iceCream};
      if (withDrink) order.FoodBeverages = {KCFoodBeverageOrderModel::CreateCupcake(1)};
      customer->SetOrder(order);
      Frames(30);
      auto& bubble = *customer->bubble;
      const engine::Rect back = ScreenBoxOf(bubble.srBack->Object(), Camera());
      const engine::Rect gauge = ScreenBoxOf(*bubble.patienceBar->Object().Parent(), Camera());
      for (const auto* item : bubble.CurShowing()) {
        const engine::Rect drawn = ScreenBoxOf(item->Object(), Camera(), item->srCheck);
        smallest = std::min(smallest, drawn.h);
        EXPECT_GE(drawn.h, 49.0f) << "level " << GetParam() << (withDrink ? ", two items" : ", one item");
        EXPECT_TRUE(Inside(drawn, back, 1.0f)) << "the item leaves its bubble";
        EXPECT_FALSE(Overlap(drawn, gauge, 0.5f)) << "the item lies under the patience gauge";
      }
    }
  }
  RecordProperty("smallest_item_px", std::to_string(smallest));
  std::printf("smallest ordered item on level %d: %.1f px\n", GetParam(), smallest);
}

INSTANTIATE_TEST_SUITE_P(Levels, OrderSize, ::testing::Values(1, 5, 20, 27, 40));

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
