/*
 * Holds a switch and a level for each kind and works out the volume from the pair, so switching
 * off loses no level. Sliders write both through Slide, and followers recompute from both
 * whichever one changed.
 */
#include "audio/SoundSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace Zelmo::Audio {

engine::Prefab SoundSettings::MakePrefab() {
  return {"SoundSettings", [](engine::SceneObject& o) { o.AddComponent<SoundSettings>(); }};
}

// The finite check comes first because std::clamp would let NaN through.
float SoundSettings::ClampLevel(float level) { return std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 1.0f; }

SoundSettings::SoundSettings() {
  // Subscribed first, so whoever follows the switch already hears the level it brought back.
  for (SoundKind kind : kKinds)
    IsOn(kind).Subscribe([this, kind](const bool& on) {
      if (on && Level(kind).Value() < kAudibleLevel) Level(kind).Next(1);
    });
}

void SoundSettings::SetLevel(SoundKind kind, float level) { Level(kind).Next(ClampLevel(level)); }

float SoundSettings::Volume(SoundKind kind) const { return IsOn(kind).Value() ? Level(kind).Value() : 0.0f; }

void SoundSettings::Slide(SoundKind kind, float level) {
  level = ClampLevel(level);
  const bool audible = level >= kAudibleLevel;
  // Level before switch: over a stored 0.05, switching on first would jump to 1 before a slide to
  // 0.5 landed.
  if (audible) Level(kind).Next(level);
  if (IsOn(kind).Value() != audible) IsOn(kind).Next(audible);
}

void SoundSettings::FollowVolume(SoundKind kind, std::function<void(float)> onVolume,
                                 Generic::ZSubscriptions& subscriptions) {
  auto follow = [this, kind, onVolume = std::move(onVolume)](const auto&) { onVolume(Volume(kind)); };
  subscriptions += IsOn(kind).Subscribe(follow);
  subscriptions += Level(kind).Subscribe(follow);
}

}  // namespace Zelmo::Audio
