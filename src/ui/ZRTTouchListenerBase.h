#pragma once
// A UI rectangle that follows the touches of a ZTouchSurface: it takes a touch that starts inside
// it and reports where that touch ends (inside or outside). While its object is inactive it
// ignores touches.
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "ui/ZTouchSurface.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Zelmo::UI {

class ZRTTouchListenerBase : public engine::Component {
 public:
  using Touch = ZTouchSurface::Touch;

  Generic::ZEvent<const Touch&> OnStartTouch;
  Generic::ZEvent<const Touch&> OnEndTouch;
  Generic::ZEvent<const Touch&> OnEndTouchInside;
  Generic::ZEvent<const Touch&> OnEndTouchOutside;

  // Keeps the surface and camera (which live as long as the scene), takes its own rectangle and
  // its parent's, and follows the surface's touches until destroyed.
  virtual void InitTouchListener(ZTouchSurface& surface, engine::Camera* cam);
  void OnDestroy() override;

  bool IsFocus() const { return _isFocus; }

 protected:
  // Whether its rectangle contains the screen point.
  bool IsInside(engine::Vec2 screenPos) const;

  engine::Camera* _camera = nullptr;
  ZTouchSurface* _touchSurface = nullptr;
  engine::RectTransform* _rt = nullptr;
  engine::RectTransform* _parent = nullptr;
  bool _isFocus = false;

 private:
  void StartTouch(const Touch& touch);
  void EndTouch(const Touch& touch);

  Generic::ZSubscriptions _subscriptions;
};

}  // namespace Zelmo::UI
