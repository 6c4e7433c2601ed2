#pragma once
// The advertising layer: one system that answers whether an advert of a type is ready and shows
// the best loaded one. Adverts are components under provider components under the system's
// object; each loads itself, keeps a loaded flag, reloads after it was shown (or failed) and
// reports to the system, which keeps one pool per type.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "core/ISystem.h"
#include "core/ZEvent.h"
#include "core/ZObservable.h"
#include "engine/Component.h"
#include "engine/Prefab.h"

namespace Zelmo::Ads {

enum class AdType { Interstitial = 0, Rewarded = 1, Banner = 2, OpenAd = 3 };

class ZAdSystem;
class IAdsProvider;
struct ZAdMobSettings;

class IAd {
 public:
  virtual ~IAd() = default;
  virtual int Priority() const = 0;
  virtual Generic::ZObservable<bool>& IsLoaded() = 0;
  virtual AdType Type() const = 0;
  // Shows the advert when loaded; onDone when it finished (a rewarded one: when the reward was
  // earned), onError when it could not be shown. False when nothing was shown.
  virtual bool ShowAd(std::function<void()> onDone, std::function<void()> onError) = 0;
  virtual void InitAd(IAdsProvider& provider) = 0;
  virtual void OnDisabled() = 0;
};

class IAdsProvider {
 public:
  virtual ~IAdsProvider() = default;
  virtual bool IsTestMode() const = 0;
  virtual void InitAdsProvider(ZAdSystem& adSystem) = 0;
};

class IAdSystem : public Core::ISystem {
 public:
  virtual const Generic::ZObservable<bool>& IsDisabled() const = 0;
  virtual bool Show(AdType type, std::function<void()> onComplete, std::function<void()> onError) = 0;
  virtual bool IsAvailable(AdType type) const = 0;
};

// The adverts of one type, best (lowest priority) first when one is shown.
class AdPool {
 public:
  explicit AdPool(AdType type) : _type(type) {}
  AdType Type() const { return _type; }
  void Add(IAd* ad) { _ads.push_back(ad); }
  bool Contains(const IAd* ad) const { return std::find(_ads.begin(), _ads.end(), ad) != _ads.end(); }
  // Shows the best loaded advert; false when none is loaded or it could not be shown.
  bool Show(std::function<void()> onDone, std::function<void()> onError);
  IAd* GetAvailableAd() const;
  std::size_t Count() const { return _ads.size(); }

 private:
  AdType _type;
  std::vector<IAd*> _ads;
};

class ZAdsProviderBase : public engine::Component, public IAdsProvider {
 public:
  bool isDisabled = false;  // designer-set: this provider is switched off
  bool isTestMode = false;  // designer-set: use the test unit ids

  virtual std::string Id() const = 0;
  void InitAdsProvider(ZAdSystem& adSystem) override;
  // A full-screen advert (or the service's consent form) covers the screen.
  virtual bool IsShowingFullScreen() const { return false; }
  bool IsTestMode() const override { return isTestMode; }
  IAd* GetAdByType(AdType type) const;

 protected:
  // Announces the provider and starts every advert once.
  void InitAds();

  ZAdSystem* _adSystem = nullptr;
  std::vector<IAd*> _ads;

 private:
  Generic::ZSubscriptions _subscriptions;
  bool _adsStarted = false;
};

class ZAdSystem : public engine::Component, public IAdSystem {
 public:
  ZAdSystem();
  Generic::ZEvent<const std::string&> OnAdManagerInitialized;
  Generic::ZEvent<IAd*> OnAdLoaded;
  Generic::ZEvent<IAd*> OnAdUnloaded;

  const Generic::ZObservable<bool>& IsDisabled() const override { return _isDisabled; }
  Generic::ZObservable<bool>& IsDisabled() { return _isDisabled; }
  bool Show(AdType type, std::function<void()> onComplete, std::function<void()> onError) override;
  bool IsAvailable(AdType type) const override;
  // Some provider's full-screen advert covers the screen: what lies under it must wait, and back
  // requests are refused meanwhile.
  bool IsShowingFullScreen() const;

  void StartSystem(Core::ZEngine& engine) override;
  void OnDestroy() override;

  template <class T>
  T* GetProvider(bool assertIfNull = false) const;

 private:
  AdPool* PoolOf(AdType type);
  const AdPool* PoolOf(AdType type) const;

  Generic::ZObservable<bool> _isDisabled{false};
  std::vector<ZAdsProviderBase*> _adsProviders;
  std::map<AdType, AdPool> _adPools;
  std::uint64_t _backGate = 0;
};

// The game's advert system.
class KCICAdSystem : public ZAdSystem {
 public:
  // A system template holding the advertising provider with its adverts, from the settings file
  // or from settings given.
  static engine::Prefab MakePrefab(std::string settingsPath = "config/ads");
  static engine::Prefab MakePrefab(const ZAdMobSettings& settings);

  bool IsRewardedReady() const { return IsAvailable(AdType::Rewarded); }
  void ShowInterstitial() { Show(AdType::Interstitial, {}, {}); }
  // Shows a rewarded advert; onDone only when the reward was earned. False when none is ready.
  bool WatchAd(std::function<void()> onDone);
};

template <class T>
T* ZAdSystem::GetProvider(bool assertIfNull) const {
  for (ZAdsProviderBase* provider : _adsProviders)
    if (auto* t = dynamic_cast<T*>(provider)) return t;
  if (assertIfNull) Assert::Null(static_cast<T*>(nullptr), "ZAdSystem: no provider of the asked type");
  return nullptr;
}

}  // namespace Zelmo::Ads
