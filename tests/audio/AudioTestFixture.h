#pragma once
// A world with the recording audio output, a few generated clips under audio/sfx and audio/bgm,
// a settings provider with the two switches, and helpers to boot an engine with audio systems.
#include <memory>
#include <string>
#include <vector>

#include "core/ISettingsProvider.h"
#include "core/ZEngine.h"
#include "engine/AudioOutput.h"
#include "engine_audio/AudioFixture.h"
#include "support/SceneDriver.h"

namespace testing_support {

class FakeSettings : public engine::Component, public Kuv::Cook::IceCream::ISettingsProvider {
 public:
  Zelmo::Generic::ZObservable<bool>& IsBgmOn() override { return _bgm; }
  Zelmo::Generic::ZObservable<bool>& IsSfxOn() override { return _sfx; }

 private:
  Zelmo::Generic::ZObservable<bool> _bgm{true};
  Zelmo::Generic::ZObservable<bool> _sfx{true};
};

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

  // Boots the engine with a settings provider (bgm and sfx switches as given) before the systems.
  Zelmo::Core::ZEngine* Boot(std::vector<engine::Prefab> systems, bool bgmOn = true, bool sfxOn = true) {
    systems.insert(systems.begin(), engine::Prefab{"Settings", [bgmOn, sfxOn](engine::SceneObject& o) {
                                                     auto* s = o.AddComponent<FakeSettings>();
                                                     s->IsBgmOn().Next(bgmOn);
                                                     s->IsSfxOn().Next(sfxOn);
                                                   }});
    world.Instantiate(Zelmo::Core::ZEngine::MakePrefab(std::move(systems)));
    gameEngine = Zelmo::Core::ZEngine::Instance();
    settings = gameEngine->GetSystem<FakeSettings>();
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
  FakeSettings* settings = nullptr;
};

}  // namespace testing_support
