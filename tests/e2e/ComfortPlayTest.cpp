// A level played the comfortable way and won: relaxed, at the slowest speed, laid out for the left
// hand, with the lines said aloud, played by the bot through the engine's input path.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "GamePlayTest.h"
#include "app/play/KCICGameTutorPanel.h"
#include "app/play/KCICGameTutorial.h"
#include "cook/KuvCookHudIconObjective.h"
#include "cook/KuvCookHudTimer.h"
#include "engine/FileIO.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "progress/KCICComfort.h"

namespace {

class ComfortPlay : public testing_support::GamePlayTest {
 protected:
  static bool Has(const std::vector<std::string>& sounds, const std::string& name) {
    return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
  }
};

TEST_F(ComfortPlay, ARelaxedLevelAtTheSlowestSpeedWithTheLeftHandedLayoutIsWon) {
  ASSERT_TRUE(engine::WriteFileAtomic(dataDir / "comfort.json",
                                      R"({"relaxed":true,"gameSpeed":0.5,"mirrored":true,"voiceOn":true})"));
  Load(20);  // coins, a time limit of 240 s, milkshakes and cupcakes
  EXPECT_TRUE(Gc()->IsRelaxed());
  EXPECT_FLOAT_EQ(Gc()->GameSpeed(), 0.5f);
  EXPECT_TRUE(Gc()->CurLevel().HasTimeLimit());
  EXPECT_FALSE(Gc()->hudTimer->Object().ActiveSelf()) << "a relaxed level has no time limit";
  // Stations on the right, the cone at the far end, the rule icons on the left.
  EXPECT_GT(Gc()->stations.iceCone->Object().Position().x, 8);
  auto anchorX = [](const engine::Component& c) {
    return c.Object().GetComponent<engine::RectTransform>()->anchorMin.x;
  };
  EXPECT_EQ(anchorX(*Gc()->hudCantAngry), 0);
  EXPECT_EQ(anchorX(*Gc()->hudServe), 1);
  EXPECT_EQ(anchorX(*Gc()->gameTutorial->panel), 0) << "the lesson's box covers no station";
  EXPECT_TRUE(Banner().txtRelaxed->Object().ActiveSelf());
  EXPECT_FALSE(Banner().txtObjectiveSubtitle->Object().ActiveSelf());

  PassBanner();
  const std::vector<std::string> bannerSounds = Sounds();
  const std::string objective = "objective_coins_other_" + std::to_string(Gc()->CurLevel().serveCount);
  EXPECT_TRUE(Has(bannerSounds, objective)) << "the objective is said";
  EXPECT_TRUE(Has(bannerSounds, "objective_relaxed"));

  std::vector<std::string> played;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (std::string& s : Sounds()) played.push_back(std::move(s));
        return Over();
      },
      900))
      << "the bot could not finish it";
  EXPECT_TRUE(Gc()->IsWin());
  EXPECT_FALSE(Has(played, "angry")) << "nobody leaves a relaxed level angry";
  Frames(5);
  for (std::string& s : Sounds()) played.push_back(std::move(s));
  EXPECT_TRUE(Has(played, "ending_clear")) << "the end screen says the result";
}

// The first lesson's line is heard as its panel shows it.
TEST_F(ComfortPlay, TheTutorialSaysItsLine) {
  Open(1);
  bool heard = false;
  EXPECT_TRUE(RunUntil(
      [&] {
        heard = heard || Has(Sounds(), "tutor_tap_cone");
        return heard;
      },
      30, false));
}

// Every station answers the finger going down (a squash and the tap at once); what it does waits
// for the release, and the release plays no second tap.
TEST_F(ComfortPlay, AStationAnswersThePressAndActsOnTheRelease) {
  Open(3);  // no lesson holds the stations
  // Both customers in and greeted, so that only the taps sound.
  for (int i = 0; i < 600 && Gc()->CurActiveCustomers().size() < 2; ++i) Frames(1);
  Frames(60);
  // Each wants the first box's flavour: no hint speaks of a scoop nobody wants.
  for (auto* customer : Gc()->CurActiveCustomers()) {
    Kuv::Cook::KCIceOrderModel order = *customer->Order();
    order.IceCreams.front().CreamIds = {Gc()->stations.iceBoxes.front()->id};
    customer->SetOrder(order);
  }
  Sounds();
  struct Case {
    const char* what;
    engine::SceneObject* station;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {"the cone", &Gc()->stations.iceCone->Object(), [&] { return Gc()->stations.iceCream->HasCone(); }},
      {"a flavour", &Gc()->stations.iceBoxes.front()->Object(),
       [&] { return Gc()->stations.iceCream->OrderModel().CreamIds.size() == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::Vec2 at = ScreenOf(c.station->Position());
    world.GetInput().Down(at);
    Frames(3);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"tap"});
    EXPECT_NE(c.station->LocalScale().x, 1.0f) << "squashed while pressed";
    EXPECT_FALSE(c.done()) << "nothing happens before the release";
    world.GetInput().Up(at);
    Frames(1);
    EXPECT_TRUE(c.done());
    EXPECT_EQ(Sounds(), std::vector<std::string>{}) << "one tap per tap";
    Frames(30);
  }
}

}  // namespace
