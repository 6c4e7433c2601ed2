/*
 * Picks where the game's sound goes and, outside a browser, plays it on a fixed set of mixer
 * channels. A headless run or a device that fails to open gets a silent output, so callers have an
 * output either way. Starting a sound raises its channel's generation and packs both into the
 * voice id; later calls unpack the id and do nothing once the channel has moved on to another
 * sound. Muting acts on the mixer's master volume, apart from any one output object.
 */
#include "engine/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/web/WebAudioOutput.h"

// In a browser the page's Web Audio plays instead of the mixer, which is left out of the page.
#if !defined(__EMSCRIPTEN__)
#include <SDL_mixer.h>
#endif

namespace engine {
namespace {

#if defined(__EMSCRIPTEN__)
using DeviceOutput = WebAudioOutput;
std::string DeviceName() { return "the page's Web Audio"; }
#else
using DeviceOutput = SdlAudioOutput;
std::string DeviceName() { return std::string("the '") + SDL_GetCurrentAudioDriver() + "' driver"; }
#endif

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput(bool headless, bool keepHistory) {
  if (headless) {
    LogInfo("audio: headless, running silent");
    return std::make_unique<NullAudioOutput>(keepHistory);
  }
  std::string whyNot;
  if (auto device = DeviceOutput::Open(&whyNot)) {
    LogInfo("audio: playing through " + DeviceName());
    return device;
  }
  LogWarning("audio: no audio device (" + whyNot + "); the game runs silent");
  return std::make_unique<NullAudioOutput>(keepHistory);
}

void MuteAudioOutput(bool muted) { DeviceOutput::SetMuted(muted); }

#if !defined(__EMSCRIPTEN__)
namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;

// Voice ids pack the channel and its generation; kNoVoice (-1) never comes out of this.
VoiceId MakeVoice(int channel, int generation) { return generation * SdlAudioOutput::kChannels + channel; }

// Clamps, then rounds to the nearest mixer step: 0.7 gives 89.6 + 0.5, cut to 90 of 128.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string* whyNot) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (whyNot) *whyNot = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
    if (whyNot) *whyNot = Mix_GetError();
    // Gives back the audio subsystem started above, since no object exists whose destructor would
    // do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput());
}

SdlAudioOutput::SdlAudioOutput() : _generation(kChannels, 0) {}

SdlAudioOutput::~SdlAudioOutput() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlAudioOutput::Play(const AudioClip& clip, float volume, bool loop) {
  auto* chunk = static_cast<Mix_Chunk*>(clip.Samples());
  if (!chunk) return kNoVoice;
  // Channel -1 asks for any free channel; a loop count of -1 repeats until halted, 0 plays once.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) {
    // A channel past kChannels has no generation slot, so its sound could not be controlled by id.
    if (channel >= kChannels) Mix_HaltChannel(channel);
    LogWarning("audio: every voice is busy; '" + clip.Name() + "' not played");
    return kNoVoice;
  }
  // A channel keeps the volume of its previous sound, so each start sets it again.
  Mix_Volume(channel, MixerVolume(volume));
  return MakeVoice(channel, ++_generation[channel]);
}

// The first sound on channel 5 has id 1 * 32 + 5 = 37, which unpacks to channel 5, generation 1;
// after the next start there, 37 yields -1. An ended voice still resolves until its channel is
// reused.
int SdlAudioOutput::ChannelOf(VoiceId voice) const {
  if (voice < 0) return -1;
  int channel = voice % kChannels;
  return voice / kChannels == _generation[channel] ? channel : -1;
}

void SdlAudioOutput::Stop(VoiceId voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioOutput::SetVolume(VoiceId voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudioOutput::SetPaused(VoiceId voice, bool paused) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

bool SdlAudioOutput::IsPlaying(VoiceId voice) const {
  int channel = ChannelOf(voice);
  // The mixer counts a paused channel as playing.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioOutput::SetMuted(bool muted) { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

// Passing -1 reads the master volume without changing it.
bool SdlAudioOutput::Muted() { return Mix_MasterVolume(-1) == 0; }
#endif

}  // namespace engine
