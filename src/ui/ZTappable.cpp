/*
 * Reports taps and whether the pointer was released over the target. OnPointerUp calls OnTap,
 * where each variant tests the release point against its own component and passes the result to
 * RaiseEnd. The rectangle is tested in screen space, the collider and sprite in world space
 * through the camera given to InitTappable.
 */
#include "ui/ZTappable.h"

#include "core/TransformExt.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "ui/PointerWorldPoint.h"

namespace Zelmo::TwoDee {

void ZTappable::InitTappable(engine::Camera* cam) {
  _init.Done();
  // A tappable disabled before this call reacts to presses again.
  Disabled = false;
  _camera = cam;
}

void ZTappable::AddScaleListener(float startTapScale, float endTapScale) {
  // With (0.9, 1) a press sets scale 0.9 and a release sets 1. Each call adds another pair of
  // listeners.
  OnStartTap.Add(
      [this, startTapScale](const engine::PointerEventData&) { TransformExt::SetScale(*this, startTapScale); });
  OnEndTap.Add([this, endTapScale](const engine::PointerEventData&) { TransformExt::SetScale(*this, endTapScale); });
}

void ZTappable::OnPointerDown(engine::PointerEventData& e) {
  _init.Pressed(*this);
  if (Disabled) return;
  OnStartTap.Invoke(e);
}

void ZTappable::OnPointerUp(engine::PointerEventData& e) {
  if (Disabled) return;
  // Comes before OnEndTap, so listeners of that event run after the inside or outside event was
  // raised.
  OnTap(e);
  OnEndTap.Invoke(e);
}

void ZTappable::RaiseEnd(bool inside, const engine::PointerEventData& ed) {
  (inside ? OnEndInside : OnEndOutside).Invoke(ed);
}

engine::Vec2 ZTappable::WorldPoint(const engine::PointerEventData& ed) const {
  return UI::PointerWorldPoint(ed, _camera, GetWorld());
}

void ZTappableUI::InitTappable(engine::Camera* cam) {
  ZTappable::InitTappable(cam);
  _rt = Object().GetComponent<engine::RectTransform>();
}

void ZTappableUI::OnTap(const engine::PointerEventData& ed) {
  // A missing RectTransform counts as a release outside.
  RaiseEnd(_rt && engine::RectTransform::RectangleContainsScreenPoint(*_rt, ed.position), ed);
}

void ZTappableCollider2D::InitTappable(engine::Camera* cam) {
  ZTappable::InitTappable(cam);
  _collider = Object().GetComponent<engine::BoxCollider2D>();
}

void ZTappableCollider2D::OnTap(const engine::PointerEventData& ed) {
  // The collider is looked up once, in InitTappable; without one a release counts as outside.
  RaiseEnd(_collider && _collider->Bounds().Contains(WorldPoint(ed)), ed);
}

void ZTappableSpriteRenderer::InitTappable(engine::Camera* cam) {
  ZTappable::InitTappable(cam);
  _renderer = Object().GetComponent<engine::SpriteRenderer>();
}

void ZTappableSpriteRenderer::OnTap(const engine::PointerEventData& ed) {
  RaiseEnd(_renderer && _renderer->Bounds().Contains(WorldPoint(ed)), ed);
}

}  // namespace Zelmo::TwoDee
