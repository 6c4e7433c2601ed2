#include <algorithm>

#include "engine/AudioClip.h"
#include "engine/AudioOutput.h"

namespace engine {

VoiceId NullAudioOutput::Play(const AudioClip& clip, float volume, bool loop) {
  _history.push_back({clip.Name(), volume, loop});
  VoiceId voice = static_cast<VoiceId>(_history.size());
  if (loop) _looping.push_back(voice);
  return voice;
}

void NullAudioOutput::Stop(VoiceId voice) { std::erase(_looping, voice); }

bool NullAudioOutput::IsPlaying(VoiceId voice) const {
  return std::find(_looping.begin(), _looping.end(), voice) != _looping.end();
}

}  // namespace engine
