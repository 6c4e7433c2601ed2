// The menu scene in a world of its own (no window), driven through the engine's input path: the
// level list and its pages, the guard on scene changes, the reset question, the upgrade tabs, and
// the art the menu asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "SoundSwitch.h"
#include "app/menu/KCICMenuTitle.h"
#include "app/menu/KTWMenuBtnPlay.h"
#include "app/menu/KTWMenuController.h"
#include "app/menu/KTWMenuPopInfo.h"
#include "app/menu/KTWMenuPopInfoLevels.h"
#include "app/menu/KTWMenuPopInfoUpgrades.h"
#include "app/settings/KCICSettings.h"
#include "app/store/KCICStore.h"
#include "cook/KuvCookNotif.h"
#include "core/ZEngine.h"
#include "engine/AppEvents.h"
#include "engine/AudioOutput.h"
#include "engine/Button.h"
#include "engine/Font.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "locale/ZLocaleSystem.h"
#include "progress/KCICSystem.h"
#include "scenes/Menu.h"
#include "scenes/Scenes.h"
#include "services/KuvIconMoreGames.h"
#include "services/KuvLoading.h"
#include "services/KuvParentalGate.h"
#include "services/KuvReviewSystem.h"
#include "services/ZAdSystem.h"
#include "settings/KuvSettings.h"
#include "settings/KuvSettingsView.h"
#include "support/SceneDriver.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"

namespace {

using namespace Kuv::Cook::IceCream;

// Plays the menu by taps and direct calls, then checks its widgets, the progress data, the played
// sounds and the saved files. MenuWorldTest builds the scene for each test; progress is changed
// through Data() and reaches the widgets only when Reload() builds the menu again. Time moves only
// when a test asks for frames or seconds, so a check right after a call sees what the call did by
// itself, and a check after a wait sees the finished animation. MenuBackTest reuses that fixture
// for a table of back-request cases.
constexpr float kFrame = 1.0f / 60.0f;

// The order of the members matters: the world is built with the data folder and the driver with
// the world, and they are destroyed in reverse, so the folder outlasts the world that uses it.
class MenuWorldTest : public ::testing::Test {
 protected:
  testing_support::TempDir dataDir{"menu-scene"};
  engine::World world{{ICECREAM_SOURCE_ASSETS, dataDir, {1280, 720}}};
  testing_support::SceneDriver driver{world};

  void SetUp() override {
    scenes::RegisterScenes(world);
    // The first load is immediate and must succeed, since the accessors below dereference what
    // they find without a check.
    ASSERT_TRUE(world.LoadSceneImmediate(scenes::kMenu));
    Frames(2);
  }
  // The menu built again, as a return from a level does, so changed progress is read anew.
  void Reload() {
    // References taken from Menu(), Levels() or Find() before this point to the old scene's
    // components; fetch them again afterwards.
    world.LoadScene(scenes::kMenu);
    Frames(2);
  }
  void Frames(int n) { driver.Frames(n); }
  void Seconds(float s) { driver.Seconds(s); }

