// The end screen's panels on their own, over the game data and the advertising stand-in: the
// counts up, the double-coins advert in each of its outcomes, and the fail panel's reason.
#include <gtest/gtest.h>

#include "app/play/KCICEndingClear.h"
#include "app/play/KCICEndingFail.h"
#include "app/play/KCICEndingWidgets.h"
#include "cook/CookFixture.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "level/KCICGameHud.h"
#include "progress/KCICSystem.h"
#include "services/ServicesWorld.h"
#include "services/ZAdSystem.h"

namespace {

using namespace Kuv::Cook::IceCream;
using Kuv::Cook::KuvCookEndingLoseStatus;
using Kuv::Cook::KuvCookEndingWinStatus;
using Kuv::Cook::ViolationType;

// Counts the panels' requests.
struct CountingController : testing_support::TestGame {
  int nexts = 0, restarts = 0, backOuts = 0;
  void SetNextLevel() override { ++nexts; }
  void Restart() override { ++restarts; }
  void BackOut() override { ++backOuts; }
};

class EndingPanelsTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"endings"};
  testing_support::LogCapture log;
  // Empty until Start, because a test chooses the advert's outcome before the world is built.
  std::unique_ptr<services_test::ServicesWorld> app;
  testing_support::TestStarter starter;
  CountingController gc;

  // Call this before Data or any panel builder, since they all go through app. The outcome name
  // decides how a shown advert ends, and a fill rate of 0 leaves the clear panel with no advert to
  // offer.
  void Start(const char* adOutcome = "rewardThenClose", float fillRate = 1) {
    auto ads = services_test::QuickAds();
    ads.service.showOutcome = adOutcome;
    ads.service.fillRate = fillRate;
    app = std::make_unique<services_test::ServicesWorld>(
        dir / "data", std::vector<engine::Prefab>{KCICSystem::MakePrefab(), Zelmo::Ads::KCICAdSystem::MakePrefab(ads)});
    app->Run(1);  // the rewarded advert loads
    starter.engine = app->engineObject;
    gc.starter = &starter;  // the panels reach the systems through the scene's starter
  }
  KCICSystem& Data() { return *app->System<KCICSystem>(); }

  template <class T>
  T* Add(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject* o = parent.AddChild(name);
    o->AddComponent<engine::RectTransform>();
    return o->AddComponent<T>();
  }
  std::vector<KCICEndingNavBtn*> NavButtons(engine::SceneObject& parent, int count) {
    std::vector<KCICEndingNavBtn*> buttons;
    for (int i = 0; i < count; ++i) buttons.push_back(Add<KCICEndingNavBtn>(parent, "Nav" + std::to_string(i)));
    return buttons;
  }

  // Fills in the panel's fields but leaves Init to ShowWin, which has to set the coin total first.
  KCICEndingClear& MakeClear() {
    engine::SceneObject* root = app->world.CreateObject("Clear");
    auto* clear = root->AddComponent<KCICEndingClear>();
    clear->imgClear = Add<engine::Image>(*root, "Picture");
    clear->hudCurCoins = Add<Kuv::Cook::KCICGameHudEarnedCoins>(*root, "Total");
    clear->hudCurCoins->txtCoins = Add<engine::Text>(clear->hudCurCoins->Object(), "Text");
    clear->hudRewardCoins = Add<KCICRewardCoins>(*root, "Reward");
    clear->hudRewardCoins->txt = Add<engine::Text>(clear->hudRewardCoins->Object(), "Text");
    clear->hudServe = Add<KCICEndingHudServe>(*root, "Serve");
    clear->hudServe->txt = Add<engine::Text>(clear->hudServe->Object(), "Text");
    clear->hudServe->imgIcon = Add<engine::Image>(clear->hudServe->Object(), "Icon");
    clear->btnDoubleCoins = Add<KCICEndingNavBtn>(*root, "Double");
    clear->navBtns = NavButtons(*root, 3);
    return *clear;
  }
  // A win of 30 coins, already paid into a total of 130.
  KCICEndingClear& ShowWin(int earned = 30) {
    // The pay must be in the total before Init, because the panel begins its total at the paid sum
    // less the earned coins: with the default, 130 - 30 = 100, counting up to 130.
    Data().SetCoins(100 + earned);
    KCICEndingClear& clear = MakeClear();
    KuvCookEndingWinStatus win;
    win.IsWin = true;
    win.MaxServeValue = 5;
    win.CurServeValue = 5;
    win.EarnedCoins = earned;
    clear.Init(gc, win);
    return clear;
  }
  // Counts the buttons by their own active flag and not by how far they have faded in, so a button
  // that is still arriving already counts as shown.
  static int ShownNavButtons(const KCICEndingClear& clear) {
    int shown = 0;
    for (auto* b : clear.navBtns) shown += b->Object().ActiveSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(EndingPanelsTest, TheClearPanelCountsTheObjectiveAndThePayUpToTheTotal) {
  Start();
  KCICEndingClear& clear = ShowWin();
  // Nothing has run since Init, so these are the starting values it sets itself. The 2 s that
  // follow are enough for all three counts to finish.
  EXPECT_EQ(clear.hudCurCoins->txtCoins->text, "100") << "the total before this level's pay";
  EXPECT_EQ(clear.hudRewardCoins->txt->text, "0");
  EXPECT_EQ(clear.hudServe->txt->text, "0/5");
  app->Run(2);
  EXPECT_EQ(clear.hudServe->txt->text, "5/5");
  EXPECT_EQ(clear.hudRewardCoins->txt->text, "30");
  EXPECT_EQ(clear.hudCurCoins->txtCoins->text, "130");
}

TEST_F(EndingPanelsTest, AWinWithoutCoinsShowsNoRewardAndKeepsTheTotal) {
  Start();
  // With no pay the total starts and ends at 100 + 0 = 100, so its label has nothing to count.
  KCICEndingClear& clear = ShowWin(0);
  app->Run(2);
  EXPECT_FALSE(clear.hudRewardCoins->Object().ActiveSelf());
  EXPECT_EQ(clear.hudCurCoins->txtCoins->text, "100");
}

// The way on never waits behind an advert: next, replay and menu are in place within a second,
// and at every moment the offer has come in no further than any of them.
TEST_F(EndingPanelsTest, WithAnAdvertReadyTheWayOnComesFirstAndTheOfferAfter) {
  Start();
  KCICEndingClear& clear = ShowWin();
  // A button that is not active reads as 0, the same as one that has not begun to fade in, and its
  // CanvasGroup is not looked up.
  auto alpha = [](KCICEndingNavBtn* b) {
    return b->Object().ActiveSelf() ? b->Object().GetComponent<engine::CanvasGroup>()->alpha : 0.0f;
  };
  // Samples the fade every 0.05 s for about 1.5 s. The check comes before the run in each step, so
  // the state straight after Init is covered too.
  for (float t = 0; t < 1.5f; t += 0.05f) {
    for (KCICEndingNavBtn* nav : clear.navBtns)
      ASSERT_LE(alpha(clear.btnDoubleCoins), alpha(nav)) << "the offer ahead of a button at " << t << " s";
    app->Run(0.05f);
  }
  for (KCICEndingNavBtn* nav : clear.navBtns) EXPECT_EQ(alpha(nav), 1.0f);
  EXPECT_EQ(alpha(clear.btnDoubleCoins), 1.0f);
}

TEST_F(EndingPanelsTest, WithoutAnAdvertTheButtonsComeAtOnce) {
  Start("rewardThenClose", 0);
  KCICEndingClear& clear = ShowWin();
  EXPECT_FALSE(clear.IsRewardedAdReady());
  EXPECT_FALSE(clear.btnDoubleCoins->Object().ActiveSelf());
  // No time has run since ShowWin, so the three buttons must have been switched on by Init itself.
  EXPECT_EQ(ShownNavButtons(clear), 3);
  clear.WatchAdToDoubleCoins();  // nothing to watch: nothing happens
  EXPECT_EQ(Data().Coins(), 130);
}

// Whatever the advert does, the buttons appear once it is over; only a watched one doubles.
TEST_F(EndingPanelsTest, TheDoubleCoinsAdvertEndsWithTheButtonsInEveryOutcome) {
  struct Case {
    const char* outcome;
    int coins;
    const char* reward;
  };
  // Only the watched advert pays a second time: the total goes from 130 to 160 and the reward from
  // 30 to 60. The other two outcomes keep the win's own 130 and 30.
  for (const Case& c : {Case{"rewardThenClose", 160, "60"}, Case{"closeEarly", 130, "30"}, Case{"fail", 130, "30"}}) {
    SCOPED_TRACE(c.outcome);
    Start(c.outcome);
    KCICEndingClear& clear = ShowWin();
    app->Run(1);
    clear.WatchAdToDoubleCoins();
    // Leaves time for the advert to end and for the labels to count on, so the checks below read
    // final values.
    app->Run(5);
    EXPECT_FALSE(clear.btnDoubleCoins->Object().ActiveSelf());
    EXPECT_EQ(ShownNavButtons(clear), 3);
    EXPECT_EQ(Data().Coins(), c.coins) << "once at the win and once for a watched advert";
    EXPECT_EQ(clear.hudRewardCoins->txt->text, c.reward);
    EXPECT_EQ(clear.hudCurCoins->txtCoins->text, std::to_string(c.coins));
    // Start builds the new world before its assignment drops the old one, so without this reset
    // two worlds would be open on the same data folder at once. The coins need no clearing, as
    // ShowWin sets the total again for each case.
    app.reset();
  }
}

TEST_F(EndingPanelsTest, ThePanelsButtonsForwardToTheController) {
  Start();
  KCICEndingClear& clear = ShowWin();
  clear.NextLevel();
  clear.Restart();
  // The second call shows that a repeat is passed on as well. No run is needed before the counts
  // are read, because the panel forwards each call at once.
  clear.Restart();
  clear.BackOut();
  EXPECT_EQ(gc.nexts, 1);
  EXPECT_EQ(gc.restarts, 2);
  EXPECT_EQ(gc.backOuts, 1);
}

// Reuses the world and the builders above for the fail panel. It keeps the loaded icons as
// members, so that a test can compare the sprite shown with the one listed for a rule.
class EndingFailTest : public EndingPanelsTest {
 protected:
  std::shared_ptr<engine::Sprite> trashIcon, timeIcon;

  // May be called several times in one test, as each call builds a panel of its own. Trashed is
  // listed every time, TimeOut only on request and Angry never, which lets a test choose a rule
  // with or without an icon. Init comes last, once the fields it works on are filled.
  KCICEndingFail& ShowLoss(ViolationType violation, bool listTimeOut = true) {
    trashIcon = app->world.GetResources().LoadSprite("sprites/ui/icon_no_trash_on");
    timeIcon = app->world.GetResources().LoadSprite("sprites/ui/icon_timer");
    engine::SceneObject* root = app->world.CreateObject("Fail");
    auto* fail = root->AddComponent<KCICEndingFail>();
    fail->imgIcReason = Add<engine::Image>(*root, "Icon");
    fail->txtReason = Add<engine::Text>(*root, "Reason");
    fail->violationIcons = {{ViolationType::Trashed, trashIcon}};
    if (listTimeOut) fail->violationIcons.push_back({ViolationType::TimeOut, timeIcon});
    fail->hudReason = Add<KCICEndingFailHudReason>(*root, "Box");
    fail->hudReason->cg = fail->hudReason->Object().AddComponent<engine::CanvasGroup>();
    fail->redPanda = Add<KCICEndingFailRedPanda>(*root, "Mascot");
    fail->redPanda->imgTarget = fail->redPanda->Object().AddComponent<engine::Image>();
    fail->navBtns = NavButtons(*root, 3);
    KuvCookEndingLoseStatus lose;
    lose.Violation = violation;
    lose.Reason = "Time is up!";
    fail->Init(gc, lose);
    return *fail;
  }
};

TEST_F(EndingFailTest, ALossShowsTheIconListedForItsRuleAndItsReason) {
  Start();
  EXPECT_EQ(ShowLoss(ViolationType::TimeOut).imgIcReason->sprite, timeIcon);
  EXPECT_EQ(ShowLoss(ViolationType::Trashed).imgIcReason->sprite, trashIcon);
  // With TimeOut off the list there is no icon to find: the image stays without a sprite, while
  // the reason's text is still set.
  KCICEndingFail& unlisted = ShowLoss(ViolationType::TimeOut, false);
  EXPECT_EQ(unlisted.imgIcReason->sprite, nullptr);
  EXPECT_EQ(unlisted.txtReason->text, "Time is up!");
}

TEST_F(EndingFailTest, TheButtonsFollowTheReasonBoxOneAfterAnother) {
  Start();
  KCICEndingFail& fail = ShowLoss(ViolationType::Angry);
  auto shown = [&] {
    int n = 0;
    for (auto* b : fail.navBtns) n += b->Object().ActiveSelf() ? 1 : 0;
    return n;
  };
  // The moments checked are 1.2 s, 1.45 s and 2.45 s after Init. At 1.45 s the last button is
  // active but still arriving, which is how the turn-taking shows, and a second later it is in
  // place.
  app->Run(1.2f);
  EXPECT_EQ(shown(), 0) << "the reason box is still arriving";
  EXPECT_FLOAT_EQ(fail.redPanda->imgTarget->color.a, 1);
  app->Run(0.25f);  // the box has arrived: the first button starts at once
  EXPECT_EQ(shown(), 3) << "every button is shown, each waiting its turn";
  EXPECT_TRUE(fail.navBtns[2]->IsArriving());
  app->Run(1);
  EXPECT_FALSE(fail.navBtns[2]->IsArriving());
  EXPECT_FLOAT_EQ(fail.hudReason->cg->alpha, 1);
}

}  // namespace
