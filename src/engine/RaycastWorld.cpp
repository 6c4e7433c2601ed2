#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/DrawCache.h"
#include "engine/DrawOrder.h"
#include "engine/Pointer.h"
#include "engine/Raycast.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace engine {
namespace {

bool IsPointerHandler(Component* c) {
  return dynamic_cast<IPointerDownHandler*>(c) || dynamic_cast<IPointerUpHandler*>(c) ||
         dynamic_cast<IPointerClickHandler*>(c) || dynamic_cast<IBeginDragHandler*>(c) ||
         dynamic_cast<IDragHandler*>(c) || dynamic_cast<IEndDragHandler*>(c);
}

// Events bubble to parents, so a sprite is a target when it or an ancestor handles pointers.
bool HandlesPointerUpTheTree(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->Parent())
    for (std::size_t i = 0; i < p->ComponentCount(); ++i) {
      Component* c = p->ComponentAt(i);
      if (c->IsActiveAndEnabled() && IsPointerHandler(c)) return true;
    }
  return false;
}

// An object with colliders is hit by them alone; one without is hit by its sprite's rectangle
// when something up its tree listens for pointers.
bool Hits(const DrawItem& item, Vec2 world) {
  bool hasCollider = false, hit = false;
  item.object->ForEachComponent<Collider2D>([&](const Collider2D& c) {
    if (!c.Enabled()) return;
    hasCollider = true;
    hit = hit || c.OverlapPoint(world);
  });
  if (hasCollider) return hit;
  auto* sprite = dynamic_cast<SpriteRenderer*>(item.renderer);
  return sprite && sprite->ContainsPoint(world) && HandlesPointerUpTheTree(*item.object);
}

float DistanceToRect(const Rect& r, Vec2 p) {
  const float dx = std::max({r.x - p.x, 0.0f, p.x - (r.x + r.w)});
  const float dy = std::max({r.y - p.y, 0.0f, p.y - (r.y + r.h)});
  return std::sqrt(dx * dx + dy * dy);
}

// How far the point lies outside what the item is hit by (0 inside), by the rules of Hits; a
// negative value when the item is no target.
float Distance(const DrawItem& item, Vec2 world) {
  bool hasCollider = false;
  float nearest = -1;
  item.object->ForEachComponent<Collider2D>([&](const Collider2D& c) {
    if (!c.Enabled()) return;
    hasCollider = true;
    const float d = c.Distance(world);
    if (d >= 0) nearest = nearest < 0 ? d : std::min(nearest, d);
  });
  if (hasCollider) return nearest;
  auto* sprite = dynamic_cast<SpriteRenderer*>(item.renderer);
  if (!sprite || !HandlesPointerUpTheTree(*item.object)) return -1;
  const Rect bounds = sprite->Bounds();
  return bounds.w > 0 && bounds.h > 0 ? DistanceToRect(bounds, world) : -1.0f;
}

}  // namespace

SceneObject* RaycastWorld(World& world, Vec2 screenPosition) {
  Camera* camera = Camera::Main(world);
  if (!camera || !camera->PixelRect().Contains(screenPosition)) return nullptr;
  Vec2 point = camera->ScreenToWorldPoint({screenPosition, 0}).XY();
  // The order the last frame was drawn in, unless the world changed since.
  const std::vector<DrawItem>& order = world.GetDrawCache().order.Items(world);
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (Hits(*it, point)) return it->object;
  // Small fingers miss by a little: a point just outside a target takes the nearest one, when
  // it lies within kTapSlopMillimetres of the display. Of equally near targets the top one wins.
  const float slopPixels = kTapSlopMillimetres * world.PixelsPerMillimetre();
  const float slop = camera->ScreenToWorldPoint({screenPosition + Vec2{slopPixels, 0}, 0}).XY().x - point.x;
  SceneObject* nearest = nullptr;
  float best = slop;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const float d = Distance(*it, point);
    if (d >= 0 && d <= slop && (!nearest || d < best)) {
      nearest = it->object;
      best = d;
    }
  }
  return nearest;
}

}  // namespace engine
