// The game scene's shell around play: the objective banner comes before the level's clock (and
// after an interstitial has closed), the ways out of a level count plays, the pause screen's panel
// ends where the last request asked even when it came mid-slide, and the back request pauses,
// resumes and leaves the end screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "GameWorld.h"
#include "SoundSwitch.h"
#include "app/settings/KCICSettings.h"
#include "core/ScriptedRandom.h"
#include "engine/AppEvents.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "records/KuvCookIceCreamGameConfig.h"
#include "services/ZAdSystem.h"
#include "ui/KuvTweenPanel.h"

namespace {

using namespace Kuv::Cook::IceCream;

class GameShell : public testing_support::GameWorldTest {
 protected:
  KCICScreenPause& Pause() { return *Gc()->screenPause; }
  bool PanelShown() { return Pause().cg->Object().IsActiveInHierarchy() && Pause().cg->alpha > 0.99f; }
  bool PanelHidden() { return !Pause().cg->Object().IsActiveInHierarchy(); }
  void Settle() { Seconds(2 * Kuv::KuvTweenPanel::kDuration); }
  bool AdvertShowing() {
    return Zelmo::Core::ZEngine::Instance()->GetSystem<Zelmo::Ads::ZAdSystem>()->IsShowingFullScreen();
  }
  std::string SavedSettings() {
    std::ifstream file(std::filesystem::path(dataDir.Path()) / "sts.json");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
};

TEST_F(GameShell, TheLevelsClockWaitsForTheBannerToLeave) {
  Load(2);
  ASSERT_TRUE(Banner().IsShowing());
  Seconds(KTWIceCreamObjective::kSlideSeconds + Banner().durationShow);
  EXPECT_TRUE(Banner().IsShowing()) << "the banner is on its way out";
  EXPECT_FALSE(Gc()->IsGameStarted().Value());
  EXPECT_TRUE(Gc()->CurActiveCustomers().empty());
  PassBanner();
  Seconds(5);  // the level's own start delay
  EXPECT_TRUE(Gc()->IsGameStarted().Value());
  EXPECT_FALSE(Banner().Object().IsActiveInHierarchy());
  std::vector<std::string> sounds = Sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "ready"), sounds.end());
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "go"), sounds.end());
}

TEST_F(GameShell, HidingTheBannerCutsItsStayShortAndStartsTheClock) {
  Load(2);
  Seconds(KTWIceCreamObjective::kSlideSeconds + 0.1f);
  Banner().Hide();
  Seconds(KTWIceCreamObjective::kSlideSeconds + 0.1f);
  EXPECT_FALSE(Banner().IsShowing()) << "gone long before its " << Banner().durationShow << " s stay";
  Seconds(Gc()->delayStartGame + 0.1f);
  EXPECT_TRUE(Gc()->IsGameStarted().Value());
}

TEST_F(GameShell, TheNextLevelsClockWaitsForTheInterstitialToClose) {
  // A later run of the app, and the interval since its start passed: the play shows an advert.
  std::ofstream(std::filesystem::path(dataDir.Path()) / "ads-pacing.json") << R"({"runs":1})";
  Open(2);
  Gc()->Pause();  // nothing drains while the interval passes
  Frames(190, 1.0f);
  Gc()->Restart();
  ASSERT_TRUE(AdvertShowing());
  Seconds(5.5f);  // the advert's close button shows after 5 s
  ASSERT_EQ(Gc()->CurLevelIdx(), 1) << "the level loaded again under the advert";
  EXPECT_TRUE(Gc()->IsWaitingForAdvert());
  EXPECT_FALSE(Banner().IsShowing());
  EXPECT_FALSE(Gc()->IsGameStarted().Value());
  EXPECT_TRUE(Gc()->CurActiveCustomers().empty());

  ASSERT_TRUE(driver.Tap("AdOverlay/Close")) << "the advert's close button shows";
  Frames(1);
  EXPECT_FALSE(AdvertShowing());
  EXPECT_TRUE(Banner().IsShowing()) << "the banner drops in once the advert has gone";
  PassBanner();
  Seconds(Gc()->delayStartGame + 0.1f);
  EXPECT_TRUE(Gc()->IsGameStarted().Value());
}

// Every way out of a level goes where it should and counts one play; a second request during the
// change does nothing more.
struct Leave {
  const char* name;
  int level;  // 0: the last
  void (KCICGameController::*act)();
  const char* scene;
  int levelIdxAfter;  // -1: the last
};

