/*
 * Queues raw pointer events and turns them into handler calls on scene objects when Dispatch runs.
 * Two records are kept per pointer: its state for polling (position, down, pressed or released
 * this frame) and, from press to release, the event data holding its targets. A press fixes those
 * targets by raycast and a search up through the parents; later moves and the release go to them,
 * whatever lies under the pointer by then. Forget clears the targets that point into a given
 * subtree.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>

#include "engine/Raycast.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {
namespace {

// The first object from `from` up through its parents with a live handler of type H.
template <class H>
SceneObject* HandlerObject(SceneObject* from) {
  // Starts at the object itself, so the nearest handler wins; a disabled one is passed over and
  // the search goes on upwards.
  for (SceneObject* o = from; o; o = o->Parent())
    for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
      Component* c = o->ComponentAt(i);
      if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c)) return o;
    }
  return nullptr;
}

// Calls f on every live handler of type H on the object (a snapshot: handlers may change it). An
// object holds a handler or two, so the snapshot stays off the heap (a tap allocates nothing).
template <class H, class F>
void Send(SceneObject* target, F&& f) {
  if (!target || target->IsDestroyed()) return;
  constexpr std::size_t kInline = 8;
  std::array<H*, kInline> first{};
  std::size_t count = 0;
  std::vector<H*> more;
  for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
    Component* c = target->ComponentAt(i);
    auto* h = dynamic_cast<H*>(c);
    if (!h || !c->IsActiveAndEnabled()) continue;
    // A ninth handler and later ones spill into the vector; calling the array first keeps
    // component order.
    if (count < kInline)
      first[count++] = h;
    else
      more.push_back(h);
  }
  for (std::size_t i = 0; i < count; ++i) f(*first[i]);
  for (H* h : more) f(*h);
}

bool Alive(SceneObject* o) { return o && !o->IsDestroyed(); }

}  // namespace

void Input::Push(PointerPhase phase, int pointerId, Vec2 p) { _queue.push_back({phase, pointerId, p}); }

bool Input::AnyDown() const {
  return std::any_of(_states.begin(), _states.end(), [](auto& s) { return s.down; });
}

PointerState& Input::StateOf(int id) {
  for (auto& s : _states)
    if (s.id == id) return s;
  _states.push_back({id, {}, false, false, false});
  return _states.back();
}

void Input::Dispatch(World& world) {
  // A released pointer's state survives until the next Dispatch, so releasedThisFrame can be read
  // in between. A press and release in one batch leave down false and both flags true.
  std::erase_if(_states, [](auto& s) { return !s.down; });
  for (auto& s : _states) s.pressedThisFrame = s.releasedThisFrame = false;
  // The queue's storage is kept for the next frame's events (handlers may queue more meanwhile).
  _dispatching.clear();
  std::swap(_queue, _dispatching);
  for (auto& e : _dispatching) {
    _lastPosition = e.position;
    switch (e.phase) {
      case PointerPhase::Down:
        HandleDown(world, e.id, e.position);
        break;
      case PointerPhase::Move:
        HandleMove(world, e.id, e.position);
        break;
      case PointerPhase::Up:
        HandleUp(world, e.id, e.position);
        break;
    }
  }
}

// The press itself stays active with null targets, which Send and Alive accept, so its later
// events reach nobody.
void Input::Forget(const SceneObject& object) {
  auto gone = [&](SceneObject*& o) {
    if (o && (o == &object || o->IsChildOf(&object))) o = nullptr;
  };
  for (auto& [id, e] : _active) {
    gone(e.hit);
    gone(e.pointerPress);
    gone(e.pointerDrag);
  }
}

PointerEventData* Input::Active(int id) {
  auto it = std::find_if(_active.begin(), _active.end(), [id](auto& entry) { return entry.first == id; });
  return it == _active.end() ? nullptr : &it->second;
}

void Input::HandleDown(World& world, int id, Vec2 p) {
  if (Active(id)) HandleUp(world, id, p);  // a lost release: close the old press first
  PointerState& s = StateOf(id);
  s.position = p;
  s.down = true;
  s.pressedThisFrame = true;
  PointerEventData e;
  e.pointerId = id;
  e.position = e.pressPosition = p;
  e.pressTime = world.GetTime().unscaledTime;
  e.hit = _handlersEnabled ? Raycast(world, p) : nullptr;
  e.eligibleForClick = true;
  SceneObject* down = HandlerObject<IPointerDownHandler>(e.hit);
  // An object that only handles clicks still becomes the press target, which HandleUp needs for a
  // click.
  e.pointerPress = down ? down : HandlerObject<IPointerClickHandler>(e.hit);
  e.pointerDrag = HandlerObject<IDragHandler>(e.hit);
  // Stored before the handler runs, so a Forget during OnPointerDown also clears this press.
  _active.push_back({id, e});
  auto& stored = _active.back().second;
  Send<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(stored); });
}

void Input::HandleMove(World& world, int id, Vec2 p) {
  PointerState& s = StateOf(id);
  s.position = p;
  PointerEventData* active = Active(id);
  if (!active) return;
  PointerEventData& e = *active;
  e.delta = p - e.position;
  e.position = p;
  e.hit = Raycast(world, p);
  // Measured from the press position, not the last move, so slow movement adds up; a distance of
  // exactly kDragThreshold is not yet a drag.
  if (!e.dragging && Alive(e.pointerDrag) && Vec2::Distance(p, e.pressPosition) > kDragThreshold) {
    e.dragging = true;
    Send<IBeginDragHandler>(e.pointerDrag, [&](auto& h) { h.OnBeginDrag(e); });
    // A press that became a drag elsewhere is released and can no longer click.
    if (e.pointerPress != e.pointerDrag) {
      Send<IPointerUpHandler>(e.pointerPress, [&](auto& h) { h.OnPointerUp(e); });
      e.eligibleForClick = false;
      e.pointerPress = nullptr;
    }
  }
  // The move that starts a drag also delivers its first OnDrag; the target is checked again
  // because OnBeginDrag may have destroyed it.
  if (e.dragging && Alive(e.pointerDrag)) Send<IDragHandler>(e.pointerDrag, [&](auto& h) { h.OnDrag(e); });
}

void Input::HandleUp(World& world, int id, Vec2 p) {
  PointerState& s = StateOf(id);
  s.position = p;
  s.down = false;
  s.releasedThisFrame = true;
  PointerEventData* active = Active(id);
  if (!active) return;
  // Copied because the entry is erased next, before any handler runs.
  PointerEventData e = *active;
  std::erase_if(_active, [id](auto& entry) { return entry.first == id; });
  e.delta = p - e.position;
  e.position = p;
  e.hit = Raycast(world, p);
  Send<IPointerUpHandler>(e.pointerPress, [&](auto& h) { h.OnPointerUp(e); });
  // A click needs the nearest click handler under the release to be the press target itself. If a
  // child took the press with only a down handler, its clickable parent gets no click.
  SceneObject* clickUnder = HandlerObject<IPointerClickHandler>(e.hit);
  if (e.eligibleForClick && Alive(e.pointerPress) && clickUnder == e.pointerPress) {
    // A pointer already held for kRestSeconds or longer when this one was pressed loses its own
    // click; pointers pressed closer together can each click.
    for (auto& [other, held] : _active)
      if (held.pressTime + kRestSeconds <= e.pressTime) held.eligibleForClick = false;
    Send<IPointerClickHandler>(e.pointerPress, [&](auto& h) { h.OnPointerClick(e); });
  }
  if (e.dragging) Send<IEndDragHandler>(e.pointerDrag, [&](auto& h) { h.OnEndDrag(e); });
}

}  // namespace engine
