#pragma once
// A world over the packed assets with a data folder of its own, booted with the engine object and
// the services' systems made from settings the test chooses (quick loads, full fills), played by
// the scene driver.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/KTWAudioManager.h"
#include "audio/SoundSettings.h"
#include "core/ZEngine.h"
#include "engine/AudioSource.h"
#include "engine/World.h"
#include "platform/PurchaseService.h"
#include "platform/ReviewService.h"
#include "services/KuvParentalGate.h"
#include "services/ZAdMobManager.h"
#include "support/LogCapture.h"
#include "support/SceneDriver.h"
#include "support/TempDir.h"

namespace services_test {

inline constexpr float kDt = testing_support::SceneDriver::kFrame;

// Adverts that load in a tenth of a second, always fill, and can be closed after one second.
inline Zelmo::Ads::ZAdMobSettings QuickAds() {
  Zelmo::Ads::ZAdMobSettings s;
  s.service.loadSeconds = 0.1f;
  s.service.closeAfterSeconds = 1;
  s.service.rewardAfterSeconds = 1;
  s.service.consentRequired = false;
  Zelmo::Ads::ZAdMobUnitSetting unit{{"live-ios", "live-android", "test-ios", "test-android"}, 0.5f, 0};
  s.interstitials = {unit};
  s.rewarded = {unit};
  return s;
}

inline platform::purchasing::PurchaseSettings QuickPurchases() {
  platform::purchasing::PurchaseSettings s;
  s.answerSeconds = 0.1f;
  s.deliverySeconds = 0.1f;
  s.products = {{"coins.small", "$0.99", 500, true}, {"coins.large", "$4.99", 5000, true}};
  return s;
}

// The global audio; list Zelmo::Audio::SoundSettings::MakePrefab() before it.
inline engine::Prefab AudioTemplate() {
  return {"KTWAudioManager", [](engine::SceneObject& o) {
            auto* manager = o.AddComponent<Kuv::Cook::IceCream::KTWAudioManager>();
            manager->sfxPath = "audio/sfx";
            manager->bgmPath = "audio/bgm";
            manager->defaultBgm = "menu";
            manager->bgmAudioSource = o.AddChild("Music")->AddComponent<engine::AudioSource>();
            manager->sfxAudioSource = o.AddChild("Effects")->AddComponent<engine::AudioSource>();
          }};
}

class ServicesWorld {
 public:
  ServicesWorld(const std::filesystem::path& dataDir, std::vector<engine::Prefab> systems,
                engine::Vec2Int screen = {1280, 720}, std::filesystem::path assetDir = ICECREAM_DEFAULT_ASSET_DIR)
      : world(engine::WorldOptions{std::move(assetDir), dataDir, screen}) {
    world.Instantiate(Zelmo::Core::ZEngine::MakePrefab(std::move(systems)));
    engineObject = Zelmo::Core::ZEngine::Instance();
    world.Frame(kDt);
  }

  template <class T>
  T* System() {
    return engineObject->GetSystem<T>(false);
  }
  void Run(float seconds) { driver.Seconds(seconds); }
  engine::SceneObject* Find(std::string_view path) { return driver.Shown(path); }
  bool Tap(std::string_view path) { return driver.Tap(path); }
  // Answers the grown-ups' gate on its pad: the digits asked for, or with the last one wrong.
  bool AnswerGate(bool rightly = true) {
    auto* gate = System<Kuv::KuvParentalGate>();
    if (!gate || !gate->IsShowing() || gate->IsLocked()) return false;
    const auto digits = gate->Current().digits;
    for (std::size_t i = 0; i < digits.size(); ++i) {
      const bool last = i + 1 == digits.size();
      const int digit = last && !rightly ? (digits[i] + 1) % 10 : digits[i];
      if (!Tap("Key" + std::to_string(digit))) return false;
    }
    return true;
  }

  engine::World world;
  testing_support::SceneDriver driver{world, kDt};
  Zelmo::Core::ZEngine* engineObject = nullptr;
};

}  // namespace services_test
