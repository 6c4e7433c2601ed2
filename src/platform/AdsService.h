#pragma once
// Local stand-in of the mobile advertising service and its consent step, shaped like the real
// one: initialise (answered on the next frame), consent information and form, banner views,
// interstitial and rewarded adverts that load after a delay, may fail to fill, show full screen
// with a close button and report closing, failing and rewards. What an advert shows is our own
// promotion art, never anything fetched. Every answer comes on the main thread.
//
// The stand-in's overlays are children of the host object given at creation (a system object of
// the engine, so they outlive scene loads); while one shows, it covers the screen and takes every
// tap. Behaviour that tests and the showcase need (fill rate, delays, failing or closing early) is
// set in AdsSettings, read from a settings file.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "platform/MainThreadDispatcher.h"

namespace platform::ads {

// What every request says about its audience: a children's app asks only for adverts directed
// at children and never personalised.
struct AdRequest {
  bool tagForChildDirectedTreatment = true;
  bool nonPersonalizedAds = true;
  std::string maxAdContentRating = "G";
};

struct AdError {
  std::string message;
  const std::string& GetMessage() const { return message; }
};

struct Reward {
  std::string type = "reward";
  double amount = 1;
};

struct AdsSettings {
  float fillRate = 1;                 // share of loads that get an advert (0..1)
  float loadSeconds = 1;              // how long a load takes
  float closeAfterSeconds = 5;        // the close button appears after this; never later than 5 s
  float rewardAfterSeconds = 5;       // a rewarded advert earns its reward after this
  std::string showOutcome = "watch";  // "watch", "fail" (cannot show), "closeEarly", "rewardThenClose"
  bool consentRequired = true;        // a consent form must be answered once
  bool unfilledSilently = false;      // a load without a fill answers with neither an advert nor an error
  std::vector<std::string> art = {"sprites/promo/app_donut", "sprites/promo/app_pizza"};
  template <class V>
  void Fields(V& v) {
    v("fillRate", fillRate);
    v("loadSeconds", loadSeconds);
    v("closeAfterSeconds", closeAfterSeconds);
    v("rewardAfterSeconds", rewardAfterSeconds);
    v("showOutcome", showOutcome);
    v("consentRequired", consentRequired);
    v("unfilledSilently", unfilledSilently);
    v("art", art);
  }
};

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

class FullScreenOverlay;

// The service. One per app, owned by the advertising provider.
class MobileAds {
 public:
  MobileAds(engine::SceneObject& host, AdsSettings settings);
  ~MobileAds();

  // Recorded only: the desktop has no app to pause.
  void SetiOSAppPauseOnBackground(bool pause) { _pauseOnBackground = pause; }
  // Initialises the service; onDone runs on the next frame.
  void Initialize(std::function<void()> onDone);
  bool IsInitialized() const { return _initialized; }

  // --- consent ---
  // Asks for the consent state; onDone(error or none) on the next frame.
  void UpdateConsentInfo(std::function<void(std::optional<AdError>)> onDone);
  // Shows the consent form when one is required; onDismissed(error or none) when answered or not needed.
  void LoadAndShowConsentFormIfRequired(std::function<void(std::optional<AdError>)> onDismissed);
  bool CanRequestAds() const { return _consent == ConsentStatus::Obtained || _consent == ConsentStatus::NotRequired; }
  ConsentStatus GetConsentStatus() const { return _consent; }

  // The last request the service received (tests check its audience tags).
  const std::optional<AdRequest>& LastRequest() const { return _lastRequest; }
  int LoadCount() const { return _loadCount; }
  const AdsSettings& Settings() const { return _settings; }

  // --- for the advert objects ---
  // Decides after loadSeconds whether the request fills; answers through onFilled or, with an
  // error or (unfilledSilently) none, through onUnfilled.
  void Load(const std::string& unitId, const AdRequest& request, std::function<void()> onFilled,
            std::function<void(std::optional<AdError>)> onUnfilled);
  // Shows a full-screen advert. onReward when earned (rewarded only), then onClosed; or onFailed.
  void ShowFullScreen(bool rewarded, std::function<void()> onReward, std::function<void()> onClosed,
                      std::function<void(AdError)> onFailed);
  bool IsShowingFullScreen() const;
  // Shows or hides the banner strip.
  void SetBannerVisible(bool visible);
  engine::SceneObject& Host() { return _host; }
  MainThreadDispatcher& Dispatcher() { return _dispatcher; }

 private:
  void SaveConsent();

  engine::SceneObject& _host;
  AdsSettings _settings;
  MainThreadDispatcher _dispatcher;
  FullScreenOverlay* _overlay = nullptr;  // a component under the host
  engine::SceneObject* _banner = nullptr;
  ConsentStatus _consent = ConsentStatus::Unknown;
  bool _consentHeld = false;  // its file could not be read (an error of the system): never written over
  std::optional<AdRequest> _lastRequest;
  int _loadCount = 0;
  bool _initialized = false;
  bool _pauseOnBackground = false;
};

// A banner view for a unit: hidden until shown; OnBannerAdLoaded when a load fills.
class BannerView {
 public:
  enum class Position { Top, Bottom };
  BannerView(MobileAds& service, std::string unitId, Position position);
  std::function<void()> OnBannerAdLoaded;
  std::function<void(AdError)> OnBannerAdLoadFailed;
  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();

 private:
  MobileAds& _service;
  std::string _unitId;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _loaded = false;
};

// A loaded full-screen advert (interstitial or rewarded), shown at most once.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(AdError)> OnAdFullScreenContentFailed;

  bool CanShowAd() const { return !_used && !_destroyed; }
  void Destroy() { _destroyed = true; }

 protected:
  FullScreenAd(MobileAds& service, bool rewarded) : _service(service), _rewarded(rewarded) {}
  void Present(std::function<void()> onReward);

 private:
  MobileAds& _service;
  bool _rewarded;
  bool _used = false;
  bool _destroyed = false;
};

class InterstitialAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  // Answers after the load time with the advert, or with none and an error.
  static void Load(MobileAds& service, const std::string& unitId, const AdRequest& request, LoadCallback onLoaded);
  void Show() { Present({}); }

 private:
  explicit InterstitialAd(MobileAds& service) : FullScreenAd(service, false) {}
};

class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
  static void Load(MobileAds& service, const std::string& unitId, const AdRequest& request, LoadCallback onLoaded);
  // onReward runs when the child has watched long enough, before the closed event.
  void Show(std::function<void(Reward)> onReward);

 private:
  explicit RewardedAd(MobileAds& service) : FullScreenAd(service, true) {}
};

}  // namespace platform::ads