  KCICSystem& Data() { return *Zelmo::Core::ZEngine::Instance()->GetSystem<KCICSystem>(); }
  // The true argument includes inactive objects, so closed pop-ups are found too. There is no null
  // check: call this only while the menu is the loaded scene.
  KTWMenuController& Menu() { return *world.FindComponent<KTWMenuController>(true); }
  KTWMenuPopInfoLevels& Levels() { return *world.FindComponent<KTWMenuPopInfoLevels>(true); }
  template <class T>
  T& Find() {
    return *world.FindComponent<T>(true);
  }
  void UnlockUpTo(int lastIdx) {
    // lastIdx counts from 0 and is included, so UnlockUpTo(5) opens levels 1 to 6. Levels past it
    // are locked again, which makes the result independent of earlier calls.
    for (const auto& level : Data().BundleLevels()) level.Progress()->isUnlocked = level.Idx <= lastIdx;
  }
  void Tap(const engine::SceneObject& o) { driver.Tap(o); }
  void Tap(const engine::Component& c) { driver.Tap(c); }
  void OpenPopInfo() {
    // Shows the pop-up directly instead of through the play button, so tests need not wait for
    // that button's entry.
    Menu().popInfo->Show();
    Seconds(0.3f);
  }
  void ChooseLevelItem(int itemIndex) {
    // The index is a place on the page shown, not a level: on the second page item 1 is level
    // index 11. at() throws if the place does not exist.
    Tap(*Levels().LevelItems().at(static_cast<std::size_t>(itemIndex)));
    Seconds(0.3f);
  }
  void SelectTab(const std::string& id) {
    // An id that matches no tab taps nothing and reports nothing, so a misspelt id shows only in
    // the checks that follow.
    for (auto* tab : Menu().popInfo->tabItems)
      if (tab->id == id) Tap(*tab);
  }
  // Reading the log also empties it: a bare Sounds() call drops what came before, so the next call
  // holds only the step under test.
  std::vector<std::string> Sounds() { return _sounds.Since(world); }
  std::string SavedSettings() {
    std::ifstream file(std::filesystem::path(dataDir.Path()) / "sts.json");
    // A file that is missing gives an empty string, which fails the searches for a saved value
    // rather than stopping the test.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 private:
  testing_support::SoundLog _sounds;
};

// The page is the level index divided by ten, rounded down: index 19 gives page 1, index 20 page
// 2, and 39, the last of the forty levels, page 3.
TEST_F(MenuWorldTest, TheListOpensOnThePageOfTheLatestUnlockedLevel) {
  struct Case {
    int lastUnlockedIdx;
    int page;
  };
  // Ten to a page, both ends of a page included: level 10 is on the first page, level 11 opens
  // the second.
  for (Case c : {Case{0, 0}, Case{8, 0}, Case{9, 0}, Case{10, 1}, Case{19, 1}, Case{20, 2}, Case{39, 3}}) {
    UnlockUpTo(c.lastUnlockedIdx);
    // The list picks its page when it is built, so without the reload the previous case's page
    // would still show.
    Reload();
    EXPECT_EQ(Levels().CurPage(), c.page) << "latest level " << c.lastUnlockedIdx + 1;
  }
}

TEST_F(MenuWorldTest, PagesTurnWithinTheirBoundsAndKeepTheChoice) {
  // Index 12 is the latest unlocked level, so the list opens on the second page, where item 1 is
  // level index 11.
  UnlockUpTo(12);
  Reload();
  OpenPopInfo();
  KCICMenuLevelPaging& paging = *Levels().paging;
  EXPECT_EQ(paging.txtPaging->text, "2/4");
  ChooseLevelItem(1);
  ASSERT_TRUE(Menu().CurSelectedLevel());
  EXPECT_EQ(Menu().CurSelectedLevel()->Idx, 11);
  EXPECT_TRUE(Levels().details->Object().ActiveSelf());

  Tap(*paging.btnLeft);
  EXPECT_EQ(Levels().CurPage(), 0);
  EXPECT_TRUE(Levels().details->Object().ActiveSelf()) << "the chosen level's details stay";
  EXPECT_EQ(Menu().CurSelectedLevel()->Idx, 11) << "the earlier choice stays";
  // Selection follows the level and not the slot: item 1 of this page is level index 1, and must
  // not look chosen because item 1 of the other page is.
  for (auto* item : Levels().LevelItems()) EXPECT_FALSE(item->IsSelected()) << item->txtNum->text;
  EXPECT_EQ(Levels().LevelItems()[0]->txtNum->text, "1");
  Tap(*paging.btnRight);
  EXPECT_TRUE(Levels().LevelItems()[1]->IsSelected()) << "back on its page, the choice shows again";
  Tap(*paging.btnLeft);
  EXPECT_EQ(paging.btnLeft->color, paging.matDisabled);

  Tap(*paging.btnLeft);  // greyed: stays tappable, does nothing
  EXPECT_EQ(Levels().CurPage(), 0);
  // Three taps reach the last page from the first; the other two must change nothing.
  for (int i = 0; i < 5; ++i) Tap(*paging.btnRight);
  EXPECT_EQ(Levels().CurPage(), 3);
  EXPECT_EQ(paging.txtPaging->text, "4/4");
  EXPECT_EQ(paging.btnRight->color, paging.matDisabled);
  EXPECT_EQ(Levels().LevelItems()[9]->txtNum->text, "40");
}

TEST_F(MenuWorldTest, ALockedLevelOnlyWarnsAndTheChosenLevelShowsItsObjective) {
  // Levels 1 and 2 are open, so item 2 is the first locked one and index 1 is the choice made when
  // the list opens.
  UnlockUpTo(1);
  Reload();
  OpenPopInfo();
  Seconds(1.2f);  // the title's and the play button's sounds
  Sounds();
  ChooseLevelItem(2);
  EXPECT_EQ(Menu().CurSelectedLevel()->Idx, 1) << "the choice stays on the next level to play";
  EXPECT_TRUE(Levels().LevelItems()[1]->IsSelected());
  // The warning must be the first clip since the log was emptied. Reading it here also leaves the
  // log clean for the exact comparison after the next choice.
  EXPECT_EQ(Sounds().front(), "bomb");
  auto& notif = Find<Kuv::Cook::KuvCookNotif>();
  EXPECT_EQ(notif.txt->text, "This level is still locked.");

  ChooseLevelItem(0);
  // Clip names are compared with their case: a level item plays "Tap", while a tab plays "tap".
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Tap"});
  EXPECT_EQ(Levels().details->txtObjTitle->text, "Serve 3 customers") << "from the tables, not a literal";
  EXPECT_FALSE(Levels().details->txtObjSubTitle->Object().ActiveSelf()) << "level 1 has no time limit";
  ChooseLevelItem(0);
  EXPECT_TRUE(Sounds().empty()) << "the chosen level again does nothing";
}

// Each won level shows its stars (a level won before stars were kept shows one); the next level
// to play wears the badge and is chosen when the list opens.
TEST_F(MenuWorldTest, WonLevelsShowTheirStarsAndTheNextLevelIsChosen) {
  UnlockUpTo(3);
  const int stored[] = {3, 0, 2, 0};  // the second won before stars were kept
  for (int i = 0; i < 4; ++i) Data().BundleLevels()[static_cast<std::size_t>(i)].Progress()->stars = stored[i];
  Reload();
  OpenPopInfo();
  // Indexes 1 and 3 both store 0 stars. Index 1 has a later level open after it and shows one
  // star; index 3 is the latest open level and shows none, as does the locked index 4.
  const int shown[] = {3, 1, 2, 0, 0};
  for (int i = 0; i < 5; ++i) {
    const KTWMenuPopInfoLevelItem& item = *Levels().LevelItems()[static_cast<std::size_t>(i)];
    int lit = 0;
    // An earned star is an active object, so adding up the flags counts the lit ones.
    for (const engine::Image* star : item.imgStars) lit += star->Object().ActiveSelf();
    EXPECT_EQ(lit, shown[i]) << "level " << i + 1;
    EXPECT_EQ(item.imgNext->Object().ActiveSelf(), i == 3) << "level " << i + 1;
    EXPECT_EQ(item.IsSelected(), i == 3) << "level " << i + 1;
  }
  ASSERT_TRUE(Menu().CurSelectedLevel());
  EXPECT_EQ(Menu().CurSelectedLevel()->Idx, 3);
  EXPECT_TRUE(Levels().details->Object().ActiveSelf());
  EXPECT_EQ(Levels().details->txtLevel->text, "4");
  // No level is tapped first: the choice made on opening must be enough for the play button.
  Tap(*Levels().details->btnPlay);
  EXPECT_EQ(Data().CurLevelIdx(), 3) << "one tap on play goes on";
}

// The first visit of a run: the title drops and Play answers within a second of the first frame.
TEST_F(MenuWorldTest, PlayAnswersWithinASecondOfTheMenusFirstFrame) {
  auto& play = Find<KTWMenuBtnPlay>();
  double answered = -1;
  for (int i = 0; i < 120 && answered < 0; ++i) {
    Frames(1);
    // On pass i the loop has run i + 1 frames and SetUp two more, hence i + 3: i = 57 is frame 60,
    // exactly one second. If play never answers within the 120 passes, answered stays -1 and the
    // first check fails.
    if (play.Object().IsActiveInHierarchy() && play.CanTap()) answered = (i + 3) * kFrame;  // two set-up frames
  }
  EXPECT_GT(answered, 0);
  EXPECT_LE(answered, 1.0);
}

// Play takes no tap while it comes in: one then is lost, one after its entry opens the levels.
TEST_F(MenuWorldTest, PlayTakesNoTapBeforeItsEntryEnds) {
  auto& play = Find<KTWMenuBtnPlay>();
  // Waits until the button can be seen but is still fading in, the moment when a player might
  // already tap it.
  ASSERT_TRUE(driver.RunUntil([&] { return play.Object().IsActiveInHierarchy() && play.srBtn->color.a > 0.3f; }, 3));
  ASSERT_FALSE(play.CanTap()) << "still coming in";
  Tap(play);
  // Long enough for the pop-up to open if the tap had counted, or if it had been kept for later.
  Seconds(0.3f);
  EXPECT_FALSE(Menu().popInfo->Object().ActiveSelf()) << "a tap during the entry";
  ASSERT_TRUE(driver.RunUntil([&] { return play.CanTap(); }, 2));
  Tap(play);
  Seconds(0.3f);
  EXPECT_TRUE(Menu().popInfo->Object().ActiveSelf()) << "a tap after the entry";
}

// A tab tapped again answers with its tap, and only that: its content stays as it was.
TEST_F(MenuWorldTest, AReselectedTabPlaysTapAndChangesNothing) {
  OpenPopInfo();
  SelectTab("kitchen");
  Seconds(0.3f);
  // Takes a copy of the active flags in the order of the contents, so that the state before and
  // after the second tap can be compared as a whole.
  auto shownContents = [&] {
    std::vector<bool> shown;
    for (auto* content : Menu().popInfo->contents) shown.push_back(content->Object().ActiveSelf());
    return shown;
  };
  const std::vector<bool> before = shownContents();
  // Drops the sounds of opening the pop-up and of the first selection, so that the second tap's
  // clip stands alone.
  Sounds();
  SelectTab("kitchen");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"tap"});
  EXPECT_EQ(shownContents(), before);
}

