/*
 * Drives one main voice and a list of overlapping one-shots on the world's audio output. Play
 * replaces the main voice, while PlayOneShot adds a voice beside it. Volume, mute, pause and stop
 * are applied through EachVoice. Disabling or destroying the component stops its sounds.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

AudioOutput& AudioSource::Output() const { return GetWorld().GetAudio(); }

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  EachVoice([&](VoiceId voice, float scale) { Output().SetVolume(voice, Effective(scale)); });
}

void AudioSource::Play() {
  if (!clip) return;
  if (!IsActiveAndEnabled()) {
    LogWarning("AudioSource on '" + Object().Name() + "' is disabled; '" + clip->Name() + "' not played");
    return;
  }
  // Without this the old sound would play on with no handle left to stop it.
  if (_voice != kNoVoice) Output().Stop(_voice);
  _paused = false;
  // Holds the clip being played, since the public clip may be changed while its voice still
  // sounds.
  _voiceClip = clip;
  _voice = Output().Play(*clip, Effective(), loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || !IsActiveAndEnabled()) return;
  // Ended one-shots are cleared out here, so the list does not grow with each sound played.
  ForgetEndedOneShots();
  VoiceId voice = Output().Play(*oneShot, Effective(volumeScale), false);
  if (voice == kNoVoice) return;
  // A one-shot started while the source is paused waits with the others until UnPause.
  if (_paused) Output().SetPaused(voice, true);
  _oneShots.push_back({voice, volumeScale, oneShot});
}

void AudioSource::ForgetEndedOneShots() {
  std::erase_if(_oneShots, [&](const OneShot& shot) { return !Output().IsPlaying(shot.voice); });
}

void AudioSource::Stop() {
  EachVoice([&](VoiceId voice, float) { Output().Stop(voice); });
  _voice = kNoVoice;
  _voiceClip.reset();
  _oneShots.clear();
  _paused = false;
}

void AudioSource::Pause() { SetPausedAll(true); }

void AudioSource::UnPause() { SetPausedAll(false); }

void AudioSource::SetPausedAll(bool paused) {
  _paused = paused;
  EachVoice([&](VoiceId voice, float) { Output().SetPaused(voice, paused); });
}

// Tells of the main voice only: one-shots do not count, and a paused source reports false although
// the output still counts its voice.
bool AudioSource::IsPlaying() const { return !_paused && _voice != kNoVoice && Output().IsPlaying(_voice); }

void AudioSource::OnEnable() {
  // Runs at each enabling, so the clip starts again from the beginning after a disable.
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
