// The coin and candy counters: a change counts up with its sound or jumps without it, and the
// coin counter follows the player's coin total.
#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "engine/AudioOutput.h"
#include "engine/Canvas.h"

namespace {

using app_test::KCICSystem;
using services_test::ServicesWorld;

// Builds a fresh world with one counter on a canvas for each test, drives it through Init and Set,
// and reads the result back from the label's text and the history of played clips. The count moves
// on as the test runs the world, so a check between two runs sees it part way. The 0.2 s delay and
// 0.5 s duration set here decide the moments at which the tests look.
class CountersTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"counters"};
  ServicesWorld app{
      dir / "data",
      {Zelmo::Audio::SoundSettings::MakePrefab(), KCICSystem::MakePrefab(), services_test::AudioTemplate()}};
  Kuv::KCICHudCoins* coins = nullptr;
  engine::Text* label = nullptr;

  void SetUp() override {
    engine::SceneObject* canvas = app.world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* counter = canvas->AddChild("Coins");
    counter->AddComponent<engine::RectTransform>();
    coins = counter->AddComponent<Kuv::KCICHudCoins>();
    label = counter->AddChild("Value")->AddComponent<engine::Text>();
    coins->txt = label->Object().AddComponent<Kuv::KuvResponsiveText>();
    coins->txt->duration = 0.5f;
    coins->txt->delay = 0.2f;
    coins->sfxAdded = "coins";
    app.Run(0.1f);
  }
  int Shown() { return std::stoi(label->text); }
  int CoinSounds() {
    int n = 0;
    for (const auto& played : static_cast<engine::NullAudioOutput&>(app.world.GetAudio()).History())
      n += played.clip == "coins";
    return n;
  }
};

TEST_F(CountersTest, InitShowsTheValueAtOnce) {
  coins->Init(*app.engineObject, 7);
  EXPECT_EQ(label->text, "7");
}

TEST_F(CountersTest, AChangeWithSoundCountsAfterTheDelayAndAJumpIsSilent) {
  coins->Init(*app.engineObject, 100);
  coins->Set(130, true);
  EXPECT_EQ(CoinSounds(), 1);
  // 0.15 s is still inside the 0.2 s delay. The next 0.3 s reaches 0.45 s, halfway through the
  // count, and the last run goes past its end at 0.7 s.
  app.Run(0.15f);
  EXPECT_EQ(Shown(), 100) << "still in the delay";
  app.Run(0.3f);
  EXPECT_GT(Shown(), 100);
  EXPECT_LT(Shown(), 130) << "counting";
  app.Run(0.5f);
  EXPECT_EQ(Shown(), 130);

  coins->Set(20, false);
  EXPECT_EQ(Shown(), 20);
  EXPECT_EQ(CoinSounds(), 1);
}

TEST_F(CountersTest, ASecondChangeCountsOnFromTheValueShown) {
  coins->Init(*app.engineObject, 0);
  // Without a delay, 0.45 s of the 0.5 s count has passed when the second change comes, so a
  // restart from 0 would show a value far below midway.
  coins->txt->delay = 0;
  coins->Set(100, true);
  app.Run(0.45f);
  int midway = Shown();
  coins->Set(200, true);
  app.Run(0.02f);
  EXPECT_GE(Shown(), midway) << "no jump back to where the first count began";
  app.Run(1);
  EXPECT_EQ(Shown(), 200);
}

TEST_F(CountersTest, TheCoinCounterFollowsTheCoinTotal) {
  coins->Init(*app.engineObject, 0);
  app.System<KCICSystem>()->PurchaseCoins(500);
  app.Run(1);
  EXPECT_EQ(Shown(), 500);
  EXPECT_EQ(coins->Value(), 500);
}

}  // namespace