// Each switch of the settings pop-up reaches the file when it is tapped, while the pop-up is open.
TEST_F(MenuWorldTest, TheSettingsSwitchesAreSavedWhenTapped) {
  KCICSettings& settings = *Menu().popSettings;
  settings.Show();
  Seconds(0.6f);
  Tap(*settings.btnBgm);
  // The file is read with no wait and no closing in between, so the save has to happen within the
  // tap. The text is matched exactly, so a space after the colon would fail here.
  EXPECT_NE(SavedSettings().find("\"isBgmOn\":false"), std::string::npos) << SavedSettings();
  Tap(*settings.btnSfx);
  EXPECT_NE(SavedSettings().find("\"isSfxOn\":false"), std::string::npos) << SavedSettings();
  EXPECT_TRUE(settings.Object().ActiveSelf()) << "the pop-up is still open";
}

TEST_F(MenuWorldTest, TheFirstRequestToLeaveWinsAndTheCoverTakesLaterTaps) {
  UnlockUpTo(5);
  Reload();
  OpenPopInfo();
  ChooseLevelItem(3);
  Tap(*Levels().details->btnPlay);
  // The chosen level is recorded as soon as play is tapped, before the scene changes.
  EXPECT_TRUE(Data().HasBeenToMainMenu);
  EXPECT_EQ(Data().CurLevelIdx(), 3);

  // During the fade: a tap on another level reaches the cover, and a second play is refused.
  Tap(*Levels().LevelItems()[1]);
  EXPECT_EQ(Menu().CurSelectedLevel()->Idx, 3);
  KTWMenuPopInfoLevelItem& other = *Levels().LevelItems()[1];
  // Called directly, past the cover that stops taps, to check that the controller itself also
  // refuses a second departure: the recorded level must stay 3.
  Menu().SelectLevel(other);
  Menu().ToGameScene();
  EXPECT_EQ(Data().CurLevelIdx(), 3);

  Seconds(1.5f);
  EXPECT_EQ(world.ActiveScene().name, "Game");
  EXPECT_EQ(Data().CurLevelIdx(), 3);
}

