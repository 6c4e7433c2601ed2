/*
 * Plays a scene's effects by name on one audio source, loading each clip on first use and keeping
 * it for later calls. InitSceneController has to run before Play, which refuses every name until
 * the sound settings are there. The source's own volume is kept apart from the effects' level:
 * fades move the first, each shot carries the second.
 */
#include "audio/KuvSceneSfxManager.h"

#include "audio/SoundSettings.h"
#include "core/Print.h"
#include "core/Require.h"
#include "core/ZEngine.h"
#include "engine/AudioSource.h"
#include "engine/World.h"

namespace Kuv {

void KuvSceneSfxManager::InitSceneController(Zelmo::Core::ISceneStarter& starter) {
  Zelmo::Require::Present(audioSource, "KuvSceneSfxManager on " + Object().Name() + ": set its audioSource");
  _sound = starter.Engine() ? starter.Engine()->RequireSystem<Zelmo::Audio::SoundSettings>() : nullptr;
  // Taken from the switch alone: with effects on at level 0.5 this is still 1, as Play passes the
  // 0.5 itself.
  _initVolume = _sound && _sound->IsOn(Zelmo::Audio::SoundKind::Effects).Value() ? 1.0f : 0.0f;
}

bool KuvSceneSfxManager::Play(const std::string& name) {
  if (!_sound || !_sound->IsOn(Zelmo::Audio::SoundKind::Effects).Value() || name.empty() || !audioSource) return false;
  auto it = _clips.find(name);
  if (it == _clips.end()) {
    Zelmo::Audio::ClipPtr clip = Zelmo::Audio::LoadClip(GetWorld(), resourcePath, name);
    // A failed load is not kept, so the next Play of that name tries again.
    if (!clip) {
      Zelmo::Print::Warn("cant find audio with name: " + name);
      return false;
    }
    it = _clips.emplace(name, std::move(clip)).first;
  }
  // The effects' volume scales each shot, so a slider moved mid-scene applies to the next one.
  audioSource->PlayOneShot(it->second, _sound->Volume(Zelmo::Audio::SoundKind::Effects));
  return true;
}

void KuvSceneSfxManager::Stop() {
  if (audioSource) audioSource->Stop();
}

float KuvSceneSfxManager::Volume() const { return audioSource ? audioSource->Volume() : 0.0f; }

void KuvSceneSfxManager::SetVolume(float volume) {
  if (audioSource) audioSource->SetVolume(volume);
}

void KuvSceneSfxManager::ResetVolume() { SetVolume(_initVolume); }

void KuvSceneSfxManager::FadeOut(float duration, std::function<void()> onDone) {
  // A fade already running is replaced, and its onDone never runs.
  _twFade = std::make_unique<Zelmo::Tween::InterpolationFloat>(_initVolume, 0.0f, duration);
  _twFade->OnLerp = [this](float v) { SetVolume(v); };
  _twFade->OnDone = [this, onDone = std::move(onDone)] {
    _twFade.reset();
    Stop();
    if (onDone) onDone();
  };
}

void KuvSceneSfxManager::Update(float dt) {
  if (_twFade) _twFade->Run(dt);
}

}  // namespace Kuv
