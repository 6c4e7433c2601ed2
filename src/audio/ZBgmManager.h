#pragma once
// Background music by playlists: one per scene name, or one for every scene. Each entry plays
// once through the manager's one voice; when it ends the next entry plays, round and round. A
// scene change keeps the music going when the playing list also covers the new scene.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "audio/IAudioManager.h"
#include "audio/ZSound.h"
#include "engine/Component.h"

namespace Zelmo::Audio {

class ZBgmManager : public engine::Component, public IAudioManager {
 public:
  struct BgmData {
    std::string name;   // clip name in `path`
    int loopCount = 0;  // kept for designers; each entry plays once
  };
  struct BgmsData {
    bool isGlobal = false;  // plays in every scene
    std::string sceneName;
    std::vector<BgmData> bgms;
  };

  std::optional<engine::Prefab> soundTemplate;  // designer-set; ZSound::MakePrefab() will do
  std::vector<BgmsData> bgms;
  std::string path = "audio/bgm";

  // The voice's source volume; setting it sets the voice's play volume too.
  float Volume() const override { return _sound ? _sound->Volume() : 0.0f; }
  void SetVolume(float volume) override;
  void InitAudioManager() override;
  void OnChangeScene(const engine::Scene& scene) override;
  void UpdateAudio(float dt) override;
  // Restarts the voice with the entry's clip, when the folder has it.
  void Play(const BgmData& bgmData);

  // The playlist playing, or nullptr before any was chosen.
  const BgmsData* CurrentPlaylist() const { return _curBgms ? &bgms[*_curBgms] : nullptr; }
  ZSound* Sound() const { return _sound; }

 private:
  ZSound* _sound = nullptr;
  std::map<std::string, ClipPtr> _clips;
  int _curIdx = 0;
  std::optional<std::size_t> _curBgms;  // index into bgms
};

}  // namespace Zelmo::Audio
