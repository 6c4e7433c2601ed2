/*
 * Gives a scene that calls BootEngine the full set of global systems. The prefabs are listed anew
 * on each call and handed to ZEngine::Boot with the scene's world. Most systems bring a prefab
 * from their own class; the audio manager's is put together here, with its paths and sources
 * filled in by hand.
 */
#include "scenes/SystemTemplates.h"

#include "app/play/KCICBreakTime.h"
#include "app/store/KCICStore.h"
#include "app/widgets/KCICSaveNotice.h"
#include "audio/KTWAudioManager.h"
#include "audio/SoundSettings.h"
#include "core/ZEngine.h"
#include "engine/AudioSource.h"
#include "engine/World.h"
#include "locale/ZLocaleSystem.h"
#include "progress/KCICComfort.h"
#include "progress/KCICSystem.h"
#include "services/KuvLoading.h"
#include "services/KuvParentalGate.h"
#include "services/KuvReviewSystem.h"
#include "services/KuvServerSystem.h"
#include "services/ZAdSystem.h"
#include "settings/KuvSettings.h"
#include "ui/KuvSceneLoader.h"

namespace scenes {
namespace {

// The global audio: one source for the music and one for the effects of every scene.
engine::Prefab AudioManagerTemplate() {
  // Each run of this function makes new child sources, so a manager points at sources under its
  // own object. Voice has a third source beside music and effects.
  return {"KTWAudioManager", [](engine::SceneObject& o) {
            auto* manager = o.AddComponent<Kuv::Cook::IceCream::KTWAudioManager>();
            manager->bgmPath = "audio/bgm";
            manager->defaultBgm = "menu";
            manager->sfxPath = "audio/sfx";
            manager->bgmAudioSource = o.AddChild("Music")->AddComponent<engine::AudioSource>();
            manager->sfxAudioSource = o.AddChild("Effects")->AddComponent<engine::AudioSource>();
            manager->voicePath = "voice";
            manager->voiceAudioSource = o.AddChild("Voice")->AddComponent<engine::AudioSource>();
          }};
}

}  // namespace

std::vector<engine::Prefab> SystemTemplates() {
  // A system that needs another one while it starts must stand below it in this list.
  return {
      Zelmo::Audio::SoundSettings::MakePrefab(),
      Kuv::Cook::IceCream::KCICSystem::MakePrefab(),
      Kuv::Cook::IceCream::KCICComfort::MakePrefab(),
      Zelmo::ZLocaleSystem::MakePrefab(),
      AudioManagerTemplate(),
      Kuv::KuvSceneLoader::MakePrefab(),
      Kuv::KuvParentalGate::MakePrefab(),
      Zelmo::Ads::KCICAdSystem::MakePrefab(),
      Kuv::KuvLoading::MakePrefab(),
      Kuv::Cook::IceCream::KCICStore::MakePrefab(),
      Kuv::KuvSettings::MakePrefab(),
      Kuv::KuvReviewSystem::MakePrefab(),
      Kuv::KuvServerSystem::MakePrefab(),
      Kuv::Cook::IceCream::KCICSaveNotice::MakePrefab(),
      Kuv::Cook::IceCream::KCICBreakTime::MakePrefab(),
  };
}

Zelmo::Core::ZEngine& BootEngine(engine::World& world) { return Zelmo::Core::ZEngine::Boot(world, SystemTemplates()); }

}  // namespace scenes
