/*
 * Lays pages of items side by side, lets a drag carry them along one axis and slides them to rest
 * around the current page. A press goes to the pages in order until an item takes it; the release
 * goes to all of them and taps the focused item unless a drag is on. Snap reads the page length
 * that Refresh measured and the index that OnEndDrag or SetScrollIdx chose, then gives each page a
 * tween that advances only as UpdateScrollSnap runs. InitScrollSnap must come first, since it
 * gathers the pages and calls Refresh.
 */
#include "ui/KuvHudScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "core/FloatExt.h"
#include "core/TransformExt.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "ui/PointerWorldPoint.h"

namespace Kuv {

using engine::Vec2;
using engine::Vec3;

// --- item ----------------------------------------------------------------------------------------

engine::SpriteRenderer* KuvHudScrollItemBase::BoundRenderer() const {
  return boundRenderer ? boundRenderer : Object().GetComponent<engine::SpriteRenderer>();
}

Vec2 KuvHudScrollItemBase::BoundSize() const {
  engine::SpriteRenderer* renderer = BoundRenderer();
  return renderer ? renderer->Bounds().Size() : Vec2{};
}

// Call it while the item is at rest: the scale recorded here is the one OnUnfocus puts back, and
// only x is read.
void KuvHudScrollItemBase::InitItem(KuvHudScrollSnap&) { _initScale = Object().LocalScale().x; }

bool KuvHudScrollItemBase::OnPointerDown(Vec2 worldPos) {
  engine::SpriteRenderer* renderer = BoundRenderer();
  _isFocus = renderer && renderer->Bounds().Contains(worldPos);
  if (_isFocus) Zelmo::TransformExt::SetScale(*this, scalePointerDown);
  return _isFocus;
}

void KuvHudScrollItemBase::OnUnfocus(bool isDragged) {
  Zelmo::TransformExt::SetScale(*this, _initScale);
  if (!isDragged && _isFocus) OnTap();
  _isFocus = false;
}

// --- page ----------------------------------------------------------------------------------------

void KuvHudScrollGroup::OnUnfocus(bool isDragged) {
  for (KuvHudScrollItemBase* item : _items) item->OnUnfocus(isDragged);
}

void KuvHudScrollGroup::InitGroup(KuvHudScrollSnap& snap, int) {
  _items.clear();
  for (KuvHudScrollItemBase* item : Object().GetComponentsInChildren<KuvHudScrollItemBase>())
    if (&item->Object() != &Object()) _items.push_back(item);
  // Runs once the list is complete, so a handler of OnItemInit can read all of Items(); the layout
  // comes last and measures the sizes as InitItem left them.
  for (KuvHudScrollItemBase* item : _items) {
    item->InitItem(snap);
    OnItemInit.Invoke(*item);
  }
  Layout();
}

bool KuvHudScrollGroup::OnPointerDown(Vec2 worldPos) {
  for (KuvHudScrollItemBase* item : _items)
    if (item->OnPointerDown(worldPos)) {
      OnItemFocused.Invoke(*item);
      return true;
    }
  return false;
}

// Rows of maxColumnCount items, centred as a block around the page's origin; the last row takes
// the rest and is centred on its own.
void KuvHudScrollGroup::Layout() {
  if (_items.empty()) return;
  if (maxColumnCount <= 0) {
    LayoutRow(0, _items.size(), 0);
    return;
  }
  auto columns = static_cast<std::size_t>(maxColumnCount);
  // Rounded up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows, holding 3, 3 and 1.
  std::size_t rows = (_items.size() + columns - 1) / columns;
  float rowStep = _items.front()->BoundSize().y + spacing;
  // The top row's height above the origin: 3 rows with a step of 2 lie at 2, 0 and -2.
  float y = static_cast<float>(rows - 1) * rowStep / 2;
  for (std::size_t first = 0; first < _items.size(); first += columns, y -= rowStep)
    LayoutRow(first, std::min(columns, _items.size() - first), y);
}

void KuvHudScrollGroup::LayoutRow(std::size_t first, std::size_t count, float y) {
  // The step comes from the first item alone, so the gaps equal spacing only when the items are
  // equally wide.
  float w = _items.front()->BoundSize().x;
  float x = Zelmo::FloatExt::FirstHorizontalCenterX(static_cast<int>(count), w, spacing);
  for (std::size_t i = first; i < first + count; ++i, x += w + spacing)
    _items[i]->Object().SetLocalPosition({x + offset.x, y + offset.y, 0});
}

void KuvHudScrollGroup::MoveTo(Vec3 target, float duration) {
  // The slide starts from where the page stands now, so a snap in the middle of an earlier slide
  // carries on without a jump.
  Vec3 from = Object().Position();
  _twMove = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, duration);
  _twMove->OnLerp = [this, from, target](float t) { Object().SetPosition(Vec3::Lerp(from, target, t)); };
  _twMove->OnDone = [this] { _twMove.reset(); };
}

void KuvHudScrollGroup::UpdateGroup(float dt) {
  if (_twMove) _twMove->Run(dt);
}

// --- scroller ------------------------------------------------------------------------------------

void KuvHudScrollSnap::InitScrollSnap(Zelmo::Core::ZEngine*, engine::Camera* camera) {
  _init.Done();
  _camera = camera;
  _groups.clear();
  for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
    engine::SceneObject* child = Object().Child(i);
    // Hidden children take no index: with the second of three inactive, the third becomes page 1.
    if (!child->ActiveSelf()) continue;
    if (auto* group = child->GetComponent<KuvHudScrollGroup>()) _groups.push_back(group);
  }
  for (std::size_t i = 0; i < _groups.size(); ++i) _groups[i]->InitGroup(*this, static_cast<int>(i));
  Refresh();
  if (showCurrentOnly) ShowOnlyCurrent();
}

