#include "audio/KTWAudioManager.h"

#include "audio/SoundSettings.h"
#include "core/Assert.h"
#include "core/Require.h"
#include "core/ZEngine.h"
#include "engine/AudioSource.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace Kuv::Cook::IceCream {

using Zelmo::Audio::SoundKind;

void KTWAudioManager::StartSystem(Zelmo::Core::ZEngine& gameEngine) {
  _sound = gameEngine.RequireSystem<Zelmo::Audio::SoundSettings>();
  if (!_sound) return;
  StartMusic();
  SetSfxVolume(_sound->Volume(SoundKind::Effects));
  FollowSound();
  // A line spoken over one scene means nothing in the next.
  _subscriptions += gameEngine.OnChangeScene.Add([this](const auto&) { Hush(_saying); });
}

float KTWAudioManager::VoiceVolume() const { return _sound ? _sound->Volume(SoundKind::Voice) : 0.0f; }

void KTWAudioManager::FollowSound() {
  _subscriptions += _sound->IsOn(SoundKind::Music).Subscribe([this](const bool& on) {
    _bgmVolume = _sound->Volume(SoundKind::Music);
    FadeBgm(on);
  });
  // A level change while the music plays applies at once; a fade under way reaches the new level.
  _subscriptions += _sound->Level(SoundKind::Music).Subscribe([this](const float&) {
    _bgmVolume = _sound->Volume(SoundKind::Music);
    if (!_twBgm && bgmAudioSource) bgmAudioSource->SetVolume(_bgmVolume);
  });
  _sound->FollowVolume(
      SoundKind::Effects, [this](float volume) { SetSfxVolume(volume); }, _subscriptions);
  _sound->FollowVolume(
      SoundKind::Voice,
      [this](float volume) {
        if (voiceAudioSource) voiceAudioSource->SetVolume(volume);
        if (volume <= 0) Hush(_saying);
      },
      _subscriptions);
}

void KTWAudioManager::StartMusic() {
  _bgmVolume = _sound->Volume(SoundKind::Music);
  Zelmo::Audio::ClipPtr clip = Zelmo::Audio::LoadClip(GetWorld(), bgmPath, defaultBgm);
  Zelmo::Assert::Null(clip, &Object(),
                      "KTWAudioManager: no music at " + std::string(Zelmo::Audio::JoinPath(bgmPath, defaultBgm)));
  Zelmo::Require::Present(bgmAudioSource, "KTWAudioManager on " + Object().Name() + ": set its bgmAudioSource");
  if (!bgmAudioSource) return;
  bgmAudioSource->clip = clip;
  bgmAudioSource->SetVolume(_bgmVolume);
  bgmAudioSource->loop = true;
  if (_bgmVolume > 0) FadeBgm(true);
}

void KTWAudioManager::UpdateSystem(float dt) {
  if (_twBgm) _twBgm->Run(dt);
  AdvanceVoice();
}

void KTWAudioManager::FadeBgm(bool on, std::function<void()> onDone) {
  if (!bgmAudioSource) return;
  // A fade out leaves from the music's level, also once its switch has gone off.
  float level = _sound->Level(SoundKind::Music).Value();
  float from = on ? 0.0f : level;
  float to = on ? level : 0.0f;
  // Start at the fade's first value, so the restarted track never opens at full volume.
  bgmAudioSource->SetVolume(from);
  if (on) bgmAudioSource->Play();
  _twBgm = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, durationFade);
  _twBgm->OnLerp = [this, from, to, on](float t) {
    // A fade in heads for the level of the moment, so a slider moved mid-fade is followed.
    float target = on ? _bgmVolume : to;
    bgmAudioSource->SetVolume(from + (target - from) * t);
  };
  _twBgm->OnDone = [this, on, onDone = std::move(onDone)] {
    _twBgm.reset();
    if (!on) bgmAudioSource->Stop();
    if (onDone) onDone();
  };
}

int KTWAudioManager::Say(const std::vector<std::string>& clips) {
  Hush(_saying);
  if (!voiceAudioSource || VoiceVolume() <= 0) return 0;
  for (const std::string& name : clips) {
    const std::string path = Zelmo::Audio::JoinPath(voicePath, name);
    auto it = _clips.find(path);
    // A line with no recording (a level the voice generator never saw) is simply not said; its
    // absence is not remembered, as in a browser the recording may still be on its way.
    if (it == _clips.end()) {
      if (!GetWorld().GetResources().Resolve(path, {"wav", "ogg"})) continue;
      it = _clips.emplace(path, Zelmo::Audio::LoadClip(GetWorld(), voicePath, name)).first;
    }
    if (it->second) _voiceQueue.push_back(it->second);
  }
  if (_voiceQueue.empty()) return 0;
  _saying = ++_lastTicket;
  voiceAudioSource->SetVolume(VoiceVolume());
  AdvanceVoice();
  return _saying;
}

void KTWAudioManager::Hush(int ticket) {
  if (ticket == 0 || ticket != _saying) return;
  _saying = 0;
  _voiceQueue.clear();
  if (voiceAudioSource) voiceAudioSource->Stop();
}

void KTWAudioManager::AdvanceVoice() {
  // While a clip is still sounding there is nothing to do; the next one waits its turn.
  if (_saying == 0 || !voiceAudioSource || voiceAudioSource->IsPlaying()) return;
  if (_voiceQueue.empty()) {
    // The ticket ends only after the last clip has finished, not when it leaves the queue.
    _saying = 0;
    return;
  }
  // Moves only the queue's own pointer; the cache keeps the clip for the next time.
  voiceAudioSource->clip = std::move(_voiceQueue.front());
  _voiceQueue.pop_front();
  voiceAudioSource->loop = false;
  voiceAudioSource->Play();
}

void KTWAudioManager::SetSfxVolume(float volume) {
  // Applies to the whole effects source, not to a single sound.
  _sfxVolume = volume;
  if (sfxAudioSource) sfxAudioSource->SetVolume(volume);
}

bool KTWAudioManager::Play(const std::string& name) {
  if (!_sound || !_sound->IsOn(SoundKind::Effects).Value() || name.empty()) return false;
  auto it = _clips.find(name);
  if (it == _clips.end()) it = _clips.emplace(name, Zelmo::Audio::LoadClip(GetWorld(), sfxPath, name)).first;
  if (it->second && sfxAudioSource) sfxAudioSource->PlayOneShot(it->second);
  return false;
}

}  // namespace Kuv::Cook::IceCream
