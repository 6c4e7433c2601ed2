/*
 * Maps points into a UI rectangle's local space and tests boxes against the camera's orthographic
 * view.
 */
#include "core/VectorExt.h"

#include "core/CameraExtensions.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"

namespace Zelmo {

engine::Vec2 Vector2Ext::ScreenToLocalPos(engine::Vec2 screen, const engine::RectTransform& rect) {
  engine::Vec2 local;
  // A failed mapping yields zero, which callers cannot tell from a real hit on the local origin.
  return engine::RectTransform::ScreenPointToLocalPointInRectangle(rect, screen, local) ? local : engine::Vec2{};
}

engine::Vec2 Vector2Ext::WorldToLocalPos(engine::Vec2 world, const engine::RectTransform& rect,
                                         const engine::Camera& camera) {
  return ScreenToLocalPos(camera.WorldToScreenPoint({world, 0}).XY(), rect);
}

bool BoundsExtensions::IsVisibleFrom(const engine::Rect& bounds, const engine::Camera& camera) {
  engine::Rect view = CameraExtensions::OrthoBounds(camera);
  // Touching edges count here, unlike in RectExt::Intersects.
  return bounds.Min().x <= view.Max().x && view.Min().x <= bounds.Max().x && bounds.Min().y <= view.Max().y &&
         view.Min().y <= bounds.Max().y;
}

bool BoundsExtensions::IsFullyVisibleFrom(const engine::Rect& bounds, const engine::Camera& camera) {
  engine::Rect view = CameraExtensions::OrthoBounds(camera);
  // Two opposite corners are enough because both boxes are axis-aligned.
  return view.Contains(bounds.Min()) && view.Contains(bounds.Max());
}

}  // namespace Zelmo