class GameShellLeave : public GameShell, public testing::WithParamInterface<Leave> {};

TEST_P(GameShellLeave, GoesWhereItShouldAndCountsOnePlay) {
  const Leave c = GetParam();
  const int levels = static_cast<int>(Kuv::Cook::KuvCookIceCreamGameConfig::Load(world.GetResources())->levels.size());
  Open(c.level ? c.level : levels);
  const int playsBefore = Data().PlayCounter;
  Sounds();
  (Gc()->*c.act)();
  (Gc()->*c.act)();
  const std::vector<std::string> sounds = Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "tap"), 1);
  Seconds(2);
  EXPECT_EQ(world.ActiveScene().name, c.scene);
  EXPECT_EQ(Data().CurLevelIdx(), c.levelIdxAfter < 0 ? levels - 1 : c.levelIdxAfter);
  EXPECT_EQ(Data().PlayCounter, playsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, GameShellLeave,
                         testing::Values(Leave{"Next", 2, &KCICGameController::SetNextLevel, "Game", 2},
                                         Leave{"NextAfterTheLast", 0, &KCICGameController::SetNextLevel, "Menu", -1},
                                         Leave{"Retry", 2, &KCICGameController::Restart, "Game", 1},
                                         Leave{"Home", 2, &KCICGameController::BackOut, "Menu", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The shop's customers are girls and boys with their own looks, not free picks of every part.
TEST_F(GameShell, CustomersAreAGirlOrABoy) {
  Open(2);
  testing_support::ScriptedRandom random;
  random.Ints({0});  // tails: a girl, then the first of each of her lists
  Kuv::CharacterBuilding::CharacterModel girl = Gc()->GetCharacterModel();
  EXPECT_EQ(girl.GetPart("hair")->spriteId, "f");
  EXPECT_EQ(girl.GetPart("cloth")->spriteId, "b");
  random.Ints({1});
  Kuv::CharacterBuilding::CharacterModel boy = Gc()->GetCharacterModel();
  EXPECT_EQ(boy.GetPart("hair")->spriteId, "a");
  EXPECT_EQ(boy.GetPart("eyes")->spriteId, "a");
}

// The banner names the level and shows only the rules and the time limit the level has.
struct BannerCase {
  int level;
  bool noTrash, noAngry;
};

class GameShellBanner : public GameShell, public testing::WithParamInterface<BannerCase> {};

TEST_P(GameShellBanner, ShowsTheLevelsObjectiveAndOnlyItsRules) {
  const BannerCase c = GetParam();
  Load(c.level);
  Seconds(KTWIceCreamObjective::kSlideSeconds);
  KTWIceCreamObjective& banner = Banner();
  EXPECT_EQ(banner.txtLevel->text, "LEVEL " + std::to_string(c.level));
  EXPECT_FALSE(banner.txtObjectiveTitle->text.empty());
  EXPECT_EQ(banner.imgTrash->Object().IsActiveInHierarchy(), c.noTrash);
  EXPECT_EQ(banner.imgAngry->Object().IsActiveInHierarchy(), c.noAngry);
  EXPECT_EQ(banner.txtObjectiveSubtitle->Object().IsActiveInHierarchy(), Gc()->CurLevel().HasTimeLimit());
  EXPECT_NE(banner.imgServe->sprite, nullptr);
  EXPECT_EQ(banner.imgServe->sprite, Kuv::Cook::ServeIcon::Find(banner.serveIcons, Gc()->CurServeType()));
  EXPECT_EQ(Gc()->txtLevel->text, "LV. " + std::to_string(c.level)) << "the display's label";

  // What the level shows stands in the middle of the panel: no empty half under the title, and a
  // rule alone in the middle of its row.
  float top = -1e9f, bottom = 1e9f;
  engine::SceneObject& panel = banner.panel->Object();
  for (std::size_t i = 0; i < panel.ChildCount(); ++i) {
    auto* rect = panel.Child(i)->GetComponent<engine::RectTransform>();
    if (!rect || !panel.Child(i)->ActiveSelf()) continue;
    top = std::max(top, rect->AnchoredPosition().y + rect->Size().y / 2);
    bottom = std::min(bottom, rect->AnchoredPosition().y - rect->Size().y / 2);
  }
  EXPECT_NEAR(top, -bottom, 0.5f) << "rows from " << bottom << " to " << top;
  for (engine::Image* rule : {banner.imgTrash, banner.imgAngry}) {
    if (!rule->Object().ActiveSelf() || c.noTrash == c.noAngry) continue;
    EXPECT_NEAR(rule->Object().GetComponent<engine::RectTransform>()->AnchoredPosition().x, 0, 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, GameShellBanner,
                         testing::Values(BannerCase{2, false, false}, BannerCase{6, false, false},
                                         BannerCase{11, false, false}, BannerCase{12, true, false},
                                         BannerCase{19, false, true}));

TEST_F(GameShell, PauseShowsThePanelAndItsResumeHidesItAndPlays) {
  Open(2);
  Gc()->Pause();
  Settle();
  EXPECT_TRUE(PanelShown());
  Gc()->Resume();
  Settle();
  EXPECT_TRUE(PanelShown()) << "only the resume button hides the panel";
  Pause().Show(false);
  Settle();
  EXPECT_TRUE(PanelHidden());
  EXPECT_FALSE(Gc()->IsPaused().Value());
}

TEST_F(GameShell, TheMusicSwitchActsAtOnceAndReachesTheFileAtTheNextSettingsSave) {
  Open(2);
  Gc()->Pause();
  Settle();
  const std::string before = SavedSettings();
  Tap(*Pause().btnBgm);
  EXPECT_FALSE(testing_support::SoundSwitch(Zelmo::Audio::SoundKind::Music).Value());
  EXPECT_EQ(SavedSettings(), before);
  Data().SaveSettings();
  EXPECT_NE(SavedSettings().find("\"isBgmOn\":false"), std::string::npos) << SavedSettings();
}

// A request while the panel slides is carried out when the slide ends.
struct Race {
  const char* name;
  bool first, second, paused;
};

class GameShellRace : public GameShell, public testing::WithParamInterface<Race> {};

TEST_P(GameShellRace, ThePausedStateFollowsWhatThePanelFinallyShows) {
  Open(2);
  const Race race = GetParam();
  if (!race.first) {
    Pause().Show(true);
    Settle();
  }
  Pause().Show(race.first);
  Frames(3);  // mid-slide
  Pause().Show(race.second);
  Settle();
  EXPECT_EQ(Gc()->IsPaused().Value(), race.paused);
  EXPECT_EQ(PanelShown(), race.paused);
  EXPECT_EQ(PanelHidden(), !race.paused);
}

INSTANTIATE_TEST_SUITE_P(Slides, GameShellRace,
                         testing::Values(Race{"ResumeDuringSlideIn", true, false, false},
                                         Race{"PauseDuringSlideOut", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameShell, TheBackRequestPausesAndResumesPlay) {
  Open(2);
  ASSERT_TRUE(world.GetAppEvents().RequestBack());
  Settle();
  EXPECT_TRUE(Gc()->IsPaused().Value());
  EXPECT_TRUE(PanelShown());
  ASSERT_TRUE(world.GetAppEvents().RequestBack());
  Settle();
  EXPECT_FALSE(Gc()->IsPaused().Value());
  EXPECT_TRUE(PanelHidden());
}

TEST_F(GameShell, LosingTheFocusPausesPlayAndRegainingItDoesNotResume) {
  Open(2);
  world.GetAppEvents().SetFocus(false);
  world.GetAppEvents().SetFocus(true);
  Settle();
  EXPECT_TRUE(Gc()->IsPaused().Value());
  EXPECT_TRUE(PanelShown());
}

TEST_F(GameShell, TheBackRequestIsIgnoredWhileTheBannerRuns) {
  Load(2);
  EXPECT_TRUE(world.GetAppEvents().RequestBack());
  Settle();
  EXPECT_FALSE(Gc()->IsPaused().Value());
  EXPECT_TRUE(PanelHidden());
}

TEST_F(GameShell, TheBackRequestLeavesTheEndScreenForTheMenu) {
  Open(19);  // no angry customers allowed: waiting loses it
  for (int i = 0; i < 2000 && !Gc()->IsGameOver().Value(); ++i) Frames(1, 0.1f);
  ASSERT_TRUE(Gc()->IsGameOver().Value());
  ASSERT_TRUE(world.GetAppEvents().RequestBack());
  world.GetAppEvents().RequestBack();  // during the fade: nothing more
  Seconds(3);
  EXPECT_EQ(world.ActiveScene().name, "Menu");
}

}  // namespace
