#pragma once
// Short-hands for UI rectangles. The UI's world space is screen pixels (origin bottom-left): world
// positions here are where the pivot sits on the screen. Local positions are anchored positions.
// Setters return the rectangle so calls chain.
#include <array>
#include <concepts>

#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace Zelmo {

class UIRectExtensions {
 public:
  using RT = engine::RectTransform;

  // A screen point as a UI world point (the overlay canvas's world is the screen).
  static engine::Vec3 ScreenToWorldPos(const RT& rect, engine::Vec2 screen);
  // A screen point in the rectangle's local space.
  static engine::Vec2 ScreenToLocalPos(const RT& rect, engine::Vec2 screen);

  // Edge offsets from the anchors, as a designer sets them (right and top measured inwards).
  static RT& SetLeft(RT& rect, float left);
  static RT& SetRight(RT& rect, float right);
  static RT& SetTop(RT& rect, float top);
  static RT& SetBottom(RT& rect, float bottom);
  // Position 0, scale (1, 1, 0), no rotation.
  static RT& Normalize(RT& rect);
  // Anchored to the parent's corners with no offsets.
  static RT& Stretch(RT& rect);

  static engine::Vec2 LocalPos(const RT& rect) { return rect.AnchoredPosition(); }
  static RT& SetLocalPos(RT& rect, engine::Vec2 p);
  // With z (a template, so that a braced {x, y} always means the 2D form).
  template <std::same_as<engine::Vec3> V>
  static RT& SetLocalPos(RT& rect, V p) {
    rect.Object().SetLocalPosition(p);
    return rect;
  }
  static float LocalX(const RT& rect) { return LocalPos(rect).x; }
  static float LocalY(const RT& rect) { return LocalPos(rect).y; }
  static RT& SetLocalX(RT& rect, float x) { return SetLocalPos(rect, engine::Vec2{x, LocalY(rect)}); }
  static RT& SetLocalY(RT& rect, float y) { return SetLocalPos(rect, engine::Vec2{LocalX(rect), y}); }
  static RT& AddLocalPosX(RT& rect, float x) { return SetLocalX(rect, LocalX(rect) + x); }
  static RT& AddLocalPosY(RT& rect, float y) { return SetLocalY(rect, LocalY(rect) + y); }
  static RT& AddLocalPos(RT& rect, engine::Vec2 d) { return SetLocalPos(rect, LocalPos(rect) + d); }
  // The pivot on the screen, and moving it there.
  static engine::Vec2 WorldPos(const RT& rect) { return rect.ScreenPosition(); }
  static RT& SetWorldPos(RT& rect, engine::Vec2 screen);

  static engine::Vec3 Scale(const RT& rect);
  static RT& SetScale(RT& rect, engine::Vec2 s);
  static RT& SetScale(RT& rect, float s) { return SetScale(rect, engine::Vec2{s, s}); }
  static RT& SetScaleX(RT& rect, float x) { return SetScale(rect, engine::Vec2{x, Scale(rect).y}); }
  static RT& SetScaleY(RT& rect, float y) { return SetScale(rect, engine::Vec2{Scale(rect).x, y}); }
  // Scale (1, 1, 1).
  static RT& SetDefaultScale(RT& rect);

  // Width and height, each rounded to 2 decimals (ties to even) when asked.
  static engine::Vec2 Size(const RT& rect, bool shouldRound = false);
  static float Width(const RT& rect) { return rect.Size().x; }
  static float Height(const RT& rect) { return rect.Size().y; }
  static RT& SetPivot(RT& rect, engine::Vec2 pivot);
  static RT& SetSize(RT& rect, engine::Vec2 size);
  static RT& SetSize(RT& rect, const RT& other) { return SetSize(rect, other.Size()); }
  // The size of r, and its position too when asked.
  static RT& SetSize(RT& rect, engine::Rect r, bool withPosition);
  static RT& DivideSize(RT& rect, float d) { return SetSize(rect, rect.Size() / d); }
  static RT& MultiplySize(RT& rect, float m) { return SetSize(rect, rect.Size() * m); }
  static RT& SetWidth(RT& rect, float w) { return SetSize(rect, engine::Vec2{w, Height(rect)}); }
  static RT& AddWidth(RT& rect, float w) { return SetWidth(rect, Width(rect) + w); }
  static RT& SetHeight(RT& rect, float h) { return SetSize(rect, engine::Vec2{Width(rect), h}); }
  // Scaled down so the larger side equals max; never up.
  static RT& SetMaxSize(RT& rect, float max);
  // Anchors, pivot, size, position, rotation and scale of other.
  static RT& Copy(RT& rect, const RT& other);
  // index 0 sets the width, 1 the height.
  static RT& SetOneOfSize(RT& rect, int index, float value);

  static float Rotation(const RT& rect);
  static RT& SetRotation(RT& rect, float degrees);
  static RT& AddRotation(RT& rect, float degrees) { return SetRotation(rect, Rotation(rect) + degrees); }
  // A z angle drawn from the engine random range [min, max].
  static RT& RandomizeRotation(RT& rect, float min, float max);

  // The rectangle on the screen (the box around its corners).
  static engine::Rect RectWorldPos(const RT& rect);
  static bool Intersects(const RT& a, const RT& b);
  static bool IsPointInRect(const RT& rect, engine::Vec2 screen) {
    return RT::RectangleContainsScreenPoint(rect, screen);
  }
  // Between the two pivots on the screen.
  static float Distance(const RT& a, const RT& b) { return engine::Vec2::Distance(WorldPos(a), WorldPos(b)); }
  // All four corners on the screen / at least one.
  static bool IsFullyVisibleFrom(const RT& rect);
  static bool IsVisibleFrom(const RT& rect);
};

}  // namespace Zelmo
