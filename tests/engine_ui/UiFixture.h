/*
 * Shared base for tests that need a canvas hierarchy in a real world. The helpers create an
 * object, add its component and return a pointer to that component, so a test nests elements by
 * passing the Object() of one as the parent of the next. World and backend start at the same size,
 * which makes recorded vertices comparable with screen pixels.
 */
#pragma once
// A 1920 x 1080 world whose asset folder is the build's (it holds the fonts), with helpers to
// build canvases and rectangles.
#include <gtest/gtest.h>

#include <string>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RecordingBackend.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "support/TempDir.h"

namespace ui_test {

// The tests fill this by position, so the order of the fields matters.
struct RectSpec {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 sizeDelta{100, 100};
  engine::Vec2 position{};
};

inline void ExpectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 1e-2f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class UiTest : public ::testing::Test {
 protected:
  engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, engine::SceneObject* parent = nullptr) {
    auto* canvas = world.CreateObject(name, parent)->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
  }
  engine::RectTransform* MakeRect(engine::SceneObject* parent, const std::string& name, RectSpec spec = {}) {
    auto* rect = world.CreateObject(name, parent)->AddComponent<engine::RectTransform>();
    rect->anchorMin = spec.anchorMin;
    rect->anchorMax = spec.anchorMax;
    rect->pivot = spec.pivot;
    rect->sizeDelta = spec.sizeDelta;
    rect->SetAnchoredPosition(spec.position);
    return rect;
  }
  // A plain-coloured image taking ray casts.
  engine::Image* MakeImage(engine::SceneObject* parent, const std::string& name, RectSpec spec = {}) {
    auto* image = MakeRect(parent, name, spec)->Object().AddComponent<engine::Image>();
    return image;
  }
  // Anchors on the parent's opposite corners with no size delta give exactly the parent's
  // rectangle.
  static RectSpec FullScreen() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}}; }

  // Declared before the world, which is given it on construction; members are destroyed in reverse
  // order, so it also outlives the world.
  testing_support::TempDir dataDir{"ui"};
  engine::World world{engine::WorldOptions{ICECREAM_DEFAULT_ASSET_DIR, dataDir, {1920, 1080}}};
  engine::RecordingBackend backend{{1920, 1080}};
};

}  // namespace ui_test
