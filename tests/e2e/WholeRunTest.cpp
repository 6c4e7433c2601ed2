// A whole run of the program as a player makes it, headless, with mouse events at the screen
// points of what is tapped (the scripted player plays the levels the same way): the intro hands
// over to the menu, level 1 is chosen and won, a rewarded advert doubles its coins, the next level
// is won too and the player goes home, buys an upgrade with the coins won, switches the music
// off and leaves with Escape. A second start over the same data folder finds it all kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessShowcase.h"
#include "SoundSwitch.h"
#include "app/menu/KTWMenuBtnPlay.h"
#include "app/menu/KTWMenuController.h"
#include "app/menu/KTWMenuPopInfo.h"
#include "app/menu/KTWMenuPopInfoLevels.h"
#include "app/menu/KTWMenuPopInfoUpgrades.h"
#include "app/play/KCICEndingClear.h"
#include "app/play/KCICEndingWidgets.h"
#include "app/play/KCICGameController.h"
#include "app/play/KCICScreenEnd.h"
#include "app/settings/KCICSettings.h"
#include "app/widgets/KTWSceneChange.h"
#include "autoplay/AutoPlayer.h"
#include "core/ZEngine.h"
#include "engine/CanvasGroup.h"
#include "progress/KCICSystem.h"
#include "support/SceneDriver.h"
#include "support/TempDir.h"
#include "ui/KuvSceneLoader.h"

namespace {

using namespace Kuv::Cook::IceCream;
using engine::Vec2;

class WholeRun : public ::testing::Test {
 protected:
  static constexpr float kStepSeconds = 240;  // the longest a step may wait (game time)

  // One thing the player does once the screen is ready for it; `meanwhile` runs every frame
  // until then (the scripted player at work).
  struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
    std::function<void()> meanwhile = {};
  };

  testing_support::TempDir dir{"e2e-whole-run"};
  std::unique_ptr<engine::SdlApp> app;
  testing_support::DeviceEvents events{{1280, 720}};

  engine::World& World() { return app->GetWorld(); }
  static KCICSystem& Data() { return *Zelmo::Core::ZEngine::Instance()->GetSystem<KCICSystem>(); }
  template <class T>
  T* Shown() {
    return World().FindComponent<T>(false);
  }
  // In the scene, with the scene loader's cover gone (it takes every tap while it shows).
  bool InScene(const char* name) {
    auto* loader = Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::KuvSceneLoader>();
    return World().ActiveScene().name == name && !KTWSceneChange::IsUnderWay(*loader);
  }
  // The active object named `name` under one named `parent`.
  engine::SceneObject* Find(std::string_view parent, std::string_view name) {
    return testing_support::FindShown(World(), std::string(parent) + "/" + std::string(name));
  }
  // A click as the mouse sends it: down now, up with the next frame.
  void Click(Vec2 screen) {
    events.Mouse(SDL_MOUSEBUTTONDOWN, screen);
    _release = [this, screen] { events.Mouse(SDL_MOUSEBUTTONUP, screen); };
  }
  void ClickUi(std::string_view parent, std::string_view name) {
    engine::SceneObject* target = Find(parent, name);
    if (!target) return ADD_FAILURE() << "nothing to tap: " << parent << "/" << name;
    Click(testing_support::ScreenOf(World(), *target));
  }
  void ClickWorld(const engine::SceneObject& target) { Click(testing_support::ScreenOf(World(), target)); }
  // A button of the end screen (whose panel is an unnamed copy) that has come fully into view.
  bool EndButtonShown(std::string_view name) {
    engine::SceneObject* button = Find("", name);
    auto* nav = button ? button->GetComponent<KCICEndingNavBtn>() : nullptr;
    auto* group = button ? button->GetComponent<engine::CanvasGroup>() : nullptr;
    return nav && !nav->IsArriving() && (!group || group->alpha > 0.99f);
  }
  // The level under way: the one left for it is over and fading out.
  bool Playing(int levelIdx) {
    auto* gc = Shown<KCICGameController>();
    return gc && gc->CurLevelIdx() == levelIdx && gc->IsGameStarted().Value() && !gc->IsGameOver().Value();
  }
  bool Won() {
    auto* gc = Shown<KCICGameController>();
    return gc && gc->IsGameOver().Value() && gc->IsWin();
  }

  // Runs the program from its first scene until it quits, one step after another; false when a
  // step waited too long (reported) or the program did not quit.
  bool Play(std::vector<Step> steps, long frameLimit) {
    app = testing_support::OpenHeadless(dir, scenes::FirstScene(), frameLimit);
    if (!app) return false;
    std::size_t next = 0;
    double since = 0;
    long lastFrame = 0;
    app->Run([&](engine::World& world, long frame) {
      lastFrame = frame;
      if (auto release = std::exchange(_release, nullptr)) return release();
      if (next >= steps.size()) return;
      Step& step = steps[next];
      if (step.ready()) {
        step.act();
        ++next;
        since = world.GetTime().unscaledTime;
      } else if (world.GetTime().unscaledTime - since > kStepSeconds) {
        ADD_FAILURE() << "waited too long for: " << step.what;
        next = steps.size();
      } else if (step.meanwhile) {
        step.meanwhile();
      }
    });
    EXPECT_EQ(next, steps.size()) << "the run stopped before: " << (next < steps.size() ? steps[next].what : "");
    return next == steps.size() && lastFrame + 1 < frameLimit;
  }

 private:
  std::function<void()> _release;
};

