/*
 * Turns pointer callbacks into a focus and drag sequence. A press sets focus, the drag start
 * raises OnDragStart and then the first position, and a release or drag end goes through Unfocus,
 * which reports once per focus. Both _isFocus and _isDragged must be set before a position is
 * sent.
 */
#include "ui/ZDraggable.h"

#include "engine/Camera.h"
#include "engine/World.h"
#include "ui/PointerWorldPoint.h"

namespace Zelmo::TwoDee {

ZDraggable* ZDraggable::InitDraggable(engine::Camera* camera) {
  _init.Done();
  _camera = camera;
  return this;
}

void ZDraggable::OnPointerDown(engine::PointerEventData&) {
  _init.Pressed(*this);
  if (Disabled || _isFocus.Value()) return;
  _isFocus.Next(true);
}

// The engine releases before it ends a drag: a dragged object is unfocused by the end of the drag.
void ZDraggable::OnPointerUp(engine::PointerEventData&) {
  if (Disabled || _isDragged) return;
  Unfocus(false);
}

void ZDraggable::OnBeginDrag(engine::PointerEventData& e) {
  if (!CanDrag()) return;
  OnDragStart.Invoke(e);
  // Set before ReportPosition, which sends nothing while this is false.
  _isDragged = true;
  ReportPosition(e);
}

void ZDraggable::OnDrag(engine::PointerEventData& e) {
  if (!CanDrag()) return;
  ReportPosition(e);
}

void ZDraggable::OnEndDrag(engine::PointerEventData& e) {
  if (CanDrag()) OnDragEnd.Invoke(e);
  // Runs even when Disabled was set mid-drag: OnDragEnd is then skipped, but focus and the drag
  // flag are still cleared.
  Unfocus(true);
  _isDragged = false;
}

void ZDraggable::ReportPosition(const engine::PointerEventData& e) {
  if (!_isFocus.Value() || !_isDragged) return;
  engine::Vec2 world = UI::PointerWorldPoint(e, _camera, GetWorld());
  OnDragging.Invoke({world.x + offset.x, world.y + offset.y});
}

void ZDraggable::Unfocus(bool dragged) {
  if (!_isFocus.Value()) return;
  _isFocus.Next(false);
  OnUnfocus.Invoke(dragged);
}

}  // namespace Zelmo::TwoDee