TEST_F(MenuWorldTest, AnUnknownSceneIsReportedAndTheMenuStaysUsable) {
  // A failed change must release the guard that refuses second requests; otherwise the ordinary
  // play further down would be turned away and the menu would stay.
  Menu().ToScene("NoSuchScene");
  Seconds(1.5f);
  EXPECT_EQ(world.ActiveScene().name, scenes::kMenu);
  OpenPopInfo();
  ChooseLevelItem(0);
  Tap(*Levels().details->btnPlay);
  Seconds(1.5f);
  EXPECT_EQ(world.ActiveScene().name, "Game") << "no change was left half begun";
}

TEST_F(MenuWorldTest, ResettingKeepsTheCoinsAndIsRefusedWhileAChangeIsUnderWay) {
  UnlockUpTo(5);
  Data().SetCoins(120);
  Reload();
  KCICSettings& settings = *Menu().popSettings;
  auto& notif = Find<Kuv::Cook::KuvCookNotif>();

  // ResetGame only asks; nothing is cleared until the question is answered with yes.
  settings.ResetGame();
  Seconds(0.5f);
  EXPECT_EQ(notif.txt->text, "Start the whole game again from the beginning?");
  Tap(notif.btnNo->Object());
  Seconds(0.5f);
  EXPECT_TRUE(Data().BundleLevels()[5].IsUnlocked()) << "no leaves the progress as it was";

  // A level's play has begun: the reset waits for nothing and does nothing.
  OpenPopInfo();
  ChooseLevelItem(5);
  Tap(*Levels().details->btnPlay);
  settings.ResetGame();
  // Answers yes by a direct call, since the fade has begun: even then the progress must stay
  // whole.
  notif.Yes();
  EXPECT_TRUE(Data().BundleLevels()[5].IsUnlocked());
  Seconds(1.5f);
  EXPECT_EQ(world.ActiveScene().name, "Game");

  world.LoadScene(scenes::kMenu);
  Frames(2);
  // The menu was built anew, so the settings and the question are fetched again; the references
  // from the top of the test belong to the earlier scene.
  Menu().popSettings->ResetGame();
  Seconds(0.5f);
  Find<Kuv::Cook::KuvCookNotif>().Yes();
  // After the reset the second level is locked again, while the 120 coins stay.
  EXPECT_FALSE(Data().BundleLevels()[1].IsUnlocked());
  EXPECT_EQ(Data().Coins(), 120);
  Seconds(1.5f);
  EXPECT_EQ(world.ActiveScene().name, scenes::kMenu);
}

