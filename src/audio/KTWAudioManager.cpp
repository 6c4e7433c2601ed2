#include "audio/KTWAudioManager.h"

#include "core/Assert.h"
#include "core/Require.h"
#include "core/ZEngine.h"
#include "engine/AudioSource.h"
#include "engine/World.h"

namespace Kuv::Cook::IceCream {

void KTWAudioManager::StartSystem(Zelmo::Core::ZEngine& gameEngine) {
  _settings = gameEngine.RequireSystem<ISettingsProvider>();
  if (!_settings) return;
  StartMusic();
  _subscriptions += _settings->IsBgmOn().Subscribe([this](const bool& on) {
    _bgmVolume = on ? 1.0f : 0.0f;
    FadeBgm(on);
  });
  _subscriptions += _settings->IsSfxOn().Subscribe([this](const bool& on) { SetSfxVolume(on ? 1.0f : 0.0f); });
}

void KTWAudioManager::StartMusic() {
  _bgmVolume = _settings->IsBgmOn().Value() ? 1.0f : 0.0f;
  Zelmo::Audio::ClipPtr clip = Zelmo::Audio::LoadClip(GetWorld(), bgmPath, defaultBgm);
  Zelmo::Assert::Null(clip, &Object(), "KTWAudioManager: no music at " + Zelmo::Audio::JoinPath(bgmPath, defaultBgm));
  Zelmo::Require::Present(bgmAudioSource, "KTWAudioManager on " + Object().Name() + ": set its bgmAudioSource");
  if (!bgmAudioSource) return;
  bgmAudioSource->clip = clip;
  bgmAudioSource->SetVolume(_bgmVolume);
  bgmAudioSource->loop = true;
  if (_bgmVolume > 0) FadeBgm(true);
}

void KTWAudioManager::UpdateSystem(float dt) {
  if (_twBgm) _twBgm->Run(dt);
}

void KTWAudioManager::FadeBgm(bool on, std::function<void()> onDone) {
  if (!bgmAudioSource) return;
  float from = on ? 0.0f : 1.0f;
  float to = on ? 1.0f : 0.0f;
  // Start at the fade's first value, so the restarted track never opens at full volume.
  bgmAudioSource->SetVolume(from);
  if (on) bgmAudioSource->Play();
  _twBgm = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, durationFade);
  _twBgm->OnLerp = [this, from, to](float t) { bgmAudioSource->SetVolume(from + (to - from) * t); };
  _twBgm->OnDone = [this, on, onDone = std::move(onDone)] {
    _twBgm.reset();
    if (!on) bgmAudioSource->Stop();
    if (onDone) onDone();
  };
}

void KTWAudioManager::SetBgmVolume(float volume) {
  _bgmVolume = volume;
  FadeBgm(volume > 0);
}

void KTWAudioManager::SetSfxVolume(float volume) {
  _sfxVolume = volume;
  if (sfxAudioSource) sfxAudioSource->SetVolume(volume);
}

bool KTWAudioManager::Play(const std::string& name) {
  if (!_settings || !_settings->IsSfxOn().Value() || name.empty()) return false;
  auto it = _clips.find(name);
  if (it == _clips.end()) it = _clips.emplace(name, Zelmo::Audio::LoadClip(GetWorld(), sfxPath, name)).first;
  if (it->second && sfxAudioSource) sfxAudioSource->PlayOneShot(it->second);
  return false;
}

}  // namespace Kuv::Cook::IceCream
