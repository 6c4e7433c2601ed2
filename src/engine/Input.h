#pragma once
// One pointer stream for mouse and touch. Events are queued as they arrive (from SDL or from a
// test) and dispatched at the start of the next frame: ray cast, then press, drag, release and
// click delivered to handlers (see Pointer.h). Polling state is kept for gesture code.
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Pointer.h"

namespace engine {

class World;
class SceneObject;

enum class PointerPhase { Down, Move, Up };

struct PointerState {
  int id = 0;
  Vec2 position;
  bool down = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
};

class Input {
 public:
  // Movement beyond this many pixels from the press turns a press into a drag.
  static constexpr float kDragThreshold = 10.0f;
  // A pointer held this long before another pointer pressed and clicked is resting (a palm, a
  // second finger): it keeps its press and drag, but its release clicks nothing. Two taps closer
  // together than this both click.
  static constexpr double kRestSeconds = 0.3;

  // Queues an event in screen pixels (origin bottom-left).
  void Push(PointerPhase phase, int pointerId, Vec2 screenPosition);
  void Down(Vec2 p, int pointerId = 0) { Push(PointerPhase::Down, pointerId, p); }
  void Move(Vec2 p, int pointerId = 0) { Push(PointerPhase::Move, pointerId, p); }
  void Up(Vec2 p, int pointerId = 0) { Push(PointerPhase::Up, pointerId, p); }
  // A press and release at one point, delivered in the next frame.
  void Tap(Vec2 p, int pointerId = 0) {
    Down(p, pointerId);
    Up(p, pointerId);
  }

  // Delivers the queued events; called once per frame by the world.
  void Dispatch(World& world);

  // Pointers known this frame (down, or released this frame).
  const std::vector<PointerState>& Pointers() const { return _states; }
  bool AnyDown() const;
  // The last known position of the primary (first) pointer.
  Vec2 LastPosition() const { return _lastPosition; }
  // Drops references to an object (and its subtree) that is about to be freed.
  void Forget(const SceneObject& object);
  // When false, events are still tracked for polling but not delivered to handlers.
  void SetHandlersEnabled(bool on) { _handlersEnabled = on; }

 private:
  struct Queued {
    PointerPhase phase;
    int id;
    Vec2 position;
  };
  void HandleDown(World& world, int id, Vec2 p);
  void HandleMove(World& world, int id, Vec2 p);
  void HandleUp(World& world, int id, Vec2 p);
  PointerState& StateOf(int id);
  PointerEventData* Active(int id);

  std::vector<Queued> _queue;
  std::vector<Queued> _dispatching;  // the frame's events while they are delivered
  // The presses under way, in the order they began (a handful at most): a flat list, so a tap
  // allocates nothing. Handlers are called with an element: nothing is added or removed meanwhile.
  std::vector<std::pair<int, PointerEventData>> _active;
  std::vector<PointerState> _states;
  Vec2 _lastPosition;
  bool _handlersEnabled = true;
};

}  // namespace engine
