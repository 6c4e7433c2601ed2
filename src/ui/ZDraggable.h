#pragma once
// An object the finger drags: it is focused from the press, reports world positions (shifted by
// offset) between the start and the end of a drag, and is unfocused at the end, telling whether
// it had been dragged (a plain tap reports false).
#include "core/ZEvent.h"
#include "core/ZObservable.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Pointer.h"
#include "ui/InitCheck.h"

namespace engine {
class Camera;
}

namespace Zelmo::TwoDee {

class ZDraggable : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IDragHandler,
                   public engine::IBeginDragHandler,
                   public engine::IEndDragHandler {
 public:
  bool Disabled = false;
  Generic::ZEvent<const engine::PointerEventData&> OnDragStart;
  Generic::ZEvent<engine::Vec2> OnDragging;  // world position + offset
  Generic::ZEvent<const engine::PointerEventData&> OnDragEnd;
  Generic::ZEvent<bool> OnUnfocus;  // whether it had been dragged
  engine::Vec2 offset;              // designer-set

  const Generic::ZObservable<bool>& IsFocus() const { return _isFocus; }
  Generic::ZObservable<bool>& IsFocus() { return _isFocus; }

  // The camera (the scene's) turns the pointer's screen points into world ones.
  ZDraggable* InitDraggable(engine::Camera* camera);

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 protected:
  bool CanDrag() const { return !Disabled && _isFocus.Value(); }
  void ReportPosition(const engine::PointerEventData& e);
  void Unfocus(bool dragged);

  engine::Camera* _camera = nullptr;
  UI::InitCheck _init{"InitDraggable"};
  bool _isDragged = false;

 private:
  Generic::ZObservable<bool> _isFocus{false};
};

}  // namespace Zelmo::TwoDee
