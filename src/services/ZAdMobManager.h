#pragma once
// The provider over the mobile advertising service, and its three kinds of advert. Every request
// is marked child-directed and non-personalised and is made only once the consent step has been
// answered. A load that fails leaves the advert unloaded; one that fails to show clears its
// loaded flag and loads again after the advert's delay.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ObservableTimer.h"
#include "platform/AdsService.h"
#include "services/ZAdSystem.h"

namespace Zelmo::Ads {

// The service's unit ids of one advert, for iOS and the other platforms, live and test.
struct ZAdmobUnitModel {
  std::string unitIdIOS;
  std::string unitIdAndroid;
  std::string testIdIOS;
  std::string testIdAndroid;
  // The id for the running platform, trimmed; the test id when isTestMode.
  std::string GetUnitId(bool isTestMode) const;
  template <class V>
  void Fields(V& v) {
    v("unitIdIOS", unitIdIOS);
    v("unitIdAndroid", unitIdAndroid);
    v("testIdIOS", testIdIOS);
    v("testIdAndroid", testIdAndroid);
  }
};

// One advert object of the settings file.
struct ZAdMobUnitSetting {
  ZAdmobUnitModel data;
  float delayLoad = 1;
  int priority = 0;
  template <class V>
  void Fields(V& v) {
    v("data", data);
    v("delayLoad", delayLoad);
    v("priority", priority);
  }
};

struct ZAdMobSettings {
  bool isDisabled = false;
  bool isTestMode = true;
  platform::ads::AdsSettings service;
  std::vector<ZAdMobUnitSetting> banners;
  std::vector<ZAdMobUnitSetting> interstitials;
  std::vector<ZAdMobUnitSetting> rewarded;
  template <class V>
  void Fields(V& v) {
    v("isDisabled", isDisabled);
    v("isTestMode", isTestMode);
    v("service", service);
    v("banners", banners);
    v("interstitials", interstitials);
    v("rewarded", rewarded);
  }
};

class ZAdMobManager : public ZAdsProviderBase {
 public:
  platform::ads::AdsSettings serviceSettings;  // designer-set: how the service behaves

  std::string Id() const override { return "admob"; }
  void InitAdsProvider(ZAdSystem& adSystem) override;
  // The service; nullptr until the provider started (or when it is switched off).
  platform::ads::MobileAds* Service() { return _service.get(); }
  bool IsShowingFullScreen() const override { return _service && _service->IsShowingFullScreen(); }
  // What every request carries.
  static platform::ads::AdRequest NewRequest() { return {}; }

 private:
  void OnServiceInitialized();
  void StartConsent();

  std::unique_ptr<platform::ads::MobileAds> _service;
};

// The shared loading of an advert: a loaded flag, a delayed request, reloading after a failure.
class ZAdMobAdBase : public engine::Component, public IAd {
 public:
  ZAdmobUnitModel data;
  float delayLoad = 1;
  int priority = 0;

  int Priority() const override { return priority; }
  Generic::ZObservable<bool>& IsLoaded() override { return _isLoaded; }
  void InitAd(IAdsProvider& provider) override;
  void OnDisabled() override {}
  void Update(float dt) override;

 protected:
  // Clears the flag and requests again after delayLoad.
  void RequestAfterDelay();
  virtual void Request() = 0;
  // A failed load: logged under `kind` and the flag cleared; it is not retried.
  void LoadFailed(const std::string& kind, const std::optional<platform::ads::AdError>& error);
  platform::ads::MobileAds* Service() const;
  std::string UnitId() const;

  ZAdMobManager* _provider = nullptr;
  Generic::ZObservable<bool> _isLoaded{false};
  std::unique_ptr<Chrono::ObservableTimer> _timer;
};

class ZAdMobBanner : public ZAdMobAdBase {
 public:
  float maxAspectRatio = 2;
  AdType Type() const override { return AdType::Banner; }
  void InitAd(IAdsProvider& provider) override;
  bool ShowAd(std::function<void()> onDone, std::function<void()> onError) override;
  void HideAd();
  void OnDisabled() override { HideAd(); }

 protected:
  void Request() override;

 private:
  std::unique_ptr<platform::ads::BannerView> _banner;
};

class ZAdMobInterstitial : public ZAdMobAdBase {
 public:
  AdType Type() const override { return AdType::Interstitial; }
  bool ShowAd(std::function<void()> onDone, std::function<void()> onError) override;

 protected:
  void Request() override;

 private:
  std::shared_ptr<platform::ads::InterstitialAd> _interstitial;
  std::function<void()> _onDone;
  std::function<void()> _onError;
};

class ZAdMobReward : public ZAdMobAdBase {
 public:
  AdType Type() const override { return AdType::Rewarded; }
  bool ShowAd(std::function<void()> onDone, std::function<void()> onError) override;

 protected:
  void Request() override;

 private:
  std::shared_ptr<platform::ads::RewardedAd> _rewardedAd;
  std::function<void()> _onError;
};

}  // namespace Zelmo::Ads
