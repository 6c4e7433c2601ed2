// ZAudioSystem with ZBgmManager: playlists per scene or global, following scene loads.
#include "audio/AudioTestFixture.h"
#include "audio/ZAudioSystem.h"
#include "audio/ZBgmManager.h"
#include "audio/ZSfxManager.h"

namespace {

using Zelmo::Audio::ZAudioSystem;
using Zelmo::Audio::ZBgmManager;
using Zelmo::Audio::ZSfxManager;
using Zelmo::Audio::ZSound;

class BgmManagerTest : public testing_support::AudioSystemsTest {
 protected:
  // The scenes are registered before any engine is booted, each with its index and a single plain
  // object, so that a load changes nothing but the scene itself.
  BgmManagerTest() {
    for (auto [name, index] : {std::pair{"Intro", 0}, {"Menu", 1}, {"Game", 2}})
      world.RegisterScene(name, index, [](engine::World& w) { w.CreateObject("Scene content"); });
  }
  // Each playlist is a global flag, a scene name and its entries: {false, "Menu", {{"menu"}}}
  // plays "menu" when the scene Menu loads. The list is captured by value, as the prefab's
  // function runs later, inside Boot.
  void Start(std::vector<ZBgmManager::BgmsData> playlists) {
    Boot({{"Audio", [playlists](engine::SceneObject& o) {
             o.AddComponent<ZAudioSystem>();
             auto* m = o.AddChild("Bgm")->AddComponent<ZBgmManager>();
             m->soundTemplate = ZSound::MakePrefab();
             m->bgms = playlists;
           }}});
    system = gameEngine->GetSystem<ZAudioSystem>();
    bgm = system->GetManager<ZBgmManager>();
  }
  // One frame follows the load, so the checks see the managers after an update in the new scene.
  void Load(const std::string& scene) {
    world.LoadScene(scene);
    world.Frame(0.02f);
  }

  ZAudioSystem* system = nullptr;
  ZBgmManager* bgm = nullptr;
};

TEST_F(BgmManagerTest, EachSceneGetsItsPlaylist) {
  Start({{false, "Menu", {{"menu"}}}, {false, "Game", {{"game"}}}});
  Run(0.5f);
  EXPECT_TRUE(output->History().empty()) << "nothing before a scene is chosen";
  Load("Menu");
  Load("Game");
  Load("Intro");  // no playlist: the music goes on
  EXPECT_EQ(Played(), (std::vector<std::string>{"menu", "game"}));
  EXPECT_EQ(bgm->Sound()->AudioName(), "game");
}

TEST_F(BgmManagerTest, AGlobalPlaylistKeepsPlayingAcrossScenes) {
  Start({{true, "", {{"menu"}}}});
  Load("Menu");
  // With the frames of the loads this stays well under the 1 s of "menu", so a second entry in the
  // history could only come from a restart, not from the track wrapping round.
  Run(0.3f);
  Load("Game");
  Load("Menu");
  EXPECT_EQ(Played(), (std::vector<std::string>{"menu"}));
  EXPECT_TRUE(bgm->Sound()->IsPlaying());
}

TEST_F(BgmManagerTest, ReloadingTheSameSceneKeepsItsMusic) {
  Start({{false, "Game", {{"game"}}}});
  Load("Game");
  // Loading the scene again would otherwise start "game" over and give two entries.
  Load("Game");
  EXPECT_EQ(Played(), (std::vector<std::string>{"game"}));
}

TEST_F(BgmManagerTest, EntriesPlayInTurnAndWrapAround) {
  // The timeline is "menu" for 1 s, then "game" for 1.5 s, then "missing", which has no file and
  // leaves no trace in the history, so the turn passes to "menu" again before the 2.9 s are up.
  Start({{false, "Menu", {{"menu"}, {"game"}, {"missing"}}}});
  Load("Menu");
  Run(1.1f);  // menu (1 s) ends
  Run(1.6f);  // game (1.5 s) ends; the missing entry is skipped over
  Run(0.2f);
  EXPECT_EQ(Played(), (std::vector<std::string>{"menu", "game", "menu"}));
}

TEST_F(BgmManagerTest, VolumeIsTheVoicesVolume) {
  Start({{false, "Menu", {{"menu"}}}});
  // Set before anything plays: the volume must be kept by the manager and given to the voice that
  // starts later.
  bgm->SetVolume(0.4f);
  Load("Menu");
  EXPECT_FLOAT_EQ(output->History().back().volume, 0.4f);
  EXPECT_FLOAT_EQ(bgm->Volume(), 0.4f);
}

TEST_F(BgmManagerTest, TheSystemGathersManagersInHierarchyOrderInactiveOnesToo) {
  Boot({{"Audio", [](engine::SceneObject& o) {
           o.AddComponent<ZAudioSystem>();
           auto* off = o.AddChild("Effects");
           // Switched off before the component is added, so the effects manager has never been
           // active when the system gathers it.
           off->SetActive(false);
           off->AddComponent<ZSfxManager>()->soundTemplate = ZSound::MakePrefab();
           o.AddChild("Music")->AddComponent<ZBgmManager>()->soundTemplate = ZSound::MakePrefab();
         }}});
  auto* audio = gameEngine->GetSystem<ZAudioSystem>();
  ASSERT_EQ(audio->Managers().size(), 2u);
  // Managers() hands out pointers to a common base, so the casts prove the order: the effects
  // child was added first, the music second.
  auto* effects = dynamic_cast<ZSfxManager*>(audio->Managers()[0]);
  ASSERT_NE(effects, nullptr);
  // The pool is filled during initialisation, so its 16 voices show that the system did initialise
  // the inactive manager.
  EXPECT_EQ(effects->Sounds().size(), 16u) << "initialised while inactive";
  EXPECT_EQ(audio->GetManager<ZBgmManager>(), dynamic_cast<ZBgmManager*>(audio->Managers()[1]));
}

}  // namespace
