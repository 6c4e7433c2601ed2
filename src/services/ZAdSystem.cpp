/*
 * Carries an advert from its provider to the screen. A provider collects the adverts under its
 * object and relays each one's loaded flag as a system event; StartSystem's handler for that event
 * files the advert in the pool of its type, and Show picks from that pool. The pools hold plain
 * pointers to adverts that live as components, and an advert stays in its pool after it unloads.
 * The handler therefore has to be in place before a provider starts, and the loaded flag is read
 * again at every pick.
 */
#include "services/ZAdSystem.h"

#include <algorithm>

#include "core/Assert.h"
#include "engine/AppEvents.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Zelmo::Ads {

// Sorting here puts the lowest priority number first whatever order the adverts loaded in; the
// stable sort keeps equal ones in order of arrival. With priorities 2, 0, 1 the order becomes 0,
// 1, 2, and if 0 is not loaded, 1 is shown.
bool AdPool::Show(std::function<void()> onDone, std::function<void()> onError) {
  std::stable_sort(_ads.begin(), _ads.end(), [](IAd* a, IAd* b) { return a->Priority() < b->Priority(); });
  IAd* ad = GetAvailableAd();
  // An advert that could not be shown counts as not shown, so callers (and the review rule) know.
  return ad && ad->ShowAd(std::move(onDone), std::move(onError));
}

IAd* AdPool::GetAvailableAd() const {
  auto it = std::find_if(_ads.begin(), _ads.end(), [](IAd* ad) { return ad->IsLoaded().Value(); });
  return it == _ads.end() ? nullptr : *it;
}

// Sets the system pointer and the advert list that InitAds uses unchecked, so an override has to
// run this before InitAds.
void ZAdsProviderBase::InitAdsProvider(ZAdSystem& adSystem) {
  _adSystem = &adSystem;
  _ads = Object().GetComponentsInChildren<IAd>(true);
  _subscriptions += adSystem.IsDisabled().Subscribe([this](const bool& disabled) {
    if (disabled)
      for (IAd* ad : _ads) ad->OnDisabled();
  });
}

IAd* ZAdsProviderBase::GetAdByType(AdType type) const {
  auto it = std::find_if(_ads.begin(), _ads.end(), [type](IAd* ad) { return ad->Type() == type; });
  return it == _ads.end() ? nullptr : *it;
}

void ZAdsProviderBase::InitAds() {
  // Raised ahead of the guard below, so listeners hear every initialisation, including a repeated
  // one.
  _adSystem->OnAdManagerInitialized.Invoke(Id());
  // The service may report itself initialised twice (again after consent); adverts start once.
  if (std::exchange(_adsStarted, true)) return;
  for (IAd* ad : _ads) {
    // Subscribed before InitAd, so that a flag raised while the advert starts is not missed.
    _subscriptions += ad->IsLoaded().Subscribe([this, ad](const bool& loaded) {
      if (loaded)
        _adSystem->OnAdLoaded.Invoke(ad);
      else
        _adSystem->OnAdUnloaded.Invoke(ad);
    });
    ad->InitAd(*this);
  }
}

ZAdSystem::ZAdSystem() {
  // OpenAd gets no pool, so PoolOf gives nullptr for it and both Show and IsAvailable answer
  // false.
  for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded}) _adPools.emplace(type, AdPool(type));
}

AdPool* ZAdSystem::PoolOf(AdType type) {
  auto it = _adPools.find(type);
  return it == _adPools.end() ? nullptr : &it->second;
}
// The cast is harmless because the non-const overload only looks the type up.
const AdPool* ZAdSystem::PoolOf(AdType type) const { return const_cast<ZAdSystem*>(this)->PoolOf(type); }

bool ZAdSystem::Show(AdType type, std::function<void()> onComplete, std::function<void()> onError) {
  // While adverts are disabled neither callback is called; the false result is the caller's only
  // answer.
  if (_isDisabled.Value()) return false;
  AdPool* pool = PoolOf(type);
  Assert::Null(pool, &Object(), "ZAdSystem: no adverts of this type exist (OpenAd has no pool)");
  return pool && pool->Show(std::move(onComplete), std::move(onError));
}

bool ZAdSystem::IsAvailable(AdType type) const {
  const AdPool* pool = PoolOf(type);
  return pool && pool->GetAvailableAd();
}

void ZAdSystem::StartSystem(Core::ZEngine& /*engine*/) {
  // A pool holds each advert once, however often it reloads.
  OnAdLoaded.Add([this](IAd* ad) {
    if (AdPool* pool = PoolOf(ad->Type()); pool && !pool->Contains(ad)) pool->Add(ad);
  });
  _adsProviders = Object().GetComponentsInChildren<ZAdsProviderBase>(true);
  for (ZAdsProviderBase* provider : _adsProviders) provider->InitAdsProvider(*this);
  // The gate's lambda captures this system, so its id is kept for OnDestroy to remove it.
  _backGate = GetWorld().GetAppEvents().AddBackGate([this] { return IsShowingFullScreen(); });
}

void ZAdSystem::OnDestroy() { GetWorld().GetAppEvents().RemoveBackGate(_backGate); }

bool ZAdSystem::IsShowingFullScreen() const {
  return std::any_of(_adsProviders.begin(), _adsProviders.end(),
                     [](const ZAdsProviderBase* p) { return p->IsShowingFullScreen(); });
}

bool KCICAdSystem::WatchAd(std::function<void()> onDone) {
  if (!IsRewardedReady()) return false;
  Show(AdType::Rewarded, std::move(onDone), {});
  return true;
}

}  // namespace Zelmo::Ads
