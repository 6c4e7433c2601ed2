/*
 * Works out UI rectangles and screen matrices afresh on each call by walking up the scene tree. A
 * stretched size depends on the parent's size, so GetRect goes through ParentRect and RectOf to
 * the parent's own GetRect, until a root canvas or an object without a RectTransform ends the
 * climb. ScreenMatrixOf climbs in the same way and multiplies the layout matrices, outermost
 * first. The hit tests invert that matrix and compare in local space.
 */
#include "engine/RectTransform.h"

#include "engine/Canvas.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {

// A disabled or nested canvas counts as none, so its object is laid out like any other.
Canvas* RootCanvasOn(const SceneObject& o) {
  Canvas* c = o.GetComponent<Canvas>();
  return c && c->Enabled() && c->IsRootCanvas() ? c : nullptr;
}

Rect CanvasRect(const Canvas& canvas) {
  Vec2 size = canvas.Size();
  return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

}  // namespace

Vec2 RectTransform::AnchoredPosition() const { return Object().LocalPosition().XY(); }

void RectTransform::SetAnchoredPosition(Vec2 p) { Object().SetLocalPosition({p, Object().LocalPosition().z}); }

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = Object().Parent();
  return parent ? RectOf(*parent) : Rect{};
}

Rect RectTransform::GetRect() const {
  if (Canvas* canvas = RootCanvasOn(Object())) return CanvasRect(*canvas);
  // A parent 400 wide with anchors 0 and 1 and a sizeDelta of -20 gives a width of 380; a pivot of
  // 0.5 then puts the left edge at -190.
  Vec2 size = Vec2::Scale(ParentRect().Size(), anchorMax - anchorMin) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  // With a parent 400 wide and anchors 0.25 and 0.75 the stretched part is 200, so asking for 150
  // stores -50.
  Vec2 stretched = Vec2::Scale(ParentRect().Size(), anchorMax - anchorMin);
  if (axis == RectAxis::Horizontal)
    sizeDelta.x = size - stretched.x;
  else
    sizeDelta.y = size - stretched.y;
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vec2::Scale(sizeDelta, pivot); }

Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + Vec2::Scale(sizeDelta, Vec2::One() - pivot); }

// Moves one corner and keeps the other: with pivot 0.5, raising x by 10 takes 10 off the width and
// shifts the position by 5, so OffsetMax stays put.
void RectTransform::SetOffsetMin(Vec2 offset) {
  Vec2 change = offset - OffsetMin();
  sizeDelta -= change;
  SetAnchoredPosition(AnchoredPosition() + Vec2::Scale(change, Vec2::One() - pivot));
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  Vec2 change = offset - OffsetMax();
  sizeDelta += change;
  SetAnchoredPosition(AnchoredPosition() + Vec2::Scale(change, pivot));
}

Vec2 RectTransform::AnchorReference() const {
  Rect parent = ParentRect();
  // Anchors 0.2 and 0.6 with pivot 0.5 give 0.4; in a parent from -200 to 200 that is -40.
  Vec2 anchor = anchorMin + Vec2::Scale(anchorMax - anchorMin, pivot);
  return parent.Min() + Vec2::Scale(parent.Size(), anchor);
}

Affine2 RectTransform::LocalToScreenMatrix() const { return ScreenMatrixOf(Object()); }

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
  Rect r = GetRect();
  Affine2 m = LocalToScreenMatrix();
  return {m.Apply(r.Min()), m.Apply({r.x, r.y + r.h}), m.Apply(r.Max()), m.Apply({r.x + r.w, r.y})};
}

Vec2 RectTransform::ScreenPosition() const { return LocalToScreenMatrix().Apply({0, 0}); }

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint) {
  return ScreenPointToLocalPoint(rect.Object(), screenPoint, localPoint);
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
  return ContainsScreenPoint(rect.Object(), screenPoint);
}

bool RectTransform::ScreenPointToLocalPoint(const SceneObject& object, Vec2 screenPoint, Vec2& localPoint) {
  Affine2 m = ScreenMatrixOf(object);
  // On failure localPoint keeps its old value.
  if (!m.IsInvertible()) return false;
  localPoint = m.Inverse().Apply(screenPoint);
  return true;
}

bool RectTransform::ContainsScreenPoint(const SceneObject& object, Vec2 screenPoint) {
  Vec2 local;
  return ScreenPointToLocalPoint(object, screenPoint, local) && RectOf(object).Contains(local);
}

Rect RectTransform::RectOf(const SceneObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return rt->GetRect();
  if (Canvas* canvas = RootCanvasOn(object)) return CanvasRect(*canvas);
  return {};
}

Affine2 RectTransform::ScreenMatrixOf(const SceneObject& object) {
  // The climb ends here, so layout matrices of objects above a root canvas are not applied.
  if (Canvas* canvas = RootCanvasOn(object)) return canvas->CanvasToScreen();
  Affine2 parent = object.Parent() ? ScreenMatrixOf(*object.Parent()) : Affine2{};
  return parent * LayoutMatrixOf(object);
}

Affine2 RectTransform::LayoutMatrixOf(const SceneObject& object) {
  Vec2 position = object.LocalPosition().XY();
  if (auto* rt = object.GetComponent<RectTransform>()) position += rt->AnchorReference();
  Vec3 scale = object.LocalScale();
  return Affine2::TRS(position, object.LocalRotation(), {scale.x, scale.y});
}

}  // namespace engine
