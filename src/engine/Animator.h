#pragma once
// A small animation state machine: named states, each playing one clip of procedural motion (an
// offset of the object's local position, rotation and scale around where it already is), with
// boolean and trigger parameters that drive transitions, clip events, and a playback speed.
//
//   animator->AddState({"Idle", 1.2f, true, BobMotion(0.05f)});
//   animator->AddState({"RaiseHands", 0.6f, false, HopMotion(0.3f)});
//   animator->AddTransition({"RaiseHands", "Idle", "", false, true});   // back to Idle when done
//   animator->Play("RaiseHands");
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Offsets from the rest pose: position and rotation add, scale multiplies.
struct AnimationPose {
  Vec3 position{};
  float rotation = 0;  // degrees
  Vec3 scale{1, 1, 1};
};

// The pose at a normalised time 0..1 of the clip.
using AnimationMotion = std::function<AnimationPose(float normalizedTime)>;

// A gentle up-and-down bob of height units, one cycle per clip, starting and ending at rest.
AnimationMotion BobMotion(float height);
// A hop of height units with a squash before and after, starting and ending at rest.
AnimationMotion HopMotion(float height);

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  AnimationMotion motion;  // none: the clip only keeps time (and fires its events)
};

struct AnimationClipInfo {
  std::string name;
  float length;
};

// Moves from a state (empty: any state) to another when its condition holds: the boolean
// parameter equals value, or the trigger is set (and is consumed), or, with parameter empty and
// onEnd, when a non-looping clip has played to its end.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::string parameter;
  bool value = true;
  bool onEnd = false;
};

class Animator : public Component {
 public:
  float speed = 1;  // playback rate; 0 holds the pose

  // Adds a state named after its clip (or stateName). The first state is played at Start unless
  // Play was called before.
  void AddState(AnimationClip clip, std::string stateName = {});
  void AddTransition(AnimatorTransition transition);

  // Enters the state from the beginning of its clip (also when it is already playing). An unknown
  // state is logged and playback stays where it is.
  void Play(std::string_view stateName);
  // The state playing, or empty before the first.
  const std::string& CurrentState() const;
  // Seconds into the current clip.
  float Time() const { return _time; }

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  std::vector<AnimationClipInfo> Clips() const;
  // Calls callback(argument) each time playback of the clip reaches time (seconds): events at 0
  // fire when the clip starts (and each time a loop wraps), events at the length when it ends.
  // Returns false for an unknown clip. Add events while setting up, not from an event's callback.
  bool AddClipEvent(std::string_view clipName, float time, std::function<void(const std::string&)> callback,
                    std::string argument = {});

  void Start() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  struct ClipEvent {
    float time;
    std::function<void(const std::string&)> callback;
    std::string argument;
  };
  struct State {
    std::string name;
    AnimationClip clip;
    std::vector<ClipEvent> events;
  };
  State* FindState(std::string_view name);
  void Enter(State& state);
  // Fires the events with from < time <= to (from inclusive when includeFrom).
  void FireEvents(State& state, float from, float to, bool includeFrom);
  void Advance(float seconds);
  void TakeTransition();
  bool ConditionHolds(const AnimatorTransition& t, bool ended);
  void ApplyPose();
  // Replaces the offset now on the object with pose.
  void SetPose(const AnimationPose& pose);

  std::vector<State> _states;  // addresses change as states are added: refer by index
  std::vector<AnimatorTransition> _transitions;
  std::vector<std::pair<std::string, bool>> _bools;
  std::vector<std::string> _triggers;
  int _current = -1;
  float _time = 0;
  long _entries = 0;       // counts Enter calls, so event loops notice a callback's Play
  AnimationPose _applied;  // the offset now on the object
};

}  // namespace engine
