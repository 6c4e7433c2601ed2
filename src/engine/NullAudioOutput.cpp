/*
 * Keeps a list of voices and counts down their remaining seconds without making a sound. Play adds
 * a voice, Update takes the elapsed time off and drops those that have run out. An id no longer in
 * the list counts as stopped: setters ignore it and Volume gives 0.
 */
#include <algorithm>

#include "engine/AudioClip.h"
#include "engine/AudioOutput.h"

namespace engine {

VoiceId NullAudioOutput::Play(const AudioClip& clip, float volume, bool loop) {
  if (_keepHistory) _history.push_back({clip.Name(), volume, loop});
  VoiceId voice = ++_lastVoice;
  // A clip of zero length that does not loop still gets an id, but IsPlaying is false for it at
  // once.
  if (loop || clip.Length() > 0) _voices.push_back({voice, clip.Length(), loop, false, volume});
  return voice;
}

// The pointer holds only until _voices next changes.
NullAudioOutput::Voice* NullAudioOutput::Find(VoiceId voice) {
  auto it = std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.id == voice; });
  return it == _voices.end() ? nullptr : &*it;
}

const NullAudioOutput::Voice* NullAudioOutput::Find(VoiceId voice) const {
  return const_cast<NullAudioOutput*>(this)->Find(voice);
}

void NullAudioOutput::Stop(VoiceId voice) {
  std::erase_if(_voices, [&](const Voice& v) { return v.id == voice; });
}

void NullAudioOutput::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Find(voice)) v->volume = volume;
}

void NullAudioOutput::SetPaused(VoiceId voice, bool paused) {
  if (Voice* v = Find(voice)) v->paused = paused;
}

bool NullAudioOutput::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

float NullAudioOutput::Volume(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->volume : 0.0f;
}

void NullAudioOutput::Update(float realDt) {
  for (Voice& v : _voices)
    if (!v.loop && !v.paused) v.remaining -= realDt;
  // A clip of 1 second is dropped after two updates of 0.5; a paused one keeps its remaining time
  // and stays.
  std::erase_if(_voices, [](const Voice& v) { return !v.loop && v.remaining <= 0; });
}

}  // namespace engine
