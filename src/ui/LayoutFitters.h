#pragma once
// Layout fitters: each adjusts its object when the engine starts the component; the sprite's fit
// to the camera's view is made again whenever the window changes size.
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Kuv {

// Scales a UI rectangle uniformly to fit inside its parent's, less an offset on each axis.
class KuvFitToParent : public engine::Component {
 public:
  float offset = 10;
  void Start() override;
};

// Scales a UI rectangle uniformly by its width against a reference width.
class KuvAspectScaler : public engine::Component {
 public:
  float referenceWidth = 1136;
  void Start() override;
};

// Pins a sprite to a point of the camera's viewport, moved by multiples of the sprite's size.
class KuvSRAnchorToCamera : public engine::Component {
 public:
  engine::Camera* renderCamera = nullptr;
  engine::Vec2 screenAnchor;  // viewport point: (0, 0) bottom-left, (1, 1) top-right
  engine::Vec2 sizeAnchor;    // multiples of the sprite's width and height
  void Start() override;

 private:
  engine::SpriteRenderer* _renderer = nullptr;
};

// Scales a sprite uniformly so it covers the camera's whole view, on any screen shape.
class KuvSRFitToCamera : public engine::Component {
 public:
  engine::Camera* renderCamera = nullptr;
  void Start() override;
  void Fit();

 private:
  engine::SpriteRenderer* _renderer = nullptr;
  Zelmo::Generic::ZScopedSubscription _onResize;
};

}  // namespace Kuv

namespace Zelmo::TwoDee {

// Gives a root object the canvas object's scale (world art that follows the UI's scaling).
class ZScaleFitCanvas : public engine::Component {
 public:
  engine::SceneObject* canvasObject = nullptr;
  engine::SceneObject* rootObject = nullptr;
  void Start() override;
};

}  // namespace Zelmo::TwoDee
