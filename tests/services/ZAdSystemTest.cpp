// The advert system over the advertising stand-in: loading, pools and priorities, showing,
// failures that reload, the consent step and the child-directed requests.
#include <gtest/gtest.h>

#include "ServicesWorld.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "services/ZAdMobManager.h"
#include "services/ZAdSystem.h"

namespace {

using services_test::QuickAds;
using services_test::ServicesWorld;
using Zelmo::Ads::AdType;
using Zelmo::Ads::KCICAdSystem;

// A test calls Start before it uses the helpers below, as they dereference app without a check.
// app is declared last and so destroyed first, while the log and the folder still exist.
class AdSystemTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"ads"};
  testing_support::LogCapture log;
  std::unique_ptr<ServicesWorld> app;

  // A second Start in one test uses the same data folder, so it finds what the first world stored.
  // The new world is built before the assignment drops the old one, so tests that start twice
  // reset app first.
  void Start(const Zelmo::Ads::ZAdMobSettings& settings, engine::Vec2Int screen = {1280, 720}) {
    app = std::make_unique<ServicesWorld>(dir / "data", std::vector<engine::Prefab>{KCICAdSystem::MakePrefab(settings)},
                                          screen);
  }
  KCICAdSystem& Ads() { return *app->System<KCICAdSystem>(); }
  platform::ads::MobileAds& Service() { return *Ads().GetProvider<Zelmo::Ads::ZAdMobManager>()->Service(); }
  bool OverlayOpen() { return Service().IsShowingFullScreen(); }
};

// Show returns true even for the outcome that fails: it tells that an advert was started, and how
// it ended comes through the callbacks. For closeEarly neither of them runs.
TEST_F(AdSystemTest, ARewardedAdvertRewardsOnlyWhenWatchedLongEnough) {
  struct Case {
    const char* outcome;
    bool tapClose;
    bool rewarded;
    bool errorRaised;
  };
  for (const Case& c : {Case{"watch", true, true, false}, Case{"closeEarly", false, false, false},
                        Case{"rewardThenClose", false, true, false}, Case{"fail", false, false, true}}) {
    SCOPED_TRACE(c.outcome);
    auto settings = QuickAds();
    settings.service.showOutcome = c.outcome;
    Start(settings);
    app->Run(1);
    ASSERT_TRUE(Ads().IsRewardedReady());
    int rewards = 0, errors = 0;
    ASSERT_TRUE(Ads().Show(
        AdType::Rewarded, [&] { ++rewards; }, [&] { ++errors; }));
    app->Run(0.05f);
    // Small steps stop soon after an advert closes by itself, so the readiness check below still
    // meets the reload in progress; one long Run could pass over it. The watch case uses up the
    // limit, about 1.1 s in total, and then needs the tap on Close.
    for (float t = 0; OverlayOpen() && t < 1.05f; t += services_test::kDt) app->Run(services_test::kDt);
    if (c.tapClose) {
      EXPECT_TRUE(app->Tap("Close"));
    }
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
    EXPECT_EQ(errors, c.errorRaised ? 1 : 0);
    EXPECT_FALSE(Ads().IsRewardedReady()) << "right after it the next advert is still loading";
    app->Run(1);
    EXPECT_TRUE(Ads().IsRewardedReady()) << "a fresh advert loads after the delay, also after a failure";
    app.reset();
  }
}

TEST_F(AdSystemTest, AFailedInterstitialIsNoLongerLoadedAndReloads) {
  auto settings = QuickAds();
  settings.service.showOutcome = "fail";
  Start(settings);
  app->Run(1);
  ASSERT_TRUE(Ads().IsAvailable(AdType::Interstitial));
  int done = 0, errors = 0;
  Ads().Show(
      AdType::Interstitial, [&] { ++done; }, [&] { ++errors; });
  // Long enough for the failure to arrive and short enough that the replacement is not loaded yet,
  // which the next checks rely on.
  app->Run(0.1f);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(Ads().IsAvailable(AdType::Interstitial));
  EXPECT_FALSE(Ads().Show(AdType::Interstitial, {}, {})) << "a failed advert is not shown again as if it were loaded";
  app->Run(1);
  EXPECT_TRUE(Ads().IsAvailable(AdType::Interstitial));
}

TEST_F(AdSystemTest, AClosedInterstitialIsUnavailableUntilTheNextLoad) {
  Start(QuickAds());
  app->Run(1);
  int done = 0;
  ASSERT_TRUE(Ads().Show(AdType::Interstitial, [&] { ++done; }, {}));
  app->Run(1.2f);
  ASSERT_TRUE(app->Tap("Close"));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Ads().IsAvailable(AdType::Interstitial));
  // The two runs bracket the reload: still nothing 0.4 s after the close, an advert again by 0.8
  // s.
  app->Run(0.4f);
  EXPECT_FALSE(Ads().IsAvailable(AdType::Interstitial)) << "not before delayLoad has passed";
  app->Run(0.4f);
  EXPECT_TRUE(Ads().IsAvailable(AdType::Interstitial));
}

