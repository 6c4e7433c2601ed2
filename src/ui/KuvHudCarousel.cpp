/*
 * Keeps three items of a ring active and moves them by drags and tweens, all in world space.
 * InitCarousel collects the items and calls Refresh, which picks the visible three and starts a
 * snap on each; UpdateCarousel advances the snaps. A finished drag changes _firstIndex and goes
 * through Refresh again. The pointer handlers share the two drag positions, and return early while
 * the carousel is disabled or a visible item is still snapping.
 */
#include "ui/KuvHudCarousel.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "ui/PointerWorldPoint.h"

namespace Kuv {

// --- item ----------------------------------------------------------------------------------------

engine::Vec3 KuvHudCarouselItemBase::Position() const { return Object().Position(); }

void KuvHudCarouselItemBase::SetPosition(engine::Vec3 world) { Object().SetPosition(world); }

bool KuvHudCarouselItemBase::Contains(engine::Vec2 world) const {
  // An item with no renderer at all contains no point, so it can't be tapped.
  const engine::SpriteRenderer* renderer =
      boundRenderer ? boundRenderer : Object().GetComponent<engine::SpriteRenderer>();
  return renderer && renderer->Bounds().Contains(world);
}

void KuvHudCarouselItemBase::OnFocus(bool) { _twSnap.reset(); }

void KuvHudCarouselItemBase::OnDrag(float deltaX) {
  engine::Vec3 p = Position();
  SetPosition({p.x + deltaX, p.y, p.z});
}

void KuvHudCarouselItemBase::SnapTo(float x, float duration) {
  _lastPosX = x;
  // A tween is made even for a duration of 0, so IsSnapping holds, and the carousel ignores input,
  // until the next update.
  _twSnap = std::make_unique<Zelmo::Tween::InterpolationFloat>(Position().x, x, duration);
  _twSnap->OnLerp = [this](float v) {
    engine::Vec3 p = Position();
    SetPosition({v, p.y, p.z});
  };
  // Dropping the tween is what turns IsSnapping false and lets the carousel take input again.
  _twSnap->OnDone = [this] { _twSnap.reset(); };
}

void KuvHudCarouselItemBase::UpdateItem(float dt) {
  if (_twSnap) _twSnap->Run(dt);
}

// --- carousel ------------------------------------------------------------------------------------

bool KuvHudCarousel::IsSnapping() const {
  for (int i : _curActiveIdxs)
    if (_items[static_cast<std::size_t>(i)]->IsSnapping()) return true;
  return false;
}

void KuvHudCarousel::InitCarousel(Zelmo::Core::ISceneStarter* starter, engine::Camera* camera) {
  _init.Done();
  _sceneStarter = starter;
  _camera = camera;
  _items = Object().GetComponentsInChildren<KuvHudCarouselItemBase>(true);
  for (KuvHudCarouselItemBase* item : _items) {
    item->InitItem(*this);
    OnInitItem.Invoke(*item);
  }
  _firstIndex = initIndex;
  Refresh(0, 0);
}

void KuvHudCarousel::UpdateCarousel(float dt) {
  for (KuvHudCarouselItemBase* item : _items) item->UpdateItem(dt);
}

// The item coming in from the side is first put just beyond the centre item, so it slides in
// from there rather than across the whole row.
void KuvHudCarousel::Refresh(float duration, int direction) {
  if (_items.empty()) return;
  for (KuvHudCarouselItemBase* item : _items) item->Object().SetActive(false);
  int last = static_cast<int>(_items.size()) - 1;
  // An initIndex out of range ends at the nearest item: 9 among 5 items becomes 4.
  _firstIndex = std::clamp(_firstIndex, 0, last);
  // The neighbours wrap: with 5 items and item 0 in the centre, prev is 4 and next is 1.
  int prev = _firstIndex == 0 ? last : _firstIndex - 1;
  int next = _firstIndex == last ? 0 : _firstIndex + 1;
  auto item = [this](int i) { return _items[static_cast<std::size_t>(i)]; };
  float centreX = item(_firstIndex)->Position().x;
  if (direction != 0) {
    KuvHudCarouselItemBase* incoming = item(direction > 0 ? next : prev);
    engine::Vec3 p = incoming->Position();
    // centreX is where the drag left the new centre item. With spacing 3 and a drag of -1, the new
    // centre stands at 2, so the incoming item starts at 5 and slides to 3.
    incoming->SetPosition({centreX + (direction > 0 ? spacing : -spacing), p.y, p.z});
  }
  _curActiveIdxs = {prev, _firstIndex, next};
  // These are absolute world x values: the centre item settles at 0 wherever the carousel object
  // stands.
  const float targets[] = {-spacing, 0, spacing};
  for (std::size_t k = 0; k < 3; ++k) {
    item(_curActiveIdxs[k])->Object().SetActive(true);
    item(_curActiveIdxs[k])->SnapTo(targets[k], duration);
  }
}

engine::Vec2 KuvHudCarousel::WorldPoint(const engine::PointerEventData& e) const {
  return Zelmo::UI::PointerWorldPoint(e, _camera, GetWorld());
}

void KuvHudCarousel::OnPointerDown(engine::PointerEventData& e) {
  _init.Pressed(*this);
  if (Guarded()) return;
  engine::Vec2 point = WorldPoint(e);
  // Kept for the tap test in OnPointerUp. OnBeginDrag overwrites it, so a drag is measured from
  // where it began, not from the press.
  _initDragPos = point;
  for (int i : _curActiveIdxs)
    _items[static_cast<std::size_t>(i)]->OnFocus(_items[static_cast<std::size_t>(i)]->Contains(point));
}

void KuvHudCarousel::OnBeginDrag(engine::PointerEventData& e) {
  if (Guarded()) return;
  _hasFocus = true;
  _initDragPos = _prevDragPos = WorldPoint(e);
  OnDragStart.Invoke(e);
}

void KuvHudCarousel::OnDrag(engine::PointerEventData& e) {
  if (Guarded() || !_hasFocus) return;
  engine::Vec2 point = WorldPoint(e);
  float deltaX = point.x - _prevDragPos.x;
  for (int i : _curActiveIdxs) _items[static_cast<std::size_t>(i)]->OnDrag(deltaX);
  OnDragging.Invoke(point);
  _prevDragPos = point;
}

void KuvHudCarousel::OnEndDrag(engine::PointerEventData& e) {
  if (Guarded() || _items.empty()) return;
  float dx = WorldPoint(e).x - _initDragPos.x;
  int direction = 0;
  // The distance must exceed minDeltaToSnap; exactly 0.8 snaps back. A drag of -1.2 from item 4 of
  // 5 gives direction 1 and index 5, which wraps to 0.
  if (std::fabs(dx) > minDeltaToSnap) {
    direction = dx < 0 ? 1 : -1;  // a drag to the left brings the next item
    int last = static_cast<int>(_items.size()) - 1;
    _firstIndex += direction;
    if (_firstIndex < 0) _firstIndex = last;
    if (_firstIndex > last) _firstIndex = 0;
  }
  // Also runs after a short drag: direction 0 leaves the index alone and slides the items back.
  Refresh(durationSnap, direction);
  OnDragEnd.Invoke(e);
  _hasFocus = false;
}

void KuvHudCarousel::OnPointerUp(engine::PointerEventData& e) {
  if (Guarded()) return;
  engine::Vec2 point = WorldPoint(e);
  // A release 0.1 world units or more to the side counts as a drag, not a tap.
  if (std::fabs(point.x - _initDragPos.x) >= 0.1f) return;
  for (int i : _curActiveIdxs) {
    KuvHudCarouselItemBase* item = _items[static_cast<std::size_t>(i)];
    if (!item->IsSnapping() && item->Contains(point)) {
      item->OnTap();
      return;
    }
  }
}

}  // namespace Kuv
