/*
 * Hands sounds to a pool of voices built in InitAudioManager. _sounds owns the order in which free
 * voices are picked, while _playing keeps the busy ones in starting order. A voice enters _playing
 * in PlaySound and leaves through its OnDeactivated callback, whether it ended by itself in
 * UpdateAudio or was reset by a stop method.
 */
#include "audio/ZSfxManager.h"

#include <algorithm>

#include "core/Assert.h"
#include "core/Print.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Zelmo::Audio {

void ZSfxManager::InitAudioManager() {
  if (isPreLoad) _clips = LoadFolder(GetWorld(), path);
  Assert::Null(soundTemplate.has_value(), &Object(), "ZSfxManager needs a soundTemplate (ZSound::MakePrefab())");
  if (soundTemplate) {
    for (int i = 0; i < sfxChannel; ++i) {
      engine::SceneObject* copy = GetWorld().Instantiate(*soundTemplate, &Object());
      copy->SetName("");
      auto* sound = copy->GetComponent<ZSound>();
      Assert::Null(sound, copy, "the ZSfxManager's soundTemplate has no ZSound");
      if (!sound) continue;
      sound->InitSound();
      // ResetSound raises this, so code that resets voices need not touch _playing, but must not
      // iterate over it directly while doing so.
      sound->OnDeactivated = [this, sound] { std::erase(_playing, sound); };
      _sounds.push_back(sound);
    }
  }
  // Runs after the pool is built so that every voice receives the level.
  SetVolume(1);
}

void ZSfxManager::SetVolume(float volume) {
  _volume = volume;
  for (ZSound* sound : _sounds) sound->SetVolume(volume);
}

void ZSfxManager::UpdateAudio(float dt) {
  // A voice that ends leaves _playing while being updated: walk a copy.
  auto playing = _playing;
  for (ZSound* sound : playing) sound->UpdateSound(dt);
}

ClipPtr ZSfxManager::GetClip(const std::string& name) {
  auto it = _clips.find(name);
  // A failed load is stored as a null clip, so a missing name is looked up on disk only once.
  if (it == _clips.end()) it = _clips.emplace(name, LoadClip(GetWorld(), path, name)).first;
  return it->second;
}

ZSound* ZSfxManager::FreeVoice() const {
  auto it = std::find_if(_sounds.begin(), _sounds.end(), [](ZSound* s) { return !s->IsPlaying(); });
  return it == _sounds.end() ? nullptr : *it;
}

void ZSfxManager::PlaySound(const std::string& name, std::optional<ZSound::PlayOptions> options,
                            std::function<void()> onStopCallback) {
  if (name.empty()) return;
  ClipPtr clip = GetClip(name);
  if (!clip) {
    Print::Warn("sfx: " + name + " not found");
    return;
  }
  ZSound* voice = FreeVoice();
  if (!voice) return;
  voice->PlaySound(clip, options, std::move(onStopCallback));
  // The check keeps a voice from being listed twice, which would upset the oldest-first order.
  if (std::find(_playing.begin(), _playing.end(), voice) == _playing.end()) _playing.push_back(voice);
}

void ZSfxManager::PlaySound(const std::string& name, bool shouldRecycle, std::function<void()> onStopCallback) {
  if (shouldRecycle) ReleaseCurrentPlaying(name);
  // Passing std::nullopt selects the overload with options, so the sound plays once without delay.
  PlaySound(name, std::nullopt, std::move(onStopCallback));
}

void ZSfxManager::PlayRecycleSound(const std::string& name) {
  ReleaseCurrentPlaying(name);
  PlaySound(name);
}

// Does nothing while a voice is free: with 16 voices and 3 busy, no sound is cut. PlayAfterStop
// resets one even then.
void ZSfxManager::ReleaseCurrentPlaying(const std::string& name) {
  if (!FreeVoice()) ResetNamedOrOldest(name);
}

void ZSfxManager::PlayAfterStop(const std::string& name) {
  ResetNamedOrOldest(name);
  PlaySound(name);
}

void ZSfxManager::StopCurrentPlaying(const std::string& name) { ResetNamedOrOldest(name); }

void ZSfxManager::ResetNamedOrOldest(const std::string& name) {
  ZSound* voice = GetPlayingSound(name);
  // _playing is in starting order, so its front is the oldest sound.
  if (!voice && !_playing.empty()) voice = _playing.front();
  if (voice) voice->ResetSound();
}

void ZSfxManager::PlaySoundIfNotPlaying(const std::string& name) {
  if (!IsSoundPlaying(name)) PlaySound(name);
}

void ZSfxManager::StopAllAudio() {
  for (ZSound* sound : _sounds) sound->ResetSound();
}

// Resets every voice with this clip, where StopCurrentPlaying resets one and may fall back to a
// different sound.
void ZSfxManager::StopAudioByName(const std::string& name) {
  for (ZSound* sound : _sounds)
    if (sound->AudioName() == name) sound->ResetSound();
}

ZSound* ZSfxManager::GetPlayingSound(const std::string& name) const {
  auto it = std::find_if(_playing.begin(), _playing.end(), [&](ZSound* s) { return s->AudioName() == name; });
  return it == _playing.end() ? nullptr : *it;
}

}  // namespace Zelmo::Audio