TEST_F(MenuWorldTest, TheLanguageViewsSoundSwitchIsTheGamesOneAndReachesItsFileAtOnce) {
  KCICSettings& settings = *Menu().popSettings;
  settings.Show();
  Seconds(0.6f);
  settings.ShowLanguages();
  Seconds(0.4f);
  auto* view = Find<Kuv::KuvSettings>().view;
  ASSERT_TRUE(view->Object().ActiveSelf());
  // Effects start switched on, so one tap turns them off. The game's own switch, the pop-up's
  // button and the saved file must then agree without another frame.
  Tap(*view->btnSfx);
  EXPECT_FALSE(testing_support::SoundSwitch(Zelmo::Audio::SoundKind::Effects).Value());
  EXPECT_FALSE(settings.btnSfx->IsEnable().Value()) << "the pop-up's switch follows";
  EXPECT_NE(SavedSettings().find("\"isSfxOn\":false"), std::string::npos) << SavedSettings();

  Find<Kuv::KuvSettings>().Hide();  // the view covers the pop-up while it shows
  Seconds(0.4f);
  Tap(*settings.btnSfx);  // and back from the pop-up: the view follows
  EXPECT_TRUE(testing_support::SoundSwitch(Zelmo::Audio::SoundKind::Effects).Value());
  EXPECT_TRUE(view->btnSfx->IsOn().Value());
}

TEST_F(MenuWorldTest, TheLanguageViewTakesThePanelsPlaceWithOneCloseCrossAndOneLineNames) {
  world.SetScreenSize({844, 390});  // a phone, where a name rasterised small broke inside its word
  Frames(1);
  KCICSettings& settings = *Menu().popSettings;
  settings.Show();
  Seconds(0.6f);
  settings.ShowLanguages();
  Seconds(0.4f);
  EXPECT_FALSE(settings.panel->Object().IsActiveInHierarchy()) << "its close cross would show under the view's";
  auto* view = Find<Kuv::KuvSettings>().view;
  // The scene reads the source assets, which hold no fonts: the names are laid out in the build's.
  const auto fonts = engine::FontChain::Default(ICECREAM_DEFAULT_ASSET_DIR);
  for (auto* button : view->Object().GetComponentsInChildren<Kuv::KuvSettingsBtnLanguage>(false)) {
    auto* title = button->Object().Find("Title")->GetComponent<engine::Text>();
    // The font is set before the layout is read, because the line count depends on the widths of
    // that font's letters.
    title->font = fonts;
    EXPECT_EQ(title->CurrentLayout().lines.size(), 1u) << title->text;
  }
  Find<Kuv::KuvSettings>().Hide();
  Seconds(0.4f);
  EXPECT_TRUE(settings.panel->Object().IsActiveInHierarchy());
}

// Every upgrade is named in the player's language, and a change of language names it again.
TEST_F(MenuWorldTest, UpgradeNamesFollowTheLanguage) {
  auto* locale = Zelmo::Core::ZEngine::Instance()->GetSystem<Zelmo::ZLocaleSystem>();
  OpenPopInfo();
  SelectTab("kitchen");
  auto& kitchen = Find<KTWMenuPopInfoKitchenware>();
  auto& ingredients = Find<KTWMenuPopInfoIngreds>();
  const auto titles = [&] {
    // The title of the details comes first, so front() is the selected upgrade and the rest are
    // the items of both tabs.
    std::vector<std::string> out{kitchen.details->txtTitle->text};
    for (auto* item : kitchen.Items()) out.push_back(item->txtTitle->text);
    for (auto* item : ingredients.Items()) out.push_back(item->txtTitle->text);
    return out;
  };
  const std::vector<std::string> english = titles();
  EXPECT_EQ(english.front(), "MILKSHAKE MAKER");
  for (const char* lang : {"de", "zh"}) {
    SCOPED_TRACE(lang);
    // The names are read straight after the switch, with no frame run, so the texts must follow
    // the language change itself.
    locale->SelectedLang().Next(lang);
    const std::vector<std::string> shown = titles();
    ASSERT_EQ(shown.size(), english.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_FALSE(shown[i].empty());
      // Only Chinese has to differ from English for each name; for German it is enough that no
      // name is empty.
      if (std::string(lang) == "zh") {
        EXPECT_NE(shown[i], english[i]);
      }
    }
    EXPECT_EQ(shown.front(), locale->GetText("upgrade_milkshake_maker"));
  }
  locale->SelectedLang().Next("en");
  EXPECT_EQ(titles(), english);
}

