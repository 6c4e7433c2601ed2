/*
 * Brings up the advert service with its consent step and runs banners, interstitials and rewarded
 * adverts on it. InitAd gives an advert its provider and sets a delay, Update runs the delay down,
 * and Request then loads through the provider's service. The flag _isLoaded links loading with
 * showing: a load callback raises it, and ShowAd refuses without it. After an interstitial or
 * rewarded advert closes or fails to show, the delay and the load start over. BuildAdSystem puts
 * the whole tree of objects together from the settings.
 */
#include "services/ZAdMobManager.h"

#include "core/Print.h"
#include "core/StringExt.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "locale/KuvPlatformDependentString.h"
#include "platform/ServiceSettings.h"

namespace Zelmo::Ads {

// Platform and test mode pick one of four ids: an iPhone in test mode gets testIdIOS, and every
// platform other than the iPhone uses the Android pair.
std::string ZAdmobUnitModel::GetUnitId(bool isTestMode) const {
  bool ios = Kuv::KuvPlatformDependentString::CurrentPlatform() == Kuv::KuvPlatformDependentString::Platform::IPhone;
  const std::string& id = ios ? (isTestMode ? testIdIOS : unitIdIOS) : (isTestMode ? testIdAndroid : unitIdAndroid);
  return StringExt::Trim(id);
}

// --- provider ----------------------------------------------------------------------------------

void ZAdMobManager::InitAdsProvider(ZAdSystem& adSystem) {
  ZAdsProviderBase::InitAdsProvider(adSystem);
  // When adverts are disabled no service is created, and the consent step is skipped with it.
  if (adSystem.IsDisabled().Value() || isDisabled) return;
  _service = std::make_unique<platform::ads::MobileAds>(Object(), serviceSettings);
  _service->SetiOSAppPauseOnBackground(true);
  // This call does not wait for the consent step. If CanRequestAds already holds when it answers,
  // adverts start from here; otherwise the second call, after the consent form, starts them.
  _service->Initialize([this] { OnServiceInitialized(); });
  StartConsent();
}

void ZAdMobManager::StartConsent() {
  _service->UpdateConsentInfo([this](std::optional<platform::ads::AdError> error) {
    // Without consent information no form is shown, and the flow ends here.
    if (error) return engine::LogWarning("Consent information failed: " + error->GetMessage());
    _service->LoadAndShowConsentFormIfRequired([this](std::optional<platform::ads::AdError> formError) {
      // A failed form does not end the flow, since CanRequestAds alone decides whether adverts may
      // be requested.
      if (formError) engine::LogWarning("Consent form failed: " + formError->GetMessage());
      if (_service->CanRequestAds()) _service->Initialize([this] { OnServiceInitialized(); });
    });
  });
}

void ZAdMobManager::OnServiceInitialized() {
  // No advert is requested before the consent step was answered.
  if (_service->CanRequestAds()) InitAds();
}

// --- shared loading ----------------------------------------------------------------------------

void ZAdMobAdBase::InitAd(IAdsProvider& provider) {
  // A provider of another type gives nullptr here; Service() is then null as well, and Request
  // returns without loading.
  _provider = dynamic_cast<ZAdMobManager*>(&provider);
  RequestAfterDelay();
}

// The flag drops at once rather than when the delay ends, so an advert already used is not offered
// again in the meantime.
void ZAdMobAdBase::RequestAfterDelay() {
  _isLoaded.Next(false);
  _timer = std::make_unique<Chrono::ObservableTimer>(delayLoad);
}

void ZAdMobAdBase::Update(float /*dt*/) {
  // Adverts keep loading while the game is paused: the delay is in real seconds.
  if (_timer && !_timer->UpdateTimer(GetWorld().GetTime().unscaledDeltaTime)) {
    // Cleared before the request, so the finished timer cannot fire again and a timer set during
    // Request would not be lost.
    _timer.reset();
    Request();
  }
}

void ZAdMobAdBase::LoadFailed(const std::string& kind, const std::optional<platform::ads::AdError>& error) {
  // A load without a fill is not tried again: the advert stays unloaded for this run.
  engine::LogInfo(error ? kind + " ad failed to load with error: " + error->GetMessage()
                        : kind + " ad failed to load.");
  _isLoaded.Next(false);
}

platform::ads::MobileAds* ZAdMobAdBase::Service() const { return _provider ? _provider->Service() : nullptr; }

std::string ZAdMobAdBase::UnitId() const { return data.GetUnitId(_provider && _provider->IsTestMode()); }

// --- banner ------------------------------------------------------------------------------------

void ZAdMobBanner::InitAd(IAdsProvider& provider) {
  _provider = dynamic_cast<ZAdMobManager*>(&provider);
  engine::Vec2Int screen = GetWorld().ScreenSize();
  float longer = static_cast<float>(std::max(screen.x, screen.y));
  float shorter = static_cast<float>(std::max(1, std::min(screen.x, screen.y)));
  float ratio = longer / shorter;
  Print::Info("Cur Aspect Ratio : ", ratio);
  if (ratio > maxAspectRatio) {
    Print::Warn("Admob banner not showing, aspect ratio is too big, ", ratio);
    // No timer is set on this path, so Update has nothing to run and no banner is requested.
    return;
  }
  _timer = std::make_unique<Chrono::ObservableTimer>(delayLoad);
}

void ZAdMobBanner::Request() {
  if (!Service()) return;
  _isLoaded.Next(false);
  _banner =
      std::make_unique<platform::ads::BannerView>(*Service(), UnitId(), platform::ads::BannerView::Position::Bottom);
  // Both handlers are in place before LoadAd, so no answer can arrive unheard. A loaded banner is
  // hidden at once and appears only when ShowAd asks for it.
  _banner->OnBannerAdLoaded = [this] {
    _banner->Hide();
    _isLoaded.Next(true);
  };
  _banner->OnBannerAdLoadFailed = [this](platform::ads::AdError error) { LoadFailed("Banner", error); };
  _banner->LoadAd(ZAdMobManager::NewRequest());
}

// Neither callback is used for a banner; the return value alone tells whether it is shown.
bool ZAdMobBanner::ShowAd(std::function<void()> /*onDone*/, std::function<void()> /*onError*/) {
  if (!_isLoaded.Value()) return false;
  _banner->Show();
  return true;
}

void ZAdMobBanner::HideAd() {
  // The loaded flag is raised only by the banner's own callback, so _banner exists whenever it is
  // true.
  if (_isLoaded.Value()) _banner->Hide();
}

// --- interstitial ------------------------------------------------------------------------------

void ZAdMobInterstitial::Request() {
  if (!Service()) return;
  // The old advert is released before the new load, and the empty pointer makes ShowAd refuse
  // until the next one arrives.
  if (_interstitial) _interstitial->Destroy();
  _interstitial = nullptr;
  platform::ads::InterstitialAd::Load(
      *Service(), UnitId(), ZAdMobManager::NewRequest(),
      [this](std::shared_ptr<platform::ads::InterstitialAd> ad, std::optional<platform::ads::AdError> error) {
        // A missing advert counts as a failure even when no error comes with it.
        if (error || !ad) return LoadFailed("Interstitial", error);
        _interstitial = ad;
        // The handlers capture this and not ad: an advert holding a shared pointer to itself would
        // never be freed.
        ad->OnAdFullScreenContentClosed = [this] {
          _onError = nullptr;
          // The callback is taken out of the member before it runs, so it runs once and may store
          // a new one without having it wiped. The other callback was cleared first, so a showing
          // ends in onDone or onError, not both.
          if (auto onDone = std::exchange(_onDone, nullptr)) onDone();
          RequestAfterDelay();
        };
        // A failed showing is no showing: the flag drops and a fresh advert loads after the delay.
        ad->OnAdFullScreenContentFailed = [this](platform::ads::AdError failure) {
          engine::LogInfo("Interstitial ad failed to show: " + failure.GetMessage());
          _onDone = nullptr;
          if (auto onError = std::exchange(_onError, nullptr)) onError();
          RequestAfterDelay();
        };
        _isLoaded.Next(true);
      });
}

// On false neither callback is kept or called, so the caller has to carry on by itself. On true
// they are stored before Show, ready for whatever it reports.
bool ZAdMobInterstitial::ShowAd(std::function<void()> onDone, std::function<void()> onError) {
  if (!_isLoaded.Value() || !_interstitial || !_interstitial->CanShowAd()) return false;
  _onDone = std::move(onDone);
  _onError = std::move(onError);
  _interstitial->Show();
  return true;
}

// --- rewarded ----------------------------------------------------------------------------------

void ZAdMobReward::Request() {
  if (!Service()) return;
  _isLoaded.Next(false);
  platform::ads::RewardedAd::Load(
      *Service(), UnitId(), ZAdMobManager::NewRequest(),
      [this](std::shared_ptr<platform::ads::RewardedAd> ad, std::optional<platform::ads::AdError> error) {
        if (error || !ad) return LoadFailed("Rewarded", error);
        engine::LogInfo("Rewarded ad loaded.");
        _rewardedAd = ad;
        // Closing only schedules the next load. The caller's onDone is tied to the reward instead,
        // because closing the advert does not by itself mean the reward was earned.
        ad->OnAdFullScreenContentClosed = [this] { RequestAfterDelay(); };
        ad->OnAdFullScreenContentFailed = [this](platform::ads::AdError failure) {
          engine::LogInfo("Rewarded ad failed to show: " + failure.GetMessage());
          if (auto onError = std::exchange(_onError, nullptr)) onError();
          RequestAfterDelay();
        };
        _isLoaded.Next(true);
      });
}

bool ZAdMobReward::ShowAd(std::function<void()> onDone, std::function<void()> onError) {
  if (!_isLoaded.Value() || !_rewardedAd || !_rewardedAd->CanShowAd()) return false;
  _onError = std::move(onError);
  // The callback travels with this one showing and is not stored in the advert, unlike onError.
  _rewardedAd->Show([onDone = std::move(onDone)](platform::ads::Reward) {
    if (onDone) onDone();
  });
  return true;
}

// --- the game's template -----------------------------------------------------------------------

namespace {
template <class T>
void AddAdverts(engine::SceneObject& provider, const char* name, const std::vector<ZAdMobUnitSetting>& settings) {
  for (std::size_t i = 0; i < settings.size(); ++i) {
    // Numbering starts at 1, so two banner settings give children "Banner1" and "Banner2".
    auto* ad = provider.AddChild(name + std::to_string(i + 1))->AddComponent<T>();
    ad->data = settings[i].data;
    ad->delayLoad = settings[i].delayLoad;
    ad->priority = settings[i].priority;
  }
}
}  // namespace

namespace {
// The ad system sits on the object itself, the provider on a child, and the adverts on children of
// the provider. The provider's flags and service settings must be filled in before InitAdsProvider
// reads them.
void BuildAdSystem(engine::SceneObject& object, const ZAdMobSettings& settings) {
  object.AddComponent<KCICAdSystem>();
  engine::SceneObject* providerObject = object.AddChild("ZAdMobManager");
  auto* provider = providerObject->AddComponent<ZAdMobManager>();
  provider->isDisabled = settings.isDisabled;
  provider->isTestMode = settings.isTestMode;
  provider->serviceSettings = settings.service;
  AddAdverts<ZAdMobBanner>(*providerObject, "Banner", settings.banners);
  AddAdverts<ZAdMobInterstitial>(*providerObject, "Interstitial", settings.interstitials);
  AddAdverts<ZAdMobReward>(*providerObject, "Rewarded", settings.rewarded);
}
}  // namespace

engine::Prefab KCICAdSystem::MakePrefab(std::string settingsPath) {
  // The settings are loaded each time the prefab is built, not when it is made, because the
  // resources come from the object's world.
  return {"KCICAdSystem", [settingsPath = std::move(settingsPath)](engine::SceneObject& object) {
            BuildAdSystem(object,
                          platform::LoadSettings<ZAdMobSettings>(object.GetWorld().GetResources(), settingsPath));
          }};
}

engine::Prefab KCICAdSystem::MakePrefab(const ZAdMobSettings& settings) {
  // The settings are captured as a copy, so the caller's object need not outlive the prefab.
  return {"KCICAdSystem", [settings](engine::SceneObject& object) { BuildAdSystem(object, settings); }};
}

}  // namespace Zelmo::Ads
