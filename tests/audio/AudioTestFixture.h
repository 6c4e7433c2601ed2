#pragma once
// A world with the recording audio output, a few generated clips under audio/sfx and audio/bgm,
// the sound settings, and helpers to boot an engine with audio systems.
#include <memory>
#include <string>
#include <vector>

#include "audio/KTWAudioManager.h"
#include "audio/SoundSettings.h"
#include "core/ZEngine.h"
#include "engine/AudioOutput.h"
#include "engine/AudioSource.h"
#include "engine_audio/AudioFixture.h"
#include "support/SceneDriver.h"

namespace testing_support {

using Zelmo::Audio::SoundKind;
using Zelmo::Audio::SoundSettings;

// The game's global audio over the fixture's folders: music "menu", effects, voice under "voice".
inline engine::Prefab GlobalAudioTemplate() {
  return {"Audio", [](engine::SceneObject& o) {
            auto* m = o.AddComponent<Kuv::Cook::IceCream::KTWAudioManager>();
            m->bgmPath = "audio/bgm";
            m->defaultBgm = "menu";
            m->sfxPath = "audio/sfx";
            m->voicePath = "voice";
            m->bgmAudioSource = o.AddChild("Bgm")->AddComponent<engine::AudioSource>();
            m->sfxAudioSource = o.AddChild("Sfx")->AddComponent<engine::AudioSource>();
            m->voiceAudioSource = o.AddChild("Voice")->AddComponent<engine::AudioSource>();
          }};
}

class AudioSystemsTest : public AudioWorldTest {
 protected:
  AudioSystemsTest() {
    auto owned = std::make_unique<engine::NullAudioOutput>();
    output = owned.get();
    world.SetAudio(std::move(owned));
    std::filesystem::create_directories(assetDir / "audio/sfx");
    std::filesystem::create_directories(assetDir / "audio/bgm");
    WriteWav(assetDir / "audio/sfx/tap.wav", 0.3f);
    WriteWav(assetDir / "audio/sfx/pop.wav", 0.2f);
    WriteWav(assetDir / "audio/bgm/menu.wav", 1.0f);
    WriteWav(assetDir / "audio/bgm/game.wav", 1.5f);
  }

  // Boots the engine with the sound settings (music and effects switches as given) before the
  // systems.
  Zelmo::Core::ZEngine* Boot(std::vector<engine::Prefab> systems, bool musicOn = true, bool effectsOn = true) {
    systems.insert(systems.begin(), engine::Prefab{"Sound", [musicOn, effectsOn](engine::SceneObject& o) {
                                                     auto* s = o.AddComponent<SoundSettings>();
                                                     s->IsOn(SoundKind::Music).Next(musicOn);
                                                     s->IsOn(SoundKind::Effects).Next(effectsOn);
                                                   }});
    world.Instantiate(Zelmo::Core::ZEngine::MakePrefab(std::move(systems)));
    gameEngine = Zelmo::Core::ZEngine::Instance();
    sound = gameEngine->GetSystem<SoundSettings>();
    return gameEngine;
  }
  void Run(float seconds, float dt = 0.02f) { driver.Seconds(seconds, dt); }
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (auto& p : output->History()) names.push_back(p.clip);
    return names;
  }
  // Voices of the recording output are numbered by play order from 1.
  static engine::VoiceId VoiceOf(std::size_t playIndex) { return static_cast<engine::VoiceId>(playIndex + 1); }

  SceneDriver driver{world};
  engine::NullAudioOutput* output = nullptr;
  Zelmo::Core::ZEngine* gameEngine = nullptr;
  SoundSettings* sound = nullptr;
};

}  // namespace testing_support
