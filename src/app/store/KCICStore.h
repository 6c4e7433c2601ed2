#pragma once
// The game's coin store: a full-screen overlay over any scene that sells coin packs through the
// in-app purchase service (past the grown-ups' gate), grants 25 coins for a rewarded advert and
// trades coins for 10 candies. Purchases that were paid and not yet granted (the app died in
// between) are granted at the next start, once.
#include <memory>
#include <string>
#include <vector>

#include "app/widgets/KTWHudCollectibleBase.h"
#include "audio/IGlobalAudioManager.h"
#include "engine/AppEvents.h"
#include "engine/CanvasGroup.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "services/KuvLoading.h"
#include "services/KuvParentalGate.h"
#include "services/KuvStoreSystem.h"
#include "services/ZAdSystem.h"
#include "tween/Interpolations.h"
#include "ui/KuvVoiceOver.h"

namespace Zelmo {
class ZLocale;
}

namespace Kuv::Cook::IceCream {

class KCICSystem;
class KCICStore;

class KCICStoreBuyCoins : public engine::Component {
 public:
  std::string prodId;                // designer-set
  engine::Text* txtPrice = nullptr;  // designer-set
  void SetPrice(const std::string& price) {
    if (txtPrice) txtPrice->text = price;
  }
  void Init(KCICStore& store) { _store = &store; }
  // Bound to the pack's button.
  void Tap();

 private:
  KCICStore* _store = nullptr;
};

// The one-line message of the store (not enough coins, no advert now), read from the locale tables
// and said aloud.
class KCICStoreAlert : public engine::Component {
 public:
  engine::Text* txt = nullptr;  // designer-set
  void Init(Zelmo::Core::ZEngine& engine);
  KCICStoreAlert* SetText(const std::string& text);
  // The text of a locale key, which Show also says aloud.
  KCICStoreAlert* SetTextKey(const std::string& key);
  // Plays "bomb", rises into place, stays 2 s and fades.
  void Show();
  const std::string& Key() const { return _key; }
  void Update(float dt) override;

 private:
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
  engine::Vec2 _initPos;
  IGlobalAudioManager* _sfx = nullptr;
  engine::RectTransform* _rt = nullptr;
  Zelmo::ZLocale* _locale = nullptr;
  std::string _key;
  KuvVoiceOver _voice;
};

class KCICStorePanelAnim : public engine::Component {
 public:
  float delay = 0;          // designer-set, seconds before this panel moves
  engine::Vec2 hideOffset;  // designer-set
  void Init();
  void Show(std::function<void()> onDone = {});
  void Hide(std::function<void()> onDone = {});
  bool IsAnimating() const { return _tw != nullptr; }
  void Update(float dt) override;

 private:
  void Animate(engine::Vec2 from, engine::Vec2 to, float toAlpha, std::function<void()> onDone);
  engine::CanvasGroup* _cg = nullptr;
  engine::RectTransform* _rt = nullptr;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
  engine::Vec2 _initPos;
};

class KCICStore : public Zelmo::Monetization::KuvStoreSystem {
 public:
  struct ProdData : Zelmo::Monetization::StoreProductData {
    int coins = 0;
    ProdData(std::string productId, int coinsGranted) : StoreProductData(std::move(productId)), coins(coinsGranted) {}
  };

  // The store with its overlay and one coin-pack button per product of the catalogue settings.
  static engine::Prefab MakePrefab(std::string settingsPath = "config/purchases");
  static engine::Prefab MakePrefab(platform::purchasing::PurchaseSettings settings);

  engine::CanvasGroup* viewGroup = nullptr;
  std::vector<KCICStoreBuyCoins*> storeItems;
  std::vector<ProdData> products;
  std::vector<KCICStorePanelAnim*> panelAnims;
  KCICHudCoins* hudCoins = nullptr;
  KCICHudCandies* hudCandies = nullptr;
  KCICStoreAlert* alert = nullptr;
  engine::SceneObject* txtRestore = nullptr;

  void Show(bool flag) override;
  bool IsShowing() const;
  // A coin pack, past the grown-ups' gate.
  void PurchaseCoins(const std::string& prod);
  void PurchaseCandies();
  void WatchAdForCoins();
  void RestorePurchase() override;
  bool IsAnimating() const;

  std::vector<Zelmo::Monetization::StoreProductData> StoreProducts() const override;
  void OnStoreInitialized(std::deque<platform::purchasing::Product>& products) override;
  bool GrantPurchase(platform::purchasing::Product& product) override;
  void InitSystem() override;
  void StartSystem(Zelmo::Core::ZEngine& engine) override;

 private:
  std::deque<platform::purchasing::Product>* _products = nullptr;
  KCICSystem* _sys = nullptr;
  Zelmo::Ads::KCICAdSystem* _ads = nullptr;
  IGlobalAudioManager* _sfx = nullptr;
  KuvLoading* _loading = nullptr;
  KuvParentalGate* _gate = nullptr;
  engine::ScopedBackHandler _back;  // a back request closes the store
};

}  // namespace Kuv::Cook::IceCream
