#include "engine/Collider2D.h"

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace engine {
namespace {

// The sprite rectangle of the object, or an empty one at its origin.
Rect SpriteRect(const SceneObject& o) {
  auto* renderer = o.GetComponent<SpriteRenderer>();
  return renderer ? renderer->LocalBounds() : Rect{};
}

}  // namespace

Rect BoxCollider2D::LocalBox() const {
  if (size.x == 0 && size.y == 0) {
    Rect r = SpriteRect(Object());
    return {r.x + offset.x, r.y + offset.y, r.w, r.h};
  }
  return {offset.x - size.x * 0.5f, offset.y - size.y * 0.5f, size.x, size.y};
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  Rect box = LocalBox();
  // An object scaled to nothing covers no point (its inverse would be the identity).
  return box.w > 0 && box.h > 0 && Object().LocalToWorldMatrix().IsInvertible() &&
         box.Contains(Object().InverseTransformPoint(world));
}

// The nearest point of the box, found in its own space, measured in the world's.
float BoxCollider2D::Distance(Vec2 world) const {
  Rect box = LocalBox();
  if (box.w <= 0 || box.h <= 0 || !Object().LocalToWorldMatrix().IsInvertible()) return -1;
  Vec2 local = Object().InverseTransformPoint(world);
  Vec2 nearest{std::clamp(local.x, box.x, box.x + box.w), std::clamp(local.y, box.y, box.y + box.h)};
  return (Object().TransformPoint(nearest) - world).Length();
}

Rect BoxCollider2D::Bounds() const { return TransformedBounds(LocalBox(), Object().LocalToWorldMatrix()); }

float CircleCollider2D::LocalRadius() const {
  if (radius > 0) return radius;
  Rect r = SpriteRect(Object());
  return std::max(r.w, r.h) * 0.5f;
}

Vec2 CircleCollider2D::WorldCentre() const {
  Vec2 centre = radius > 0 ? offset : SpriteRect(Object()).Center() + offset;
  return Object().TransformPoint(centre);
}

float CircleCollider2D::WorldRadius() const {
  Vec3 s = Object().LossyScale();
  return LocalRadius() * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  float r = WorldRadius();
  return r > 0 && (world - WorldCentre()).SqrLength() <= r * r;
}

float CircleCollider2D::Distance(Vec2 world) const {
  float r = WorldRadius();
  return r > 0 ? std::max(0.0f, (world - WorldCentre()).Length() - r) : -1.0f;
}

Rect CircleCollider2D::Bounds() const {
  Vec2 c = WorldCentre();
  float r = WorldRadius();
  return {c.x - r, c.y - r, 2 * r, 2 * r};
}

}  // namespace engine