TEST_F(MenuWorldTest, AnUpgradeSpendsExactlyItsCostAndTooFewCoinsOnlySaySo) {
  // Exactly the price of the step: the purchase must go through with nothing to spare and leave 0.
  Data().SetCoins(80);  // the milkshake maker's second step
  Reload();
  OpenPopInfo();
  SelectTab("kitchen");
  auto& kitchen = Find<KTWMenuPopInfoKitchenware>();
  ASSERT_EQ(kitchen.CurSelectedItem()->Id(), "milkshake_maker");
  KCICMenuKitchenwareDetails& details = *kitchen.details;
  EXPECT_EQ(details.txtCoins->text, "80");
  EXPECT_EQ(details.hudCookTime->txtFrom->text, "8s");
  EXPECT_EQ(details.hudCookTime->txtTo->text, "7s");
  Sounds();

  details.Upgrade();
  EXPECT_EQ(Data().Coins(), 0);
  EXPECT_EQ(Data().ProgressModel().GetKitchenwareLevel("milkshake_maker"), 2);
  EXPECT_EQ(Sounds().back(), "levelup");
  // Counts lit dots by their active objects, for the list item and the details alike: both must
  // show 2 after the purchase.
  const auto lit = [](const std::vector<engine::Image*>& dots) {
    return std::count_if(dots.begin(), dots.end(), [](engine::Image* d) { return d->Object().ActiveSelf(); });
  };
  EXPECT_EQ(lit(kitchen.CurSelectedItem()->progressDots), 2);
  EXPECT_EQ(lit(details.dots->dots), 2);
  // The details have moved on to the following step, so this is the slot count that the next
  // upgrade would bring.
  EXPECT_EQ(details.hudSlot->txtTo->text, "3");

  details.Upgrade();  // 160 wanted, none left
  EXPECT_EQ(Data().ProgressModel().GetKitchenwareLevel("milkshake_maker"), 2);
  EXPECT_EQ(Sounds().front(), "bomb");
  // The refusal sounds at once, but the message needs time to come in before its visibility is
  // checked.
  Seconds(0.6f);
  auto& notif = Find<Kuv::Cook::KuvCookNotif>();
  EXPECT_TRUE(notif.IsVisible());
  EXPECT_EQ(notif.txt->text,
            Zelmo::Core::ZEngine::Instance()->GetSystem<Zelmo::ZLocaleSystem>()->GetText("not_enough_coins"));
  EXPECT_FALSE(Zelmo::Core::ZEngine::Instance()->GetSystem<KCICStore>()->IsShowing()) << "no priced packs for a child";
}

TEST_F(MenuWorldTest, AMaxedItemShowsItsLastValuesAndNoButton) {
  // Puts each kitchenware record at its last step, so whichever item is selected on opening has no
  // next one.
  for (auto& record : Data().ProgressModel().kitchenware) record.lvl.idx = 5;
  Reload();
  OpenPopInfo();
  SelectTab("kitchen");
  KCICMenuKitchenwareDetails& details = *Find<KTWMenuPopInfoKitchenware>().details;
  EXPECT_FALSE(details.NextStepModel());
  EXPECT_FALSE(details.btnUpgrade->ActiveSelf());
  EXPECT_FALSE(details.coinsGroup->ActiveSelf());
  EXPECT_TRUE(details.txtMaxedOut->Object().ActiveSelf());
  EXPECT_EQ(details.hudCookTime->txtMax->text, "4s");
  EXPECT_TRUE(details.hudSlot->Object().ActiveSelf());
  EXPECT_EQ(details.hudSlot->txtMax->text, "4");
  EXPECT_FALSE(details.hudCookTime->txtTo->Object().ActiveSelf());
  const int coins = Data().Coins();
  // The button is hidden, so the method is called directly: with no step left it must not touch
  // the coins.
  details.Upgrade();
  EXPECT_EQ(Data().Coins(), coins);
}

TEST_F(MenuWorldTest, TheIngredientTabListsOnlyWhatAnUpgradePrices) {
  // Play adds records no upgrade prices; they have no steps and no pictures.
  Data().ProgressModel().ingredients.emplace_back("ice_chocolate");
  Data().ProgressModel().ingredients.emplace_back("sprinkles_rainbow");
  Reload();
  std::vector<std::string> listed;
  for (auto* item : Find<KTWMenuPopInfoIngreds>().Items()) listed.push_back(item->Id());
  std::vector<std::string> priced;
  for (const auto& upgrade : Data().GameConfig().ingredUpgrades) priced.push_back(upgrade.id);
  // The order is compared as well as the ids: the list follows the upgrade table, and the two
  // added records must leave no trace.
  EXPECT_EQ(listed, priced);
}

TEST_F(MenuWorldTest, EveryStepOfEveryUpgradeHasItsIcon) {
  const std::filesystem::path sprites = std::filesystem::path(ICECREAM_SOURCE_ASSETS) / "sprites";
  const auto& config = Data().GameConfig();
  std::vector<std::string> missing;
  auto check = [&](const std::string& id, std::size_t steps) {
    // Steps are numbered from 1 in the file names, so an upgrade with three steps needs _1, _2 and
    // _3.
    for (std::size_t lvl = 1; lvl <= steps; ++lvl) {
      const std::string path = "menu/" + id + "_" + std::to_string(lvl) + ".svg";
      if (!std::filesystem::exists(sprites / path)) missing.push_back(path);
    }
  };
  for (const auto& upgrade : config.kitchenwareUpgrades) check(upgrade.id, upgrade.steps.size());
  for (const auto& upgrade : config.ingredUpgrades) check(upgrade.id, upgrade.steps.size());
  // front() is evaluated only when the check fails, which means the list is not empty then.
  EXPECT_TRUE(missing.empty()) << missing.front();
  // Every other sprite the menu builds is loaded with the scene, and a missing one fails every
  // test here through the error the resource loader logs.
}