TEST_F(WholeRun, FromTheIntroThroughTwoLevelsToAnUpgradeAndTheMusicOffAllKeptForTheNextStart) {
  // The program's automatic player, for one level at a time, its taps sent as mouse clicks.
  std::unique_ptr<autoplay::AutoPlayer> player;
  auto newPlayer = [&] {
    player = std::make_unique<autoplay::AutoPlayer>(World(), autoplay::AutoPlayer::OneLevel(0.35),
                                                    [this](Vec2 p) { Click(p); });
  };
  auto play = [&] { player->Step(); };
  int coinsBeforeAdvert = 0, earnedAtLevel1 = 0, coinsBeforeUpgrade = 0, upgradeCost = 0;
  KTWMenuPopInfoItem* cone = nullptr;

  const bool quit = Play(
      {
          {"the menu's play button after the intro",
           [&] { return InScene("Menu") && Shown<KTWMenuBtnPlay>() && Shown<KTWMenuBtnPlay>()->CanTap(); },
           [&] { ClickWorld(Shown<KTWMenuBtnPlay>()->Object()); }},
          {"the level list", [&] { return Shown<KTWMenuPopInfo>() && !Shown<KTWMenuPopInfo>()->IsAnimating(); },
           [&] {
             Click(testing_support::ScreenOf(World(), Shown<KTWMenuPopInfoLevels>()->LevelItems().at(0)->Object()));
           }},
          {"level 1's details", [&] { return Find("Details", "Play") != nullptr; },
           [&] { ClickUi("Details", "Play"); }},
          {"level 1 under way", [&] { return Playing(0); }, newPlayer},
          {"level 1 won", [&] { return Won(); }, [] {}, [&] { play(); }},
          {"the double-coins offer", [&] { return EndButtonShown("DoubleCoins"); },
           [&] {
             earnedAtLevel1 = Shown<KCICGameController>()->WinStatus().EarnedCoins;
             coinsBeforeAdvert = Data().Coins();
             ClickUi("", "DoubleCoins");
           }},
          {"the advert's close button", [&] { return Find("AdOverlay", "Close") != nullptr; },
           [&] { ClickUi("AdOverlay", "Close"); }},
          {"the next-level button", [&] { return EndButtonShown("Next"); },
           [&] {
             EXPECT_EQ(Data().Coins(), coinsBeforeAdvert + earnedAtLevel1) << "the advert doubled the level's coins";
             ClickUi("", "Next");
           }},
          {"level 2 under way", [&] { return Playing(1); }, newPlayer},
          {"level 2 won", [&] { return Won(); }, [] {}, [&] { play(); }},
          {"the menu button", [&] { return EndButtonShown("Menu"); }, [&] { ClickUi("", "Menu"); }},
          {"the menu's pop-up, back from play",
           [&] { return InScene("Menu") && Shown<KTWMenuPopInfo>() && !Shown<KTWMenuPopInfo>()->IsAnimating(); },
           [&] { ClickUi("PopInfo", "Tab_ingredients"); }},
          {"the cone's upgrade",
           [&] {
             auto* tab = Shown<KTWMenuPopInfoIngreds>();
             cone = tab ? tab->CurSelectedItem() : nullptr;
             return cone && Find("Details", "Upgrade");
           },
           [&] {
             ASSERT_EQ(cone->Model().id, "cone");
             upgradeCost = Shown<KTWMenuIngredDetails>()->NextStepModel()->cost;
             coinsBeforeUpgrade = Data().Coins();
             ClickUi("Details", "Upgrade");
           }},
          {"the upgrade bought", [&] { return cone->Model().Level() == 2; }, [&] { ClickUi("PopInfo", "Close"); }},
          {"the settings button", [&] { return !Shown<KTWMenuPopInfo>(); }, [&] { ClickUi("Canvas", "BtnSettings"); }},
          {"the music switch", [&] { return Shown<KCICSettings>() && !Shown<KCICSettings>()->IsAnimating(); },
           [&] { ClickUi("Panel", "Music"); }},
          {"the music off", [&] { return !testing_support::SoundSwitch(Zelmo::Audio::SoundKind::Music).Value(); },
           [&] { ClickUi("Panel", "Close"); }},
          {"the menu with nothing open", [&] { return !Shown<KCICSettings>(); },
           [] { testing_support::DeviceEvents::Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE); }},
      },
      40000);
  EXPECT_TRUE(quit) << "Escape in the menu ends the program";
  ASSERT_GT(earnedAtLevel1, 0);
  EXPECT_GE(coinsBeforeUpgrade, upgradeCost) << "the coins won pay for it";
  const int coins = Data().Coins();
  EXPECT_EQ(coins, coinsBeforeUpgrade - upgradeCost);
  player.reset();  // it holds a listener on the world the program owns
  app.reset();

  // The program started again over the same folder.
  app = testing_support::OpenHeadless(dir, scenes::FirstScene(), 200);
  ASSERT_NE(app, nullptr);
  ASSERT_EQ(app->Run(), 0);
  EXPECT_TRUE(InScene("Menu"));
  EXPECT_EQ(Data().Coins(), coins);
  EXPECT_FALSE(testing_support::SoundSwitch(Zelmo::Audio::SoundKind::Music).Value());
  EXPECT_TRUE(testing_support::SoundSwitch(Zelmo::Audio::SoundKind::Effects).Value());
  std::vector<bool> unlocked;
  for (const auto& level : Data().BundleLevels()) unlocked.push_back(level.IsUnlocked());
  ASSERT_GE(unlocked.size(), 4u);
  EXPECT_EQ(std::vector<bool>(unlocked.begin(), unlocked.begin() + 4), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(Data().ProgressModel().GetIngredLevel("cone"), 2);
}

}  // namespace
