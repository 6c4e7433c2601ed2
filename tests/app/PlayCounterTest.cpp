// Interstitials between plays: none on the first run of the app, none sooner than the set
// interval after the last; a play whose interstitial was held back may bring the review prompt.
#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "services/KuvReviewSystem.h"

namespace {

using app_test::KCICSystem;
using services_test::ServicesWorld;

class PlayCounterTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"play-counter"};
  std::unique_ptr<ServicesWorld> app;

  void Start() {
    app.reset();  // one engine object at a time
    app = std::make_unique<ServicesWorld>(
        dir / "data", std::vector<engine::Prefab>{
                          KCICSystem::MakePrefab(), Zelmo::Ads::KCICAdSystem::MakePrefab(services_test::QuickAds()),
                          Kuv::KuvReviewSystem::MakePrefab(platform::review::ReviewSettings{})});
    app->Run(1);
  }
  KCICSystem& Data() { return *app->System<KCICSystem>(); }
  bool AdvertShown() {
    auto* provider = app->System<Zelmo::Ads::KCICAdSystem>()->GetProvider<Zelmo::Ads::ZAdMobManager>();
    return provider->Service()->IsShowingFullScreen();
  }
  void CloseAdvert() {
    app->Run(1.1f);
    app->Tap("Close");
  }
};

TEST_F(PlayCounterTest, NoInterstitialOnTheFirstRunNorSoonerThanTheIntervalAfterTheLast) {
  Start();
  app->Run(200);
  Data().IncrementPlayCounter();
  EXPECT_FALSE(AdvertShown()) << "the first run of the app shows none";

  Start();
  Data().IncrementPlayCounter();
  EXPECT_FALSE(AdvertShown()) << "not within the interval after the start";
  app->Run(180);
  Data().IncrementPlayCounter();
  EXPECT_TRUE(AdvertShown());
  CloseAdvert();
  app->Run(60);
  Data().IncrementPlayCounter();
  EXPECT_FALSE(AdvertShown()) << "not within the interval after the last";
}

TEST_F(PlayCounterTest, APlayWhoseInterstitialWasHeldBackCanAskForAReview) {
  Start();
  Data().playTimeToShowAds = 1;
  for (int play = 1; play <= 10; ++play) {
    Data().IncrementPlayCounter();
    app->Run(0.5f);
    EXPECT_EQ(app->Find("ReviewDialog") != nullptr, play == 10) << "play " << play;
  }
}

}  // namespace