TEST_F(MenuWorldTest, TheTitleCutShortLandsOnItsPlace) {
  KCICMenuTitle& title = *Menu().title;
  const engine::Vec2 rest = title.RestPosition();
  // Stops halfway through the fall, so that the second animation starts from neither the top nor
  // the resting place.
  Seconds(KCICMenuTitle::kDelay + KCICMenuTitle::kDuration / 2);  // mid-drop
  const engine::Vec3 midway = title.Object().Position();
  Menu().AnimateTitle();
  Frames(1);
  // One frame after the restart the title must still be where it was cut short, without jumping
  // back up or down to its end.
  EXPECT_NEAR(title.Object().Position().y, midway.y, 1e-3f) << "it goes on from where it is";
  Seconds(2);
  EXPECT_NEAR(title.Object().Position().x, rest.x, 1e-3f);
  EXPECT_NEAR(title.Object().Position().y, rest.y, 1e-3f);
}

TEST_F(MenuWorldTest, NothingToPromoteShowsNoIcon) {
  world.LoadScene(scenes::kMenu);
  Frames(1);  // built; its controllers start on the next frame
  // SetUp has already started one menu, so the scene is loaded again and stopped after a single
  // frame: the list has to be empty before the controllers start and read it.
  Find<Kuv::KuvIconMoreGames>().models.clear();
  Seconds(4);
  EXPECT_FALSE(Find<Kuv::KuvIconMoreGames>().Object().ActiveSelf());
}

}  // namespace

// Back requests in the menu (Escape, the phone's back key): each closes the newest thing shown
// over the menu, and once nothing is left the program quits; during a scene change's fade and
// while an advert covers the screen they are dropped.
class MenuBackTest;

// One row of the table: open puts something over the menu, afterOneBack says what must hold after
// the first request, and backsToQuit counts all requests including that first one. A pop-up takes
// 2: one closes it, the next quits.
struct BackCase {
  const char* name;
  std::function<void(MenuBackTest&)> open;
  std::function<bool(MenuBackTest&)> afterOneBack;  // what the first request left
  int backsToQuit;                                  // 0: the first request is dropped and nothing quits
};

// The case functions are plain lambdas outside the class, so the protected fixture members they
// use are made public here. The static accessors reach systems through the engine and need no
// fixture, which lets some cases ignore their argument.
class MenuBackTest : public MenuWorldTest, public testing::WithParamInterface<BackCase> {
 public:
  using MenuWorldTest::Data;
  using MenuWorldTest::Find;
  using MenuWorldTest::Menu;
  using MenuWorldTest::Seconds;
  using MenuWorldTest::UnlockUpTo;
  using MenuWorldTest::world;
  static KCICStore& Store() { return *Zelmo::Core::ZEngine::Instance()->GetSystem<KCICStore>(); }
  static Kuv::KuvParentalGate& Gate() { return *Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::KuvParentalGate>(); }
  static Kuv::KuvSettings& LanguageView() { return *Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::KuvSettings>(); }
  static Zelmo::Ads::KCICAdSystem& Ads() {
    return *Zelmo::Core::ZEngine::Instance()->GetSystem<Zelmo::Ads::KCICAdSystem>();
  }
  bool SettingsShown() { return Menu().popSettings->Object().ActiveSelf(); }
  bool Quitting() { return world.GetAppEvents().IsQuitRequested(); }
};

TEST_P(MenuBackTest, ClosesTheNewestThingShownThenQuits) {
  const BackCase c = GetParam();
  Seconds(3);  // the title, the play button and the adverts' first loads
  c.open(*this);
  // Lets what was opened finish coming in, so the request meets it fully shown.
  Seconds(1);
  world.GetAppEvents().RequestBack();
  Seconds(1);
  EXPECT_TRUE(c.afterOneBack(*this));
  int backs = 1;
  // Counts further requests until the program quits. Six in total is the limit, so a menu that
  // never quits fails the checks instead of hanging. Cases with backsToQuit 0 skip the loop.
  while (!Quitting() && c.backsToQuit > 0 && backs < 6) {
    world.GetAppEvents().RequestBack();
    Seconds(1);
    ++backs;
  }
  // Checks both directions: a dropped request must not quit, and the other cases must quit in the
  // end.
  EXPECT_EQ(Quitting(), c.backsToQuit > 0);
  if (c.backsToQuit > 0) {
    EXPECT_EQ(backs, c.backsToQuit);
  }
}

