/*
 * Plays one state's clip at a time and writes its motion onto the owning object as an offset that
 * can be taken off again. Each Update advances the clock, firing clip events on the way, then
 * takes at most one transition, then applies the pose. Entering a state restarts the clock, fires
 * the events at time 0 and poses the object at once. An event callback may call Play in the middle
 * of this, so the code compares _entries around callbacks and drops work that belongs to the state
 * just left.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {

// Guards against a huge frame on a tiny looping clip: beyond this many wraps the rest is skipped.
constexpr int kMaxWrapsPerFrame = 64;

// Half a sine wave: 0 at both ends and 1 at t = 0.5, so phases joined end to end meet without a
// jump.
float Squash(float t) { return std::sin(kPi * std::clamp(t, 0.0f, 1.0f)); }

// Divides out a scale that may be zero (then nothing can be divided out).
float Unscale(float value, float applied) { return std::abs(applied) > kEpsilon ? value / applied : value; }

}  // namespace

// With height 2 the offset is 0 at t = 0, 1 at 0.25, 2 at 0.5 and 0 again at 1, so a loop has no
// seam.
AnimationMotion BobMotion(float height) {
  return [height](float t) {
    AnimationPose pose;
    pose.position.y = height * 0.5f * (1 - std::cos(2 * kPi * t));
    return pose;
  };
}

// Crouches until 0.2, is in the air until 0.8, then squashes on landing. At t = 0.1 the squash
// peaks at 0.12, giving a scale of 1.06 by 0.88; at t = 0.5 the object is at full height and
// unsquashed.
AnimationMotion HopMotion(float height) {
  return [height](float t) {
    constexpr float kCrouch = 0.2f, kLand = 0.8f, kSquash = 0.12f;
    AnimationPose pose;
    float squash = 0;
    if (t < kCrouch) {
      squash = kSquash * Squash(t / kCrouch);
    } else if (t < kLand) {
      pose.position.y = height * Squash((t - kCrouch) / (kLand - kCrouch));
    } else {
      squash = kSquash * Squash((t - kLand) / (1 - kLand));
    }
    pose.scale = {1 + squash * 0.5f, 1 - squash, 1};
    return pose;
  };
}

void Animator::AddState(AnimationClip clip, std::string stateName) {
  if (stateName.empty()) stateName = clip.name;
  _states.push_back({std::move(stateName), std::move(clip), {}});
}

void Animator::AddTransition(AnimatorTransition transition) { _transitions.push_back(std::move(transition)); }

// The first state added under a name wins. The pointer is good only until the next AddState, which
// may move the states.
Animator::State* Animator::FindState(std::string_view name) {
  auto it = std::find_if(_states.begin(), _states.end(), [&](const State& s) { return s.name == name; });
  return it == _states.end() ? nullptr : &*it;
}

void Animator::Play(std::string_view stateName) {
  if (State* state = FindState(stateName)) {
    Enter(*state);
  } else {
    LogWarning("Animator on '" + Object().Name() + "' has no state '" + std::string(stateName) + "'");
  }
}

const std::string& Animator::CurrentState() const {
  static const std::string kNone;
  return _current < 0 ? kNone : _states[_current].name;
}

void Animator::SetBool(const std::string& name, bool value) {
  for (auto& [key, v] : _bools)
    if (key == name) {
      v = value;
      return;
    }
  _bools.emplace_back(name, value);
}

bool Animator::GetBool(const std::string& name) const {
  for (auto& [key, v] : _bools)
    if (key == name) return v;
  return false;
}

void Animator::SetTrigger(const std::string& name) {
  // Setting a pending trigger again changes nothing, so one transition consumes it however often
  // it was set.
  if (std::find(_triggers.begin(), _triggers.end(), name) == _triggers.end()) _triggers.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(_triggers, name); }

std::vector<AnimationClipInfo> Animator::Clips() const {
  std::vector<AnimationClipInfo> clips;
  for (const State& s : _states) clips.push_back({s.clip.name, s.clip.length});
  return clips;
}

bool Animator::AddClipEvent(std::string_view clipName, float time, std::function<void(const std::string&)> callback,
                            std::string argument) {
  bool found = false;
  for (State& s : _states)
    if (s.clip.name == clipName) {
      // Kept in time order (equal times in the order added), so firing walks them without a copy.
      auto after = std::upper_bound(s.events.begin(), s.events.end(), time,
                                    [](float t, const ClipEvent& e) { return t < e.time; });
      // Several states may play a clip of this name, so each gets its own copy of the callback and
      // argument.
      s.events.insert(after, {time, callback, argument});
      found = true;
    }
  return found;
}

void Animator::Start() {
  if (_current < 0 && !_states.empty()) Enter(_states.front());
}

// The state must be an element of _states, since its index comes from its address. The clock and
// _entries change before events fire, so a callback that calls Play nests cleanly and its state
// stays current.
void Animator::Enter(State& state) {
  _current = static_cast<int>(&state - _states.data());
  _time = 0;
  ++_entries;
  float length = std::max(state.clip.length, 0.0f);
  // A clip without length starts and ends at once.
  FireEvents(state, 0, length <= 0 ? std::numeric_limits<float>::infinity() : 0, true);
  ApplyPose();
}

void Animator::FireEvents(State& state, float from, float to, bool includeFrom) {
  long entries = _entries;
  for (const ClipEvent& e : state.events) {
    if (e.time > to) break;
    if (e.time < from || (e.time == from && !includeFrom)) continue;
    e.callback(e.argument);
    if (_entries != entries) return;  // a callback switched state: the rest belongs to the old clip
  }
}

// Moves the clock and fires the events passed. In a looping clip of length 1, going from 0.9 by
// 0.3 fires those up to 1, then those at 0, then those up to 0.2. Landing exactly on the length of
// a loop wraps to 0.
void Animator::Advance(float seconds) {
  State* state = &_states[_current];
  float length = state->clip.length;
  if (length <= 0 || seconds <= 0) return;
  long entries = _entries;
  float target = _time + seconds;
  for (int wraps = 0; state->clip.loop && target >= length; ++wraps) {
    if (wraps == kMaxWrapsPerFrame) {
      // Keeps only the position within the clip; events of the wraps skipped here do not fire.
      target = std::fmod(target, length);
      break;
    }
    FireEvents(*state, _time, length, false);
    if (_entries != entries) return;
    target -= length;
    _time = 0;
    FireEvents(*state, 0, 0, true);
    if (_entries != entries) return;
  }
  float end = state->clip.loop ? target : std::min(target, length);
  FireEvents(*state, _time, end, false);
  // After a callback's Play the clock belongs to the newly entered state and must not be
  // overwritten.
  if (_entries == entries) _time = end;
}

// The end is checked before the trigger is looked up, so a transition still waiting for its clip
// to finish does not use the trigger up. A set trigger holds whatever t.value is; otherwise the
// name is read as a boolean, false when it was never set.
bool Animator::ConditionHolds(const AnimatorTransition& t, bool ended) {
  if (t.onEnd && !ended) return false;
  if (t.parameter.empty()) return t.onEnd;
  auto trigger = std::find(_triggers.begin(), _triggers.end(), t.parameter);
  if (trigger != _triggers.end()) {
    _triggers.erase(trigger);
    return true;
  }
  return GetBool(t.parameter) == t.value;
}

void Animator::TakeTransition() {
  const State& current = _states[_current];
  // Advance stops a non-looping clip exactly at its length, so this stays true until another state
  // is entered. A clip of length 0 has ended at once.
  bool ended = !current.clip.loop && _time >= current.clip.length;
  for (const AnimatorTransition& t : _transitions) {
    // Skipped before ConditionHolds runs, because that call may consume a trigger. Among the rest,
    // the transition added first wins.
    if ((!t.from.empty() && t.from != current.name) || t.to == current.name) continue;
    if (ConditionHolds(t, ended)) {
      Play(t.to);
      return;
    }
  }
}

void Animator::Update(float dt) {
  if (_current < 0) return;
  // A negative speed counts as 0: the clock stands still, but transitions are still tried.
  Advance(dt * std::max(speed, 0.0f));
  TakeTransition();
  ApplyPose();
}

void Animator::ApplyPose() {
  const State& state = _states[_current];
  AnimationPose pose;
  if (state.clip.motion) {
    float length = state.clip.length;
    // A clip without length shows its final pose, t = 1.
    float t = length > 0 ? _time / length : 1;
    pose = state.clip.motion(state.clip.loop ? t : std::min(t, 1.0f));
  }
  SetPose(pose);
}

// Takes off the old offset before adding the new one, so movement by other code is kept. At y = 5
// with an offset of 2 applied, a new offset of 3 gives 6.
void Animator::SetPose(const AnimationPose& pose) {
  SceneObject& o = Object();
  o.SetLocalPosition(o.LocalPosition() - _applied.position + pose.position);
  o.SetLocalRotation(o.LocalRotation() - _applied.rotation + pose.rotation);
  Vec3 s = o.LocalScale();
  o.SetLocalScale({Unscale(s.x, _applied.scale.x) * pose.scale.x, Unscale(s.y, _applied.scale.y) * pose.scale.y,
                   Unscale(s.z, _applied.scale.z) * pose.scale.z});
  _applied = pose;
}

// Hands the object back at its rest pose; the next update puts the motion on again.
void Animator::OnDisable() { SetPose({}); }

}  // namespace engine