TEST_F(AdSystemTest, TheAdvertWithTheLowestPriorityIsShown) {
  auto settings = QuickAds();
  // The list order is the reverse of the priorities, 2 before 1, so simply taking the first entry
  // would fail here. The objects are numbered by place in the list: Rewarded1 has priority 2,
  // Rewarded2 has priority 1.
  settings.rewarded = {{{"", "second", "", ""}, 0.5f, 2}, {{"", "first", "", ""}, 0.5f, 1}};
  settings.isTestMode = false;
  Start(settings);
  app->Run(1);
  ASSERT_TRUE(Ads().WatchAd({}));
  app->Run(1.2f);
  app->Tap("Close");
  auto* provider = Ads().GetProvider<Zelmo::Ads::ZAdMobManager>();
  auto* second = provider->Object().Find("Rewarded1")->GetComponent<Zelmo::Ads::ZAdMobReward>();
  auto* first = provider->Object().Find("Rewarded2")->GetComponent<Zelmo::Ads::ZAdMobReward>();
  EXPECT_FALSE(first->IsLoaded().Value()) << "shown, so reloading";
  EXPECT_TRUE(second->IsLoaded().Value());
}

TEST_F(AdSystemTest, WithoutAFillNothingIsReadyAndWatchAdDoesNothing) {
  // The two log lines differ right after the word "load", so neither contains the other and each
  // pass proves its own way of failing. Clearing the log keeps the lines of the first pass out of
  // the second.
  for (auto [silently, logLine] :
       {std::pair{false, "Rewarded ad failed to load with error: No fill."}, {true, "Rewarded ad failed to load."}}) {
    auto settings = QuickAds();
    settings.service.fillRate = 0;
    settings.service.unfilledSilently = silently;
    Start(settings);
    app->Run(2);
    bool ran = false;
    EXPECT_FALSE(Ads().IsRewardedReady());
    EXPECT_FALSE(Ads().WatchAd([&] { ran = true; }));
    EXPECT_FALSE(Ads().Show(AdType::Interstitial, {}, {}));
    app->Run(0.5f);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains(logLine));
    EXPECT_EQ(Service().LoadCount(), 2) << "an unfilled load is not tried again";
    EXPECT_FALSE(OverlayOpen());
    app.reset();
    log.Clear();
  }
}

TEST_F(AdSystemTest, NoAdvertIsRequestedBeforeConsentAndEveryRequestIsForChildren) {
  auto settings = QuickAds();
  settings.service.consentRequired = true;
  Start(settings);
  app->Run(2);
  // Elsewhere adverts are ready after 1 s; here twice that time passes without a load, so it is
  // the unanswered form that holds them back.
  EXPECT_EQ(Service().LoadCount(), 0);
  ASSERT_TRUE(app->Find("ConsentForm"));
  ASSERT_TRUE(app->Tap("Agree"));
  app->Run(1);
  EXPECT_GT(Service().LoadCount(), 0);
  ASSERT_TRUE(Service().LastRequest());
  EXPECT_TRUE(Service().LastRequest()->tagForChildDirectedTreatment);
  EXPECT_TRUE(Service().LastRequest()->nonPersonalizedAds);
  EXPECT_TRUE(Ads().IsRewardedReady());

  // The second world opens the same data folder with consentRequired still set, so the form stays
  // away because of the stored answer.
  app.reset();
  Start(settings);
  app->Run(1);
  EXPECT_FALSE(app->Find("ConsentForm")) << "the answer is kept";
  EXPECT_TRUE(Ads().IsRewardedReady());
}

TEST_F(AdSystemTest, ABannerLoadsOnlyUpToTheWidestAspect) {
  // The shapes are 1024/768 = 1.33 and 2340/1080 = 2.17, so the limit lies between them and its
  // exact value is not pinned. The log line is expected in development builds alone.
  for (auto [screen, loads] : {std::pair{engine::Vec2Int{1024, 768}, true}, {engine::Vec2Int{2340, 1080}, false}}) {
    auto settings = QuickAds();
    settings.banners = {{{"", "banner", "", "test-banner"}, 0.2f, 0}};
    Start(settings, screen);
    app->Run(1);
    EXPECT_EQ(Ads().IsAvailable(AdType::Banner), loads) << screen.x << "x" << screen.y;
    EXPECT_EQ(log.Contains("aspect ratio is too big"), Zelmo::kDevelopment && !loads);
    app.reset();
    log.Clear();
  }
}

TEST_F(AdSystemTest, TheAdvertCoversEverythingOutlivesASceneChangeAndClosesWithinFiveSeconds) {
  auto settings = QuickAds();
  // Thirty seconds is far beyond the cap: Close is still refused after 4.8 s and works after 4.8 +
  // 0.3 = 5.1 s.
  settings.service.closeAfterSeconds = 30;
  Start(settings);
  int clicks = 0;
  app->world.RegisterScene("Other", 1, [&](engine::World& w) {
    engine::SceneObject* canvas = w.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // Corner anchors and a zero sizeDelta stretch the button over the whole canvas, so a tap at
    // the centre of the 1280x720 screen hits it unless the advert is in the way. The last tap
    // proves that it was really there.
    auto* rect = canvas->AddChild("Under")->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    rect->Object().AddComponent<engine::Image>();
    rect->Object().AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  });
  app->Run(1);
  ASSERT_TRUE(Ads().Show(AdType::Interstitial, {}, {}));
  app->world.LoadScene("Other");
  app->Run(4.8f);
  EXPECT_TRUE(OverlayOpen());
  EXPECT_FALSE(app->Tap("Close")) << "not yet";
  app->driver.TapAt({640, 360});
  EXPECT_EQ(clicks, 0) << "the advert takes every tap";
  app->Run(0.3f);
  EXPECT_TRUE(app->Tap("Close"));
  EXPECT_FALSE(OverlayOpen());
  app->driver.TapAt({640, 360});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
