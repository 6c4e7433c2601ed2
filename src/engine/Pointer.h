#pragma once
// Pointer events and the handler interfaces a component implements to receive them. The event
// goes to the first object, from the one under the pointer up through its parents, that has a
// live handler of the kind; every such handler on that object receives it.
#include "engine/Math.h"

namespace engine {

class SceneObject;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;                        // screen pixels, origin bottom-left
  Vec2 pressPosition;                   // where the pointer went down
  Vec2 delta;                           // movement since the previous event of this pointer
  double pressTime = 0;                 // unscaled engine time of the press
  SceneObject* hit = nullptr;           // the object under the pointer now
  SceneObject* pointerPress = nullptr;  // the object that took the press
  SceneObject* pointerDrag = nullptr;   // the object that takes drags
  bool dragging = false;
  bool eligibleForClick = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