// The last argument names each run after its case, as in
// Shown/MenuBackTest.ClosesTheNewestThingShownThenQuits/PopUp, so case names must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shown, MenuBackTest,
    testing::Values(
        BackCase{"Nothing", [](MenuBackTest&) {}, [](MenuBackTest&) { return true; }, 1},
        BackCase{"PopUp", [](MenuBackTest& t) { t.Menu().TapPlay(); },
                 [](MenuBackTest& t) { return !t.Menu().popInfo->Object().ActiveSelf(); }, 2},
        BackCase{"Store", [](MenuBackTest&) { MenuBackTest::Store().Show(true); },
                 [](MenuBackTest&) { return !MenuBackTest::Store().IsShowing(); }, 2},
        BackCase{"GateOverTheStore",
                 [](MenuBackTest&) {
                   MenuBackTest::Store().Show(true);
                   // Going back must dismiss the gate without running the action it protects, so
                   // the action itself fails the test. The store below has to stay open, which is
                   // why quitting takes three requests.
                   MenuBackTest::Gate().Ask([] { ADD_FAILURE() << "the gate was passed"; });
                 },
                 [](MenuBackTest&) { return !MenuBackTest::Gate().IsShowing() && MenuBackTest::Store().IsShowing(); },
                 3},
        BackCase{"Settings", [](MenuBackTest& t) { t.Menu().popSettings->Show(); },
                 [](MenuBackTest& t) { return !t.SettingsShown(); }, 2},
        BackCase{"LanguageOverTheSettings",
                 [](MenuBackTest& t) {
                   t.Menu().popSettings->Show();
                   // The settings must be fully open before the languages cover them; the order of
                   // opening decides which one a request closes first.
                   t.Seconds(1);
                   t.Menu().popSettings->ShowLanguages();
                 },
                 [](MenuBackTest& t) {
                   return !MenuBackTest::LanguageView().view->Object().ActiveSelf() && t.SettingsShown();
                 },
                 3},
        BackCase{"ResetQuestion",
                 [](MenuBackTest& t) {
                   // With level index 5 open, the later check can tell a dismissed question from a
                   // confirmed one, which would have locked it again.
                   t.UnlockUpTo(5);
                   t.Menu().popSettings->Show();
                   t.Seconds(1);
                   t.Menu().popSettings->ResetGame();
                 },
                 [](MenuBackTest& t) {
                   // Going back counts as no: the question goes, the settings stay, and neither
                   // the progress nor the scene changes.
                   return !t.Find<Kuv::Cook::KuvCookNotif>().IsVisible() && t.SettingsShown() &&
                          t.Data().BundleLevels().at(5).IsUnlocked() && t.world.ActiveScene().name == "Menu";
                 },
                 3},
        BackCase{"DuringAFade", [](MenuBackTest& t) { t.Menu().ToScene("Game"); },
                 [](MenuBackTest& t) { return t.world.ActiveScene().name == "Game"; }, 0},
        BackCase{
            "WhileAPurchaseWaits",
            [](MenuBackTest&) { Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::KuvLoading>()->Show(true); },
            [](MenuBackTest&) { return Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::KuvLoading>()->IsShowing(); },
            0},
        BackCase{"ReviewPrompt",
                 [](MenuBackTest&) { Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::KuvReviewSystem>()->Show(); },
                 [](MenuBackTest& t) { return t.world.FindObject("ReviewDialog") == nullptr; }, 2},
        BackCase{"DuringAnAdvert",
                 [](MenuBackTest&) { ASSERT_TRUE(MenuBackTest::Ads().Show(Zelmo::Ads::AdType::Interstitial, {}, {})); },
                 [](MenuBackTest&) { return MenuBackTest::Ads().IsShowingFullScreen(); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// The child's settings hold no reset: it and the comfort settings wait in the parents' corner,
// which opens only past the gate (a wrong answer keeps it shut).
TEST_F(MenuWorldTest, TheParentsCornerWithTheResetOpensOnlyPastTheGate) {
  Menu().popSettings->Show();
  Seconds(0.6f);
  EXPECT_EQ(nullptr, driver.Shown("Reset"));
  EXPECT_EQ(nullptr, driver.Shown("Relaxed")) << "comfort settings are the grown-ups'";
  ASSERT_NE(nullptr, driver.Shown("GrownUps"));
  auto& gate = *Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::KuvParentalGate>();
  Menu().OpenParentsCorner();
  ASSERT_TRUE(gate.IsShowing());
  // Adding 3 modulo 10 gives a digit from 0 to 9 that is never the right one: 4 becomes 7 and 8
  // becomes 1.
  for (int digit : gate.Current().digits) gate.Press((digit + 3) % 10);
  Seconds(1);
  EXPECT_FALSE(Menu().popParents->Object().ActiveSelf());
  EXPECT_TRUE(gate.IsLocked());

  // The wrong answer locked the gate, so the right digits are pressed only once the lock time has
  // passed; they are read again from the question current by then.
  Seconds(Kuv::KuvParentalGate::kFirstLockSeconds);
  for (int digit : gate.Current().digits) gate.Press(digit);
  Seconds(0.6f);
  EXPECT_TRUE(Menu().popParents->Object().ActiveSelf());
  EXPECT_FALSE(Menu().popSettings->Object().ActiveSelf()) << "the corner takes the settings' place";
  for (const char* control : {"Reset", "Restore", "Privacy", "Reminder", "Relaxed"})
    EXPECT_NE(nullptr, driver.Shown(control)) << control;
}

}  // namespace
