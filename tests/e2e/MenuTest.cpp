// The menu scene played headless through the program's loop with mouse and finger events: the
// play button opens the level list on the page of the latest level, the list is paged both ways,
// a level is chosen, a kitchenware upgrade is bought with coins set in the save, and music is
// switched off in the settings pop-up. A new program on the same data folder keeps all three.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "HeadlessShowcase.h"
#include "SoundSwitch.h"
#include "app/menu/KTWMenuController.h"
#include "app/menu/KTWMenuPopInfoLevels.h"
#include "core/ZEngine.h"
#include "progress/KCICSystem.h"
#include "scenes/Menu.h"
#include "support/SceneDriver.h"
#include "support/TempDir.h"

namespace {

using engine::Vec2;
using Kuv::Cook::IceCream::KCICSystem;
using testing_support::DeviceEvents;

constexpr int kStartCoins = 300;
constexpr int kMakerStep2Cost = 80;  // the milkshake maker's second step in the configuration
constexpr int kUnlockedLevels = 15;  // the latest level sits on the second page of ten

class MenuScene : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"e2e-menu"};
  std::unique_ptr<engine::SdlApp> app;
  DeviceEvents events{{1280, 720}};

  void Open(long frames) {
    app = testing_support::OpenHeadless(dir, scenes::kMenu, frames, dir / "menu.png");
    ASSERT_NE(app, nullptr);
  }
  static KCICSystem* Sys() { return Zelmo::Core::ZEngine::Instance()->GetSystem<KCICSystem>(false); }
  engine::World& World() { return app->GetWorld(); }

  // The active object named `name` under a parent named `parent` (any parent when empty).
  engine::SceneObject* Find(const std::string& parent, const std::string& name) {
    return testing_support::FindShown(World(), parent.empty() ? name : parent + "/" + name);
  }
  // A press now and its release on the next frame, as the mouse or a finger sends them.
  std::function<void()> Press(std::string parent, std::string name, bool finger) {
    return [=, this] {
      engine::SceneObject* target = Find(parent, name);
      if (!target) return missing.push_back(parent + "/" + name);
      Vec2 p = testing_support::ScreenOf(World(), *target);
      finger ? events.Finger(SDL_FINGERDOWN, p) : events.Mouse(SDL_MOUSEBUTTONDOWN, p);
      release = [=, this] { finger ? events.Finger(SDL_FINGERUP, p) : events.Mouse(SDL_MOUSEBUTTONUP, p); };
    };
  }
  void RunScript(std::map<long, std::function<void()>> script) {
    ASSERT_EQ(app->Run([&](engine::World&, long frame) {
      if (release) std::exchange(release, {})();
      if (auto step = script.find(frame); step != script.end()) step->second();
    }),
              0);
  }
  Kuv::Cook::IceCream::KTWMenuPopInfoLevels* Levels() {
    return World().FindComponent<Kuv::Cook::IceCream::KTWMenuPopInfoLevels>();
  }

  std::vector<std::string> missing;
  std::function<void()> release;
};

TEST_F(MenuScene, PagesBuysAnUpgradeAndSwitchesMusicOffAndARestartKeepsThem) {
  Open(3);
  ASSERT_NE(Sys(), nullptr);
  Sys()->SetCoins(kStartCoins);
  for (int i = 0; i < kUnlockedLevels; ++i) Sys()->BundleLevels()[i].Progress()->isUnlocked = true;
  Sys()->SaveProgress();
  RunScript({});
  app.reset();

  Open(520);
  int pageAtOpen = -1, pageAfterLeft = -1, pageAfterRight = -1;
  std::optional<int> chosen;
  bool musicOnBefore = false;
  RunScript({
      // The title drops in (1.5 s) and the play button enters (0.7 s) before it takes a tap.
      {170, Press("", "BtnPlay", false)},
      {200, [&] { pageAtOpen = Levels()->CurPage(); }},
      {202, Press("Paging", "Left", true)},
      {220, [&] { pageAfterLeft = Levels()->CurPage(); }},
      {222, Press("Paging", "Right", false)},
      {240, [&] { pageAfterRight = Levels()->CurPage(); }},
      {242, Press("Grid", "LevelItem", true)},
      {262,
       [&] {
         const auto& level = World().FindComponent<Kuv::Cook::IceCream::KTWMenuController>()->CurSelectedLevel();
         if (level) chosen = level->Idx;
       }},
      {264, Press("PopInfo", "Tab_kitchen", false)},
      {284, Press("Details", "Upgrade", true)},
      {310, [&] { musicOnBefore = testing_support::SoundSwitch(Zelmo::Audio::SoundKind::Music).Value(); }},
      {312, Press("", "BtnSettings", false)},
      {360, Press("Panel", "Music", true)},
      {400, Press("Panel", "Close", false)},
  });
  EXPECT_TRUE(missing.empty()) << missing.front();
  EXPECT_EQ(pageAtOpen, 1);
  EXPECT_EQ(pageAfterLeft, 0);
  EXPECT_EQ(pageAfterRight, 1);
  EXPECT_EQ(chosen, 10) << "the first item of the second page is level 11";
  EXPECT_TRUE(musicOnBefore);
  EXPECT_EQ(Sys()->Coins(), kStartCoins - kMakerStep2Cost);
  app.reset();

  Open(3);
  RunScript({});
  EXPECT_EQ(Sys()->Coins(), kStartCoins - kMakerStep2Cost);
  EXPECT_EQ(Sys()->ProgressModel().GetKitchenwareLevel("milkshake_maker"), 2);
  EXPECT_FALSE(testing_support::SoundSwitch(Zelmo::Audio::SoundKind::Music).Value());
  EXPECT_FALSE(Sys()->HasBeenToMainMenu) << "a new program shows the title first";
}

}  // namespace
