#pragma once
// The player's sound in one place: for each kind of sound a switch and a level, and the volume the
// kind plays at. A system on the engine object. The audio systems read it and follow its changes;
// every screen that changes sound writes into it; the game's stored settings feed it in their
// StartSystem and keep what changes, so list them before the audio systems.
//
//   sound.IsOn(SoundKind::Music).Next(false);     // the music fades out
//   sound.Slide(SoundKind::Effects, 0.5f);        // a slider: effects on, at half
//   float v = sound.Volume(SoundKind::Voice);     // what the voice plays at now
#include <array>
#include <cstddef>
#include <functional>

#include "core/ISystem.h"
#include "core/ZEvent.h"
#include "core/ZObservable.h"
#include "engine/Component.h"
#include "engine/Prefab.h"

namespace Zelmo::Audio {

enum class SoundKind { Music, Effects, Voice };

class SoundSettings : public engine::Component, public virtual Core::ISystem {
 public:
  static constexpr SoundKind kKinds[] = {SoundKind::Music, SoundKind::Effects, SoundKind::Voice};
  // Below this a level counts as off: a slider taken near its left end switches its kind off (a
  // small finger seldom lands on the very end), and a switch turned on over it brings back full.
  static constexpr float kAudibleLevel = 0.1f;

  static engine::Prefab MakePrefab();
  // A level held within 0..1; what is not a number reads as full.
  static float ClampLevel(float level);

  // Every kind starts on, at full.
  SoundSettings();

  // The kind's switch; anyone may turn it. Turned on over a level below kAudibleLevel, the level
  // goes to 1 before any other subscriber hears of the switch.
  Generic::ZObservable<bool>& IsOn(SoundKind kind) { return _on[Index(kind)]; }
  const Generic::ZObservable<bool>& IsOn(SoundKind kind) const { return _on[Index(kind)]; }
  // The kind's level, 0..1, heard while its switch is on. Subscribe here; write through SetLevel.
  Generic::ZObservable<float>& Level(SoundKind kind) { return _level[Index(kind)]; }
  const Generic::ZObservable<float>& Level(SoundKind kind) const { return _level[Index(kind)]; }
  void SetLevel(SoundKind kind, float level);

  // What the kind plays at: its level while its switch is on, else 0. Also what a slider shows.
  float Volume(SoundKind kind) const;
  // A volume slider moved to level: an audible level is taken and switches the kind on; below
  // that the kind switches off and keeps the level it had, for its switch to bring back.
  void Slide(SoundKind kind, float level);
  // Calls onVolume with Volume(kind) after each change of the kind's switch or level (not now).
  void FollowVolume(SoundKind kind, std::function<void(float)> onVolume, Generic::ZSubscriptions& subscriptions);

 private:
  static std::size_t Index(SoundKind kind) { return static_cast<std::size_t>(kind); }

  std::array<Generic::ZObservable<bool>, 3> _on{Generic::ZObservable<bool>(true), Generic::ZObservable<bool>(true),
                                                Generic::ZObservable<bool>(true)};
  std::array<Generic::ZObservable<float>, 3> _level{Generic::ZObservable<float>(1), Generic::ZObservable<float>(1),
                                                    Generic::ZObservable<float>(1)};
};

}  // namespace Zelmo::Audio
