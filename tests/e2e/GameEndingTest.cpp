// The end screen in the game scene: level 1 won through taps shows the clear panel, paid once,
// with its buttons; a level lost shows the fail panel with its reason in the player's language;
// and the buttons lead on.
#include <gtest/gtest.h>

#include <algorithm>

#include "GamePlayTest.h"
#include "app/play/KCICBreakTime.h"
#include "app/play/KCICEndingClear.h"
#include "app/play/KCICEndingFail.h"
#include "app/play/KCICEndingWidgets.h"
#include "app/play/KCICScreenEnd.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "locale/ZLocaleSystem.h"
#include "progress/KCICComfort.h"
#include "services/KuvParentalGate.h"

namespace {

using namespace Kuv::Cook::IceCream;

class GameEnding : public testing_support::GamePlayTest {
 protected:
  KTWEndingBase* Panel() { return Gc()->screenEnd ? Gc()->screenEnd->Ending() : nullptr; }
};

TEST_F(GameEnding, AWonLevelIsPaidOnceAndShowsTheClearPanelWithItsButtons) {
  Open(1);
  const int coinsBefore = Data().Coins();
  ASSERT_TRUE(RunUntil([&] { return Over(); }, 400, true)) << "the bot could not finish level 1";
  ASSERT_TRUE(Gc()->IsWin());
  auto* clear = dynamic_cast<KCICEndingClear*>(Panel());
  ASSERT_NE(clear, nullptr);
  const int earned = Gc()->WinStatus().EarnedCoins;
  EXPECT_EQ(Data().Coins(), coinsBefore + earned);
  EXPECT_EQ(clear->hudCurCoins->txtCoins->text, std::to_string(coinsBefore)) << "counted from before the pay";

  Seconds(1.5f);  // the buttons are up within 1.5 s of the panel
  for (const char* button : {"Next", "Retry", "Menu"}) EXPECT_NE(driver.Shown(button), nullptr) << button;
  // The advert's offer is marked as one and smaller than every button of the way on.
  engine::SceneObject& offer = clear->btnDoubleCoins->Object();
  ASSERT_NE(offer.Find("Television"), nullptr);
  auto* locale = Zelmo::Core::ZEngine::Instance()->GetSystem<Zelmo::ZLocaleSystem>();
  const engine::Text* mark = offer.Find("ad_label")->GetComponentInChildren<engine::Text>();
  EXPECT_EQ(mark->text, locale->GetText("ad_label").value_or("?"));
  const auto area = [](const engine::SceneObject& o) {
    const engine::Vec2 size = o.GetComponent<engine::RectTransform>()->Size();
    return size.x * size.y;
  };
  for (KCICEndingNavBtn* nav : clear->navBtns) EXPECT_LT(area(offer), area(nav->Object()));
  Seconds(3.5f);  // the counts
  EXPECT_EQ(clear->hudCurCoins->txtCoins->text, std::to_string(coinsBefore + earned));
  EXPECT_EQ(Data().Coins(), coinsBefore + earned) << "paid once";

  const int levelBefore = Data().CurLevelIdx();
  Sounds();
  ASSERT_TRUE(driver.Tap("Next"));
  const std::vector<std::string> answer = Sounds();
  EXPECT_NE(std::find(answer.begin(), answer.end(), "tap"), answer.end()) << "the tap answers with a sound";
  driver.Tap("Next");  // a second tap during the fade changes nothing
  Seconds(2);
  EXPECT_EQ(Data().CurLevelIdx(), levelBefore + 1);
  EXPECT_EQ(Panel(), nullptr) << "the next level plays";
}

// After the advert doubled the pay, the panel's reward, the level's own coin counter behind it
// and the player's total all tell the same story.
TEST_F(GameEnding, AfterTheAdvertDoubledThePayThePanelAndTheLevelsCounterAgree) {
  Open(1);
  const int coinsBefore = Data().Coins();
  ASSERT_TRUE(RunUntil([&] { return Over(); }, 400, true));
  auto* clear = dynamic_cast<KCICEndingClear*>(Panel());
  ASSERT_NE(clear, nullptr);
  const int earned = Gc()->WinStatus().EarnedCoins;
  ASSERT_GT(earned, 0);
  Seconds(2.5f);
  ASSERT_TRUE(clear->IsRewardedAdReady());
  ASSERT_TRUE(driver.Tap("DoubleCoins"));
  Seconds(5.5f);  // watched to its reward and its close button
  ASSERT_TRUE(driver.Tap("AdOverlay/Close"));
  Seconds(1);
  const std::string doubled = std::to_string(2 * earned);
  EXPECT_EQ(clear->hudRewardCoins->txt->text, doubled);
  EXPECT_EQ(Gc()->hudEarnedCoins->txtCoins->text, doubled) << "the counter behind the panel";
  EXPECT_EQ(Data().Coins(), coinsBefore + 2 * earned);
  EXPECT_EQ(clear->hudCurCoins->txtCoins->text, std::to_string(coinsBefore + 2 * earned));
}

TEST_F(GameEnding, ALostLevelShowsTheFailPanelWithTheReasonInThePlayersLanguage) {
  Open(19);  // no angry customers allowed: waiting loses it
  const int coinsBefore = Data().Coins();
  ASSERT_TRUE(RunUntil([&] { return Over(); }, 200, false, 0.1f));
  auto* fail = dynamic_cast<KCICEndingFail*>(Panel());
  ASSERT_NE(fail, nullptr);
  auto* locale = Zelmo::Core::ZEngine::Instance()->GetSystem<Zelmo::ZLocaleSystem>();
  ASSERT_TRUE(locale->GetText("fail_reason_angry"));
  EXPECT_EQ(fail->txtReason->text, *locale->GetText("fail_reason_angry"));
  EXPECT_FALSE(fail->txtReason->text.empty());
  EXPECT_NE(fail->imgIcReason->sprite, nullptr);
  Seconds(3);
  EXPECT_NE(driver.Shown("Retry"), nullptr);
  EXPECT_NE(driver.Shown("Menu"), nullptr);
  EXPECT_EQ(driver.Shown("Next"), nullptr);
  EXPECT_EQ(Data().Coins(), coinsBefore);

  ASSERT_TRUE(driver.Tap("Retry"));
  Seconds(2);
  EXPECT_EQ(Panel(), nullptr) << "the level plays again";
  EXPECT_EQ(Data().CurLevelIdx(), 18);
}

}  // namespace

