#pragma once
// Sound effects over a fixed pool of voices (sfxChannel of them, copies of the voice template).
// Clips come from the folder `path` by name and are cached, a missing one as none. When every
// voice is busy a new sound is dropped, unless the caller asks to recycle one first.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "audio/IAudioManager.h"
#include "audio/ZSound.h"
#include "engine/Component.h"

namespace Zelmo::Audio {

class ZSfxManager : public engine::Component, public IAudioManager {
 public:
  std::string path = "audio/sfx";
  std::optional<engine::Prefab> soundTemplate;  // designer-set; ZSound::MakePrefab() will do
  int sfxChannel = 16;
  bool isPreLoad = false;  // load the whole folder at start

  float Volume() const override { return _volume; }
  // Sets every voice's volume (0 mutes them all).
  void SetVolume(float volume) override;
  void InitAudioManager() override;
  void OnChangeScene(const engine::Scene&) override {}
  void UpdateAudio(float dt) override;

  // Plays on the first free voice; nothing when every voice is busy or the clip is missing.
  void PlaySound(const std::string& name, std::optional<ZSound::PlayOptions> options = std::nullopt,
                 std::function<void()> onStopCallback = {});
  // With shouldRecycle, frees a voice first when none is free (ReleaseCurrentPlaying).
  void PlaySound(const std::string& name, bool shouldRecycle, std::function<void()> onStopCallback = {});
  void PlayRecycleSound(const std::string& name);
  // When no voice is free: resets the voice playing name, else the oldest playing voice.
  void ReleaseCurrentPlaying(const std::string& name);
  // Resets the voice playing name (else the oldest playing one), then plays name.
  void PlayAfterStop(const std::string& name);
  // Resets the voice playing name, else the oldest playing one.
  void StopCurrentPlaying(const std::string& name);
  void PlaySoundIfNotPlaying(const std::string& name);
  void StopAllAudio();
  void StopAudioByName(const std::string& name);
  bool IsSoundPlaying(const std::string& name) const { return GetPlayingSound(name) != nullptr; }
  // The first playing voice (in the order started) whose clip is name, or nullptr.
  ZSound* GetPlayingSound(const std::string& name) const;

  const std::vector<ZSound*>& Sounds() const { return _sounds; }
  const std::vector<ZSound*>& PlayingSounds() const { return _playing; }

 private:
  ClipPtr GetClip(const std::string& name);
  ZSound* FreeVoice() const;
  void ResetNamedOrOldest(const std::string& name);

  std::vector<ZSound*> _sounds;
  std::vector<ZSound*> _playing;  // in the order started
  std::map<std::string, ClipPtr> _clips;
  float _volume = 1;
};

}  // namespace Zelmo::Audio