void KuvHudScrollSnap::UpdateScrollSnap(float dt) {
  // Hidden pages are run too, so under showCurrentOnly they still reach their places.
  for (KuvHudScrollGroup* group : _groups) group->UpdateGroup(dt);
}

void KuvHudScrollSnap::Refresh() {
  if (!boundRenderer) return;
  // Measured here only; after the bounds or the direction change, Refresh must run before the next
  // Snap.
  Vec2 size = boundRenderer->Bounds().Size();
  _size = direction == Direction::Horizontal ? size.x : size.y;
  for (std::size_t i = 0; i < _groups.size(); ++i)
    _groups[i]->Object().SetPosition(PagePlace(static_cast<int>(i), Object().Position()));
}

void KuvHudScrollSnap::Snap() {
  OnSnap.Invoke(_curScrollIdx);
  // With a page length of 10 and page 1 current, three horizontal pages go to -10, 0 and 10 from
  // the scroller. Each page's own position is passed so that it keeps its coordinates across the
  // axis.
  for (std::size_t i = 0; boundRenderer && i < _groups.size(); ++i) {
    KuvHudScrollGroup& group = *_groups[i];
    group.MoveTo(PagePlace(static_cast<int>(i) - _curScrollIdx, group.Object().Position()), durationSnap);
  }
  if (showCurrentOnly) ShowOnlyCurrent();
}

void KuvHudScrollSnap::ShowOnlyCurrent() {
  for (std::size_t i = 0; i < _groups.size(); ++i) _groups[i]->Object().SetActive(static_cast<int>(i) == _curScrollIdx);
}

Vec3 KuvHudScrollSnap::PagePlace(int pages, Vec3 other) const {
  Vec3 at = Object().Position();
  float along = _size * static_cast<float>(pages);
  return direction == Direction::Horizontal ? Vec3{at.x + along, other.y, other.z}
                                            : Vec3{other.x, at.y - along, other.z};
}

void KuvHudScrollSnap::SetScrollIdx(int idx) {
  // This also stops SetPrev on the first page and SetNext on the last, with no event raised.
  if (idx < 0 || idx >= static_cast<int>(_groups.size())) return;
  _curScrollIdx = idx;
  OnChangeScrollIdx.Invoke(idx);
  Snap();
}

Vec2 KuvHudScrollSnap::WorldPoint(const engine::PointerEventData& e) const {
  return Zelmo::UI::PointerWorldPoint(e, _camera, GetWorld());
}

void KuvHudScrollSnap::OnPointerDown(engine::PointerEventData& e) {
  _init.Pressed(*this);
  Vec2 point = WorldPoint(e);
  for (KuvHudScrollGroup* group : _groups)
    if (group->OnPointerDown(point)) return;
}

// The engine releases before it ends a drag, so a release that ends a drag still reads dragging.
void KuvHudScrollSnap::OnPointerUp(engine::PointerEventData&) {
  for (KuvHudScrollGroup* group : _groups) group->OnUnfocus(_isDragging);
}

void KuvHudScrollSnap::OnBeginDrag(engine::PointerEventData& e) {
  _isDragging = true;
  Vec2 point = WorldPoint(e);
  for (KuvHudScrollGroup* group : _groups) group->OnBeginDrag(point);
  _initDragPos = _prevDragPos = point;
}

void KuvHudScrollSnap::OnDrag(engine::PointerEventData& e) {
  if (!_isDragging) return;
  Vec2 point = WorldPoint(e);
  for (KuvHudScrollGroup* group : _groups)
    if (!group->OnDragging(point)) {
      // Stays set until the drag ends, so the pages stand still from here on even if the group
      // answers true again.
      _isGroupOverrideDrag = true;
      break;
    }
  if (!_isGroupOverrideDrag) {
    Vec2 delta = point - _prevDragPos;
    Vec3 move = direction == Direction::Horizontal ? Vec3{delta.x, 0, 0} : Vec3{0, delta.y, 0};
    for (KuvHudScrollGroup* group : _groups) group->Object().SetPosition(group->Object().Position() + move);
  }
  _prevDragPos = point;
}

void KuvHudScrollSnap::OnEndDrag(engine::PointerEventData& e) {
  if (!_isDragging) return;
  if (!_isGroupOverrideDrag && !_groups.empty()) {
    float d = Along(WorldPoint(e) - _initDragPos);
    if (std::fabs(d) > minDeltaToSnap) {
      // One page per drag, however long. Horizontal with d = -1.2: -1 * 1 gives step 1, the next
      // page; vertical with d = 1.2: 1 * -1 gives step 1 too. The clamp keeps the first and last
      // page in place.
      int step = -static_cast<int>((d > 0 ? 1.0f : -1.0f) * DirectionMultiplier());
      _curScrollIdx = std::clamp(_curScrollIdx + step, 0, static_cast<int>(_groups.size()) - 1);
    }
  }
  // Runs after a short or taken-over drag as well, to bring back pages that were moved.
  Snap();
  _isDragging = false;
  _isGroupOverrideDrag = false;
  _initDragPos = _prevDragPos = {};
}

}  // namespace Kuv
