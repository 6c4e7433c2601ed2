/*
 * Uses the object's active flag as the voice's busy state: PlaySound sets it, ResetSound clears
 * it. In between, UpdateSound must be called each frame to run the delay, start further loops and
 * notice the end.
 */
#include "audio/ZSound.h"

#include "core/Assert.h"
#include "engine/AudioSource.h"
#include "engine/SceneObject.h"

namespace Zelmo::Audio {

engine::Prefab ZSound::MakePrefab(std::string name) {
  return {std::move(name), [](engine::SceneObject& o) {
            o.AddComponent<engine::AudioSource>();
            o.AddComponent<ZSound>();
          }};
}

bool ZSound::IsPlaying() const { return Object().ActiveSelf(); }

std::string ZSound::AudioName() const {
  return _audioSource && _audioSource->clip ? _audioSource->clip->Name() : std::string();
}

float ZSound::Volume() const { return _audioSource ? _audioSource->Volume() : 0.0f; }

void ZSound::SetVolume(float volume) {
  _volume = volume;
  if (_audioSource) _audioSource->SetVolume(volume);
}

void ZSound::InitSound() {
  _audioSource = Object().GetComponent<engine::AudioSource>();
  Assert::Null(_audioSource, &Object(), "ZSound needs an AudioSource on its object");
  Object().SetActive(false);
}

void ZSound::PlaySound(ClipPtr clip, std::optional<PlayOptions> options, std::function<void()> onStopCallback) {
  if (!_audioSource) return;
  Object().SetActive(true);
  _audioSource->clip = std::move(clip);
  if (options) {
    _loopCount = options->loopCount;
    _timerDelay.emplace(options->startDelay);
  } else {
    StartClip();
  }
  _onStop = std::move(onStopCallback);
}

void ZSound::StartClip() {
  // ResetSound leaves the source at 0, so the level kept in _volume is restored before each start.
  _audioSource->SetVolume(_volume);
  _audioSource->Play();
}

void ZSound::UpdateSound(float dt) {
  if (!_audioSource) return;
  if (_timerDelay) {
    if (_timerDelay->UpdateTimer(dt)) return;
    _timerDelay.reset();
  }
  if (_audioSource->IsPlaying()) return;
  // With loopCount 2 the clip starts at counts 2 and 1, and the voice finishes at 0. A negative
  // count is never lowered, so it loops until reset.
  if (_loopCount == 0) {
    // Emptied before the call so the callback cannot run twice. The voice is still active
    // meanwhile, so a search for a free voice passes over it.
    auto onStop = std::exchange(_onStop, {});
    if (onStop) onStop();
    ResetSound();
  } else {
    if (_loopCount > 0) --_loopCount;
    StartClip();
  }
}

// Drops the stop callback without running it. OnDeactivated comes last, when the voice already
// reads as free.
void ZSound::ResetSound() {
  if (_audioSource) {
    _audioSource->SetVolume(0);
    _audioSource->Stop();
    _audioSource->clip = nullptr;
  }
  _loopCount = 0;
  _onStop = {};
  _timerDelay.reset();
  Object().SetActive(false);
  if (OnDeactivated) OnDeactivated();
}

}  // namespace Zelmo::Audio
