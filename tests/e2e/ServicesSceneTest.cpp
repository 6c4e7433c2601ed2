// The Services scene played headless through the program's loop with mouse and finger events:
// behind the gate the store sells a coin pack, a watched advert grants 25 coins, candies are
// bought for coins, purchases are restored, and the review prompt and the more-games icon work.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "HeadlessShowcase.h"
#include "app/store/KCICStore.h"
#include "engine/FileIO.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "progress/KCICSystem.h"
#include "scenes/demo/Services.h"
#include "services/KuvLoading.h"
#include "services/KuvParentalGate.h"
#include "support/SceneDriver.h"
#include "support/TempDir.h"

namespace {

using engine::Vec2;
using testing_support::DeviceEvents;

class ServicesScene : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"e2e-services"};
  // Declared after dir, so it is destroyed before dir is.
  std::unique_ptr<engine::SdlApp> app;
  DeviceEvents events{{1280, 720}};

  void Open(long frames) {
    app = testing_support::OpenHeadless(dir, scenes::kServices, frames);
    ASSERT_NE(app, nullptr);
  }
  engine::World& World() { return app->GetWorld(); }
  template <class T>
  T* System() {
    return Zelmo::Core::ZEngine::Instance()->GetSystem<T>(false);
  }
  // The active object named `name` whose parent is named `parent` (any parent when empty).
  engine::SceneObject* Find(const std::string& parent, const std::string& name) {
    return testing_support::FindShown(World(), parent.empty() ? name : parent + "/" + name);
  }
  // A tap as the mouse sends it (down now, up a frame later) or as a finger does.
  std::function<void()> Press(std::string parent, std::string name, bool finger, std::vector<std::string>& missing) {
    return [=, this, &missing] {
      engine::SceneObject* target = Find(parent, name);
      if (!target) return missing.push_back(parent + "/" + name);
      Vec2 p = target->GetComponent<engine::RectTransform>()->ScreenPosition();
      if (finger)
        events.Finger(SDL_FINGERDOWN, p);
      else
        events.Mouse(SDL_MOUSEBUTTONDOWN, p);
      _release = [=, this] {
        if (finger)
          events.Finger(SDL_FINGERUP, p);
        else
          events.Mouse(SDL_MOUSEBUTTONUP, p);
      };
    };
  }
  // Presses the gate's digit number `index` of the question on its pad (one press a call).
  std::function<void()> AnswerGate(std::vector<std::string>& missing, int index) {
    return [this, &missing, index] {
      auto* gate = System<Kuv::KuvParentalGate>();
      if (!gate->IsShowing()) return missing.push_back("gate");
      const int digit = gate->Current().digits[index];
      Press("Pad", "Key" + std::to_string(digit), index % 2 == 0, missing)();
    };
  }
  void Run(std::multimap<long, std::function<void()>> script) {
    ASSERT_EQ(app->Run([&](engine::World&, long frame) {
      if (auto release = std::exchange(_release, nullptr)) release();
      auto [from, to] = script.equal_range(frame);
      for (auto it = from; it != to; ++it) it->second();
    }),
              0);
  }

 private:
  std::function<void()> _release;
};

TEST_F(ServicesScene, EveryServiceWorksWithMouseAndFingers) {
  Open(900);
  using Kuv::Cook::IceCream::KCICStore;
  using Kuv::Cook::IceCream::KCICSystem;
  std::filesystem::path opened = dir / "opened";
  std::filesystem::path opener = dir / "opener";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened.string() << "'\n";
  chmod(opener.c_str(), 0755);
  System<Kuv::KuvParentalGate>()->opener = opener.string();

  std::vector<std::string> missing;
  std::map<std::string, int> seen;
  auto record = [&](const std::string& what, std::function<int()> value) {
    return [&seen, what, value] { seen[what] = value(); };
  };
  auto* data = System<KCICSystem>();
  auto* store = System<KCICStore>();
  auto* loading = System<Kuv::KuvLoading>();
  Run({
      {10, Press("Canvas", "Store", false, missing)},
      {60, Press("Packs", "Pack1", true, missing)},
      {62, record("busy before the gate", [&] { return loading->IsShowing(); })},
      {70, AnswerGate(missing, 0)},
      {72, AnswerGate(missing, 1)},
      {74, AnswerGate(missing, 2)},
      {80, Press("Panel", "Buy", false, missing)},
      {140, record("coins after the pack", [&] { return data->Coins(); })},
      {200, Press("Extras", "WatchAd", true, missing)},
      {520, Press("AdOverlay", "Close", false, missing)},
      {540, record("coins after the advert", [&] { return data->Coins(); })},
      {550, Press("Extras", "BuyCandies", true, missing)},
      {560, record("candies", [&] { return data->Candies(); })},
      {570, Press("Extras", "Restore", false, missing)},
      {580, AnswerGate(missing, 0)},
      {582, AnswerGate(missing, 1)},
      {584, AnswerGate(missing, 2)},
      {590, record("busy while restoring", [&] { return loading->IsShowing(); })},

      {640, record("busy after restoring", [&] { return loading->IsShowing(); })},
      {650, Press("StoreView", "Close", true, missing)},
      {700, record("store shown", [&] { return store->IsShowing(); })},
      {710, Press("Canvas", "Review", false, missing)},
      {760, Press("Panel", "Star5", true, missing)},
      {780, Press("Canvas", "MoreGames", false, missing)},
      {790, AnswerGate(missing, 0)},
      {792, AnswerGate(missing, 1)},
      {794, AnswerGate(missing, 2)},
  });
  EXPECT_TRUE(missing.empty()) << missing.front();
  EXPECT_EQ(seen["busy before the gate"], 0);
  EXPECT_EQ(seen["coins after the pack"], 500);
  EXPECT_EQ(seen["coins after the advert"], 525);
  EXPECT_EQ(seen["candies"], 13);
  EXPECT_EQ(data->Coins(), 225);
  EXPECT_EQ(seen["busy while restoring"], 1);
  EXPECT_EQ(seen["busy after restoring"], 0);
  EXPECT_EQ(seen["store shown"], 0);
  EXPECT_FALSE(Find("", "ReviewDialog"));
  // The opener runs as a child process of its own: give it time to write before reading.
  std::string address;
  for (int i = 0; i < 500 && address.empty(); ++i) {
    address = engine::ReadFile(opened).value_or("");
    if (address.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(address.rfind("market://details?id=example.", 0), 0u) << "the shown app's store page opened past the gate";
}

}  // namespace
