/*
 * Checks the geometry that images produce when their canvases are drawn into a recording backend,
 * so the assertions compare numbers instead of pixels. Each test builds a canvas with one image,
 * changes its settings and draws again. The first two tests go through Drawn(), which reduces the
 * recorded vertices to a bounding box and an area; the last uses its own, larger backend.
 * Coordinates are screen pixels with y pointing up.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "UiFixture.h"
#include "engine/Sprite.h"
#include "engine/UIDraw.h"
#include "engine_draw/DrawFixture.h"

namespace {

using engine::FillMethod;
using engine::Image;
using engine::ImageType;
using engine::Rect;
using engine::Vec2;

class ImageTest : public ui_test::UiTest {
 protected:
  // Bounding box and area on the screen of what the image draws; an empty box when nothing.
  std::pair<Rect, float> Drawn() {
    // Starts a new frame so that the draws of an earlier call do not mix with this one; a test can
    // change the image and call Drawn() again. Only the first draw is measured, so the world
    // should hold a single visible image.
    backend.BeginFrame(engine::Color::Clear());
    engine::DrawCanvases(world, backend);
    if (backend.draws.empty()) return {{}, 0};
    // Starting from inverted extremes lets the first vertex set both corners, wherever on the
    // screen it lies.
    Vec2 lo{FLT_MAX, FLT_MAX}, hi{-FLT_MAX, -FLT_MAX};
    for (auto& v : backend.draws[0].vertices) {
      lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
      hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return {Rect::FromMinMax(lo, hi), draw_test::CoveredArea(backend.draws[0].vertices, backend.draws[0].indices)};
  }
};

// A 400 x 200 image in the middle of a 1920 x 1080 screen covers x 760..1160, y 440..640.
TEST_F(ImageTest, FillsCoverThePartTheyShow) {
  struct Case {
    const char* name;
    ImageType type;
    FillMethod method;
    int origin;
    float amount;
    bool clockwise;
    // The box shows which side is filled and the area shows how much. For a quarter from the left
    // the width is 400 * 0.25 = 100, so x runs 760..860 and the area is 100 * 200 = 20000. A
    // clockwise radial quarter from the top is the upper right quadrant, 200 x 100 from the centre
    // (960, 540).
    Rect box;
    float area;
  } cases[] = {
      {"simple", ImageType::Simple, FillMethod::Horizontal, 0, 1, true, {760, 440, 400, 200}, 80000},
      {"from the left", ImageType::Filled, FillMethod::Horizontal, 0, 0.25f, true, {760, 440, 100, 200}, 20000},
      {"from the right", ImageType::Filled, FillMethod::Horizontal, 1, 0.25f, true, {1060, 440, 100, 200}, 20000},
      {"from the top", ImageType::Filled, FillMethod::Vertical, 1, 0.5f, true, {760, 540, 400, 100}, 40000},
      {"from the bottom", ImageType::Filled, FillMethod::Vertical, 0, 0.5f, true, {760, 440, 400, 100}, 40000},
      {"radial from the top, clockwise",
       ImageType::Filled,
       FillMethod::Radial360,
       2,
       0.25f,
       true,
       {960, 540, 200, 100},
       20000},
      {"radial from the top, counter-clockwise",
       ImageType::Filled,
       FillMethod::Radial360,
       2,
       0.25f,
       false,
       {760, 540, 200, 100},
       20000},
      {"radial from the bottom, half",
       ImageType::Filled,
       FillMethod::Radial360,
       0,
       0.5f,
       true,
       {760, 440, 200, 200},
       40000},
      {"radial from the right", ImageType::Filled, FillMethod::Radial360, 1, 0.25f, true, {960, 440, 200, 100}, 20000},
      {"radial full", ImageType::Filled, FillMethod::Radial360, 0, 1, true, {760, 440, 400, 200}, 80000},
  };
  auto* canvas = MakeCanvas("Canvas");
  Image* image = MakeImage(&canvas->Object(), "Gauge", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->type = c.type;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    image->fillClockwise = c.clockwise;
    auto [box, area] = Drawn();
    ui_test::ExpectNear(box.Min(), c.box.Min(), 0.1f);
    ui_test::ExpectNear(box.Max(), c.box.Max(), 0.1f);
    EXPECT_NEAR(area, c.area, 1);
  }
  // The method, origin and direction are still those of the last case, a radial fill, so this
  // checks the empty end of that method.
  image->type = ImageType::Filled;
  image->fillAmount = 0;
  EXPECT_EQ(Drawn().second, 0) << "an empty gauge draws nothing";
}

TEST_F(ImageTest, PreservedAspectSitsByThePivot) {
  auto* canvas = MakeCanvas("Canvas");
  Image* image = MakeImage(&canvas->Object(), "Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {}});
  image->sprite = std::make_shared<engine::Sprite>("square", nullptr, Vec2{100, 100});
  image->preserveAspect = true;
  // The square sprite fits the height, 200, which leaves 400 - 200 = 200 free across. The centred
  // pivot puts half of that on the left: 760 + 100 = 860.
  EXPECT_EQ(Drawn().first, (Rect{860, 440, 200, 200}));
  // Pivot at the right edge: the rectangle spans 560..960 and the square keeps to its right.
  image->Object().GetComponent<engine::RectTransform>()->pivot = {1, 0.5f};
  EXPECT_EQ(Drawn().first, (Rect{760, 440, 200, 200}));
  // The rectangle itself becomes 100 x 100 and still hangs from the pivot at (960, 540), so it
  // spans 860..960 and 490..590.
  image->SetNativeSize();
  image->preserveAspect = false;
  EXPECT_EQ(Drawn().first, (Rect{860, 490, 100, 100}));
}

TEST_F(ImageTest, ADenserOutputScalesTheUiAsItScalesTheWorld) {
  // A high-density display: the backend has twice the pixels of the world's screen.
  MakeImage(&MakeCanvas("canvas")->Object(), "full", FullScreen());
  engine::RecordingBackend dense{{3840, 2160}};
  engine::DrawCanvases(world, dense);
  ASSERT_FALSE(dense.draws.empty());
  // Starting at zero is enough here, as only the far corner is checked and it lies at positive
  // coordinates.
  Vec2 hi{0, 0};
  for (auto& v : dense.draws[0].vertices) hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  ui_test::ExpectNear(hi, {3840, 2160});
}

}  // namespace
