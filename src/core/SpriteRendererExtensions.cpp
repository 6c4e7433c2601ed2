/*
 * Works out boxes, screen-edge points and directions for sprite renderers. The four camera
 * position methods pass a viewport point and an outward direction to one shared helper and only
 * return a point, whereas AnchorToCamera and LookAt change the object through the inherited
 * setters. The overlap, visibility and point tests use the renderer's box, not the pixels of its
 * picture.
 */
#include "core/SpriteRendererExtensions.h"

#include <algorithm>
#include <cmath>

#include "core/VectorExt.h"
#include "engine/Camera.h"

namespace Zelmo {
using SR = engine::SpriteRenderer;

namespace {
// Takes the outermost corners, so the gap between two boxes that do not touch is covered too.
engine::Rect Union(engine::Rect a, engine::Rect b) {
  return engine::Rect::FromMinMax({std::min(a.Min().x, b.Min().x), std::min(a.Min().y, b.Min().y)},
                                  {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}
int Sign(float v) { return engine::Approximately(v, 0) ? 0 : (v > 0 ? 1 : -1); }

// The world point of a viewport point, moved outwards by half the sprite's size.
engine::Vec3 OffScreen(const SR& sr, const engine::Camera& camera, engine::Vec2 viewport, engine::Vec2 outwards) {
  engine::Vec3 edge = camera.ViewportToWorldPoint({viewport, 0});
  engine::Vec2 half = sr.Bounds().Size() * 0.5f;
  // A 0 in outwards leaves that axis on the edge's middle. With a right edge at x = 5 and a box 2
  // wide, x becomes 5 + 1 * 1 = 6. The sprite's own z is used, so moving it there keeps its depth.
  return {edge.x + outwards.x * half.x, edge.y + outwards.y * half.y, sr.Object().Position().z};
}
}  // namespace

engine::Rect SpriteRendererExtensions::MaxBounds(const std::vector<SR*>& renderers) {
  engine::Rect box{};
  for (const SR* sr : renderers)
    if (sr) box = Union(box, sr->Bounds());
  return box;
}

SR& SpriteRendererExtensions::AnchorToCamera(SR& sr, const engine::Camera& camera, engine::Vec2 viewportPoint) {
  return SetWorldPos(sr, camera.ViewportToWorldPoint({viewportPoint, 0}).XY());
}

engine::Vec3 SpriteRendererExtensions::MidLeftCameraPos(const SR& sr, const engine::Camera& camera) {
  return OffScreen(sr, camera, {0, 0.5f}, {-1, 0});
}
engine::Vec3 SpriteRendererExtensions::TopCenterCameraPos(const SR& sr, const engine::Camera& camera) {
  return OffScreen(sr, camera, {0.5f, 1}, {0, 1});
}
engine::Vec3 SpriteRendererExtensions::BottomCenterCameraPos(const SR& sr, const engine::Camera& camera) {
  return OffScreen(sr, camera, {0.5f, 0}, {0, -1});
}
engine::Vec3 SpriteRendererExtensions::MidRightCameraPos(const SR& sr, const engine::Camera& camera) {
  return OffScreen(sr, camera, {1, 0.5f}, {1, 0});
}

engine::Vec2Int SpriteRendererExtensions::SignedPos(const SR& sr) {
  engine::Vec3 p = sr.Object().Position();
  return {Sign(p.x), Sign(p.y)};
}

bool SpriteRendererExtensions::IsVisibleFrom(const SR& sr, const engine::Camera& camera) {
  return BoundsExtensions::IsVisibleFrom(sr.Bounds(), camera);
}

bool SpriteRendererExtensions::Intersects(const SR& a, const SR& b) {
  return RectExt::Intersects(a.Bounds(), b.Bounds());
}

bool SpriteRendererExtensions::Contains(const std::vector<SR*>& renderers, engine::Vec2 point, bool shouldActive) {
  return std::any_of(renderers.begin(), renderers.end(), [&](const SR* sr) {
    // The null test must come first, because the later tests dereference sr.
    return sr && (!shouldActive || sr->IsActiveAndEnabled()) && Contains(*sr, point);
  });
}

SR& SpriteRendererExtensions::LookAt(SR& sr, engine::Vec2 point, float angleOffset) {
  engine::Vec2 d = point - sr.Object().Position().XY();
  // The angle is counter-clockwise from the x axis: a point straight above gives 90, and an
  // angleOffset of -90 then suits a picture drawn facing up. When point is the object's own
  // position, atan2(0, 0) is 0 and angleOffset alone remains.
  return SetRotation(sr, std::atan2(d.y, d.x) * engine::kRad2Deg + angleOffset);
}

}  // namespace Zelmo
