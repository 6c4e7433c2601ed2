#pragma once
// A 1280 x 720 world for the input tests: a camera that shows 100 screen pixels per world unit
// with world (0, 0) at the screen's centre, and a canvas drawn at one screen pixel per unit.
// Pointer events go through the engine's input queue and arrive in the next Frame.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/SceneStarter.h"
#include "core/ZEngine.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Fixture.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "support/SceneDriver.h"

namespace ui_test {

class UiWorld : public testing_support::WorldTest {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  UiWorld() {
    camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 3.6f;
    canvas = world.CreateObject("Canvas");
    auto* c = canvas->AddComponent<engine::Canvas>();
    c->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
  }

  void Frame(int frames = 1, float dt = kDt) { driver.Frames(frames, dt); }
  engine::Input& In() { return world.GetInput(); }
  // A screen point of a world point (z 0).
  engine::Vec2 Screen(engine::Vec2 worldPoint) const { return camera->WorldToScreenPoint({worldPoint, 0}).XY(); }

  // A UI rectangle on the canvas, centred at a screen point.
  engine::RectTransform* Rect(const char* name, engine::Vec2 centre, engine::Vec2 size,
                              engine::SceneObject* parent = nullptr) {
    auto* rect = world.CreateObject(name, parent ? parent : canvas)->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(centre);
    return rect;
  }

  // A scene starter over these controller objects, under an engine object (one with no systems
  // unless the test booted its own): a scene starts only under one.
  Zelmo::Core::SceneStarter* Starter(std::vector<engine::SceneObject*> controllerObjs = {}) {
    if (!Zelmo::Core::ZEngine::Instance()) world.Instantiate(Zelmo::Core::ZEngine::MakePrefab({}));
    auto* starter = world.CreateObject("Starter")->AddComponent<Zelmo::Core::SceneStarter>();
    starter->m_sceneControllerObjs = std::move(controllerObjs);
    return starter;
  }

  // A drag from `from` by `by` in `steps` moves, one frame each, then the release.
  void Drag(engine::Vec2 from, engine::Vec2 by, int steps = 4) {
    In().Down(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      In().Move(from + by * (static_cast<float>(i) / steps));
      Frame();
    }
    In().Up(from + by);
    Frame();
  }

  testing_support::SceneDriver driver{world, kDt};
  engine::Camera* camera = nullptr;
  engine::SceneObject* canvas = nullptr;
};

}  // namespace ui_test