namespace {

// The play-time reminder on its own clock: reached in the middle of a level, it lets the level
// finish and its end show, then the break screen comes, and stays until the next day or a
// grown-up past the gate.
TEST_F(GameEnding, TheReminderLetsTheLevelFinishThenShowsTheBreakUntilTheNextDayOrAGrownUp) {
  Open(1);
  auto* engineObject = Zelmo::Core::ZEngine::Instance();
  ASSERT_NE(engineObject, nullptr);
  ASSERT_NE(engineObject->GetSystem<KCICBreakTime>(false), nullptr);
  auto& comfort = *engineObject->GetSystem<KCICComfort>();
  auto& breakTime = *engineObject->GetSystem<KCICBreakTime>();
  std::string day = "2030-05-01";
  breakTime.today = [&day] { return day; };
  comfort.ReminderMinutes().Next(15);
  comfort.AddPlayTime(15 * 60 - 5, day);  // five seconds of play left
  ASSERT_TRUE(RunUntil([&] { return Over() || breakTime.IsShowing(); }, 400, true));
  EXPECT_TRUE(Over()) << "the level is played to its end";
  EXPECT_TRUE(comfort.IsBreakDue(day));
  EXPECT_FALSE(breakTime.IsShowing()) << "its end shows first";
  Seconds(KCICBreakTime::kAfterLevelSeconds + 0.5f);
  EXPECT_TRUE(breakTime.IsShowing());
  Frames(1);
  EXPECT_EQ(comfort.Model().playedDay, day);

  day = "2030-05-02";
  Frames(2);
  EXPECT_FALSE(breakTime.IsShowing()) << "a new day, a new count";

  day = "2030-05-01";
  comfort.AddPlayTime(15 * 60, day);
  Frames(2);
  ASSERT_TRUE(breakTime.IsShowing());
  auto& gate = *engineObject->GetSystem<Kuv::KuvParentalGate>();
  ASSERT_TRUE(driver.Tap("GrownUps"));
  ASSERT_TRUE(gate.IsShowing());
  for (int digit : gate.Current().digits) gate.Press(digit);
  Frames(2);
  EXPECT_FALSE(breakTime.IsShowing()) << "a grown-up lets play go on";
  EXPECT_FALSE(comfort.IsBreakDue(day));
}

}  // namespace
