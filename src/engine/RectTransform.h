#pragma once
// The layout of a UI object inside its parent's rectangle. The anchors (normalised points of the
// parent's rectangle) fix the reference area: equal anchors pin the object to a point, apart they
// stretch it with the parent. The object's size is that area plus sizeDelta; its pivot is the
// normalised point of its own rectangle that sits at the anchored position.
//
// The anchored position is the SceneObject's local position (x, y): tweens that move a panel's
// local position move it relative to its anchors. The object's rotation and scale turn and scale
// the rectangle around its pivot. Units are the canvas's reference pixels; on an overlay canvas the
// world space of the UI is screen pixels (origin bottom-left, y up).
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class SceneObject;

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  // The rectangle in local space, around the pivot at (0, 0). A root canvas reports its own area.
  Rect GetRect() const;
  Vec2 Size() const { return GetRect().Size(); }
  // Sets the size along an axis, whatever the anchors (sizeDelta absorbs the stretched part).
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // The lower-left and upper-right corners relative to their anchors.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);

  // Local rectangle space to screen pixels.
  Affine2 LocalToScreenMatrix() const;
  // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> ScreenCorners() const;
  // The pivot in screen pixels.
  Vec2 ScreenPosition() const;

  // The point in the rectangle's local space under a screen point; false when the rectangle is
  // collapsed (scale 0) and no point maps back.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);

  // Layout of any object under a canvas: with a RectTransform its own; a root canvas its area
  // around its centre; any other object a zero rectangle at its origin, moved by its plain local
  // transform.
  static Rect RectOf(const SceneObject& object);
  static Affine2 ScreenMatrixOf(const SceneObject& object);
  // The object's local space to its parent's, anchors applied (not for a root canvas, which is
  // placed on the screen directly).
  static Affine2 LayoutMatrixOf(const SceneObject& object);
  static bool ScreenPointToLocalPoint(const SceneObject& object, Vec2 screenPoint, Vec2& localPoint);
  static bool ContainsScreenPoint(const SceneObject& object, Vec2 screenPoint);

 private:
  // Where the pivot sits in the parent's local space before the anchored offset.
  Vec2 AnchorReference() const;
  Rect ParentRect() const;
};

}  // namespace engine
