// The more-games icon: slides in, cycles through the apps every few seconds, and a tap opens the
// shown app's page past the gate and moves on to the next app at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "ServicesWorld.h"
#include "core/SceneStarter.h"
#include "engine/Canvas.h"
#include "services/KuvIconMoreGames.h"

namespace {

using Kuv::KuvIconMoreGames;
using services_test::ServicesWorld;

// Puts a more-games icon with three apps into a services world and checks its timed cycle and its
// tap. SetUp builds the canvas, icon and label and starts the icon; the tests read the label to
// learn which app is showing. A tap travels through the world's input to the icon and raises the
// parental gate, and only after the right answer does OnOpen record the address in opened.
class IconTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"more-games"};
  // Declared after dir because it is built from that path, and so it is destroyed before the
  // folder.
  ServicesWorld app{dir / "data", {Kuv::KuvParentalGate::MakePrefab()}};
  KuvIconMoreGames* icon = nullptr;
  std::vector<std::string> opened;

  void SetUp() override {
    engine::SceneObject* canvas = app.world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* rect = canvas->AddChild("MoreGames")->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {300, 300};
    rect->Object().AddComponent<engine::Image>();
    icon = rect->Object().AddComponent<KuvIconMoreGames>();
    icon->txtDesc = canvas->AddChild("Desc")->AddComponent<engine::Text>();
    // The label shares the canvas with the icon and could otherwise take the tap meant for it.
    icon->txtDesc->raycastTarget = false;
    icon->showPos = {0, 0};
    icon->hidePos = {900, 0};
    for (const char* id : {"one", "two", "three"})
      icon->models.push_back({id, id, "sprites/promo/app_donut", "", std::string("market://details?id=") + id, ""});
    icon->OnOpen = [this](const std::string& address) { opened.push_back(address); };
    Zelmo::Core::SceneStarter starter;
    icon->Init(starter)->Show(true);
  }
  std::string Shown() { return icon->txtDesc->text; }
};

TEST_F(IconTest, CyclesThroughTheAppsEveryThreeSeconds) {
  std::vector<std::string> seen;
  for (int step = 0; step < 4; ++step) {
    // Samples in the middle of each three-second turn, at 1.5, 4.5, 7.5 and 10.5 seconds, so frame
    // rounding cannot shift the result; the fourth sample shows the wrap to the first app.
    app.Run(1.5f);
    seen.push_back(Shown());
    app.Run(1.5f);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three", "one"}));
}

TEST_F(IconTest, ATapOpensTheShownAppPastTheGateAndShowsTheNextAtOnce) {
  std::filesystem::path script = dir / "opener";
  std::ofstream(script) << "#!/bin/sh\nexit 0\n";
  chmod(script.c_str(), 0755);
  // A script that only exits replaces the real opener, so passing the gate starts no store
  // application.
  app.System<Kuv::KuvParentalGate>()->opener = script.string();
  // Four seconds fall into the second turn, which runs from 3 to 6.
  app.Run(4);
  ASSERT_EQ(Shown(), "two");
  ASSERT_TRUE(app.Tap("MoreGames"));
  EXPECT_EQ(Shown(), "three");
  EXPECT_TRUE(opened.empty()) << "nothing opens before the gate";
  ASSERT_TRUE(app.AnswerGate());
  // The label already shows "three", so the address must have been fixed at the tap.
  EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=two"}));
}

}  // namespace
