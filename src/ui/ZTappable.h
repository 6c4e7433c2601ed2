#pragma once
// Tappables report the start of a tap and whether the finger was lifted inside or outside the
// object. The engine sends the release to the object that took the press, wherever the finger is
// lifted; each form decides "inside" by its own shape. Disabled (and silent) until InitTappable.
//
//   tappable->InitTappable(camera);
//   tappable->AddScaleListener(0.95f, 1);
//   tappable->OnEndInside.Add([](const engine::PointerEventData&) { ... });
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Pointer.h"
#include "ui/InitCheck.h"

namespace engine {
class BoxCollider2D;
class Camera;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace Zelmo::TwoDee {

class ZTappable : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  using TapEvent = Generic::ZEvent<const engine::PointerEventData&>;

  bool Disabled = true;
  TapEvent OnStartTap;
  TapEvent OnEndOutside;
  TapEvent OnEndInside;
  TapEvent OnEndTap;

  // Enables the tappable; the camera (the scene's, outliving it; none: the main camera) turns
  // screen points into world ones.
  virtual void InitTappable(engine::Camera* cam);
  // Scales the object to (start, start) while pressed and to (end, end) when released; z is kept.
  void AddScaleListener(float startTapScale, float endTapScale);

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

 protected:
  // Raises OnEndInside or OnEndOutside by the form's test of the release point.
  virtual void OnTap(const engine::PointerEventData& ed) = 0;
  // The release point in world units at screen depth 0 (with the main camera when none was given).
  engine::Vec2 WorldPoint(const engine::PointerEventData& ed) const;
  void RaiseEnd(bool inside, const engine::PointerEventData& ed);

  engine::Camera* _camera = nullptr;

 private:
  UI::InitCheck _init{"InitTappable"};
};

// A UI rectangle: inside when the rectangle contains the release point on the screen.
class ZTappableUI : public ZTappable {
 public:
  void InitTappable(engine::Camera* cam) override;
  engine::RectTransform* Rt() const { return _rt; }

 protected:
  void OnTap(const engine::PointerEventData& ed) override;
  engine::RectTransform* _rt = nullptr;
};

// A 2D box collider: inside when the collider's bounds contain the release point in the world.
class ZTappableCollider2D : public ZTappable {
 public:
  void InitTappable(engine::Camera* cam) override;

 protected:
  void OnTap(const engine::PointerEventData& ed) override;
  engine::BoxCollider2D* _collider = nullptr;
};

// A sprite renderer: inside when the sprite's bounds contain the release point in the world.
class ZTappableSpriteRenderer : public ZTappable {
 public:
  void InitTappable(engine::Camera* cam) override;

 protected:
  void OnTap(const engine::PointerEventData& ed) override;
  engine::SpriteRenderer* _renderer = nullptr;
};

}  // namespace Zelmo::TwoDee
