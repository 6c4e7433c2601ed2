/*
 * Lays out UI rectangles by writing anchors, offsets, size and the scene object's local transform,
 * and tests where they land on the screen. Size changes pass through the Vec2 form of SetSize,
 * which sets one axis at a time against the current anchors. The overlap and visibility tests
 * start from the four screen corners, so a turned rectangle is judged by where its corners end up.
 */
#include "core/UIRectExtensions.h"

#include <algorithm>

#include "core/FloatExt.h"
#include "core/TransformExt.h"
#include "core/VectorExt.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Zelmo {
using RT = engine::RectTransform;

engine::Vec3 UIRectExtensions::ScreenToWorldPos(const RT&, engine::Vec2 screen) { return {screen, 0}; }

engine::Vec2 UIRectExtensions::ScreenToLocalPos(const RT& rect, engine::Vec2 screen) {
  return Vector2Ext::ScreenToLocalPos(screen, rect);
}

RT& UIRectExtensions::SetLeft(RT& rect, float left) {
  rect.SetOffsetMin({left, rect.OffsetMin().y});
  return rect;
}
RT& UIRectExtensions::SetRight(RT& rect, float right) {
  // The stored offset grows to the right while the argument is measured inwards, hence the sign:
  // 10 is stored as -10.
  rect.SetOffsetMax({-right, rect.OffsetMax().y});
  return rect;
}
RT& UIRectExtensions::SetTop(RT& rect, float top) {
  rect.SetOffsetMax({rect.OffsetMax().x, -top});
  return rect;
}
RT& UIRectExtensions::SetBottom(RT& rect, float bottom) {
  rect.SetOffsetMin({rect.OffsetMin().x, bottom});
  return rect;
}

RT& UIRectExtensions::Normalize(RT& rect) {
  engine::SceneObject& o = rect.Object();
  o.SetLocalPosition({});
  // The z of 0 outlasts a later SetScale, which keeps z; SetDefaultScale puts it back to 1.
  o.SetLocalScale({1, 1, 0});
  o.SetLocalRotation(0);
  return rect;
}

RT& UIRectExtensions::Stretch(RT& rect) {
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  // With the anchors on the parent's corners, a zero delta makes the size equal to the parent's.
  rect.sizeDelta = {0, 0};
  rect.SetAnchoredPosition({0, 0});
  return rect;
}

RT& UIRectExtensions::SetLocalPos(RT& rect, engine::Vec2 p) {
  rect.SetAnchoredPosition(p);
  return rect;
}

RT& UIRectExtensions::SetWorldPos(RT& rect, engine::Vec2 screen) {
  // Move the anchored position by the screen offset seen in the parent's layout space.
  engine::Vec2 offset = screen - rect.ScreenPosition();
  const engine::SceneObject* parent = rect.Object().Parent();
  engine::Affine2 parentToScreen = parent ? RT::ScreenMatrixOf(*parent) : engine::Affine2{};
  // An offset has direction and length but no place, so it is mapped as a vector, not as a point.
  // If the parent is drawn at scale 2, 10 screen pixels become 5 anchored units.
  rect.SetAnchoredPosition(rect.AnchoredPosition() + parentToScreen.Inverse().ApplyVector(offset));
  return rect;
}

engine::Vec3 UIRectExtensions::Scale(const RT& rect) { return rect.Object().LocalScale(); }

RT& UIRectExtensions::SetScale(RT& rect, engine::Vec2 s) { return TransformExt::SetScale(rect, s); }

RT& UIRectExtensions::SetDefaultScale(RT& rect) {
  rect.Object().SetLocalScale({1, 1, 1});
  return rect;
}

engine::Vec2 UIRectExtensions::Size(const RT& rect, bool shouldRound) {
  engine::Vec2 size = rect.Size();
  return shouldRound ? engine::Vec2{FloatExt::Round(size.x, 2), FloatExt::Round(size.y, 2)} : size;
}

RT& UIRectExtensions::SetPivot(RT& rect, engine::Vec2 pivot) {
  rect.pivot = pivot;
  return rect;
}

RT& UIRectExtensions::SetSize(RT& rect, engine::Vec2 size) {
  rect.SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, size.x);
  rect.SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, size.y);
  return rect;
}

RT& UIRectExtensions::SetSize(RT& rect, engine::Rect r, bool withPosition) {
  SetSize(rect, r.Size());
  if (withPosition) rect.SetAnchoredPosition(r.Min());
  return rect;
}

RT& UIRectExtensions::SetMaxSize(RT& rect, float max) {
  // 400 x 200 with max 100 becomes 100 x 50; a size already within max is set again unchanged.
  return SetSize(rect, Vector2Ext::AspectRatio(rect.Size(), max));
}

RT& UIRectExtensions::Copy(RT& rect, const RT& other) {
  rect.anchorMin = other.anchorMin;
  rect.anchorMax = other.anchorMax;
  rect.pivot = other.pivot;
  rect.sizeDelta = other.sizeDelta;
  // Local position is relative to the parent, so the copy lands on the same screen spot when both
  // share a parent.
  rect.Object().SetLocalPosition(other.Object().LocalPosition());
  rect.Object().SetLocalRotation(other.Object().LocalRotation());
  rect.Object().SetLocalScale(other.Object().LocalScale());
  return rect;
}

RT& UIRectExtensions::SetOneOfSize(RT& rect, int index, float value) {
  // An index other than 0 sets the height.
  return index == 0 ? SetWidth(rect, value) : SetHeight(rect, value);
}

float UIRectExtensions::Rotation(const RT& rect) { return rect.Object().LocalRotation(); }

RT& UIRectExtensions::SetRotation(RT& rect, float degrees) {
  // This is the angle relative to the parent, whereas TransformExt::SetRotation takes a world
  // angle.
  rect.Object().SetLocalRotation(degrees);
  return rect;
}

RT& UIRectExtensions::RandomizeRotation(RT& rect, float min, float max) {
  return SetRotation(rect, FloatExt::Random(min, max));
}

engine::Rect UIRectExtensions::RectWorldPos(const RT& rect) {
  auto corners = rect.ScreenCorners();
  // Both extremes start at a real corner, so the origin is not drawn into the box. A 100 x 100
  // square turned by 45 degrees yields a box about 141 wide.
  engine::Vec2 lo = corners[0], hi = corners[0];
  for (engine::Vec2 c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return engine::Rect::FromMinMax(lo, hi);
}

bool UIRectExtensions::Intersects(const RT& a, const RT& b) {
  // The surrounding boxes are compared, not the turned shapes, and boxes that merely touch do not
  // intersect.
  return RectExt::Intersects(RectWorldPos(a), RectWorldPos(b));
}

namespace {
int CornersOnScreen(const RT& rect) {
  engine::Vec2Int s = rect.GetWorld().ScreenSize();
  engine::Rect screen{0, 0, static_cast<float>(s.x), static_cast<float>(s.y)};
  auto corners = rect.ScreenCorners();
  return static_cast<int>(
      std::count_if(corners.begin(), corners.end(), [&](engine::Vec2 c) { return screen.Contains(c); }));
}
}  // namespace

bool UIRectExtensions::IsFullyVisibleFrom(const RT& rect) { return CornersOnScreen(rect) == 4; }
bool UIRectExtensions::IsVisibleFrom(const RT& rect) { return CornersOnScreen(rect) > 0; }

}  // namespace Zelmo
