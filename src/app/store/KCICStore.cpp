/*
 * Builds the store's view in code and runs it: coin packs for money, candies for coins, coins for
 * an advert, and a restore of purchases. BuildStore creates the objects and hands their pointers
 * to KCICStore, and StartSystem then connects them to the game's systems, which must happen before
 * the first Show. A tap on a pack goes through the parental gate to MakePurchase, and the coins
 * are credited in GrantPurchase. Purchases and restores share one busy overlay, so their outcomes
 * have to take it down again.
 */
#include "app/store/KCICStore.h"

#include <algorithm>

#include "core/StringExt.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "locale/KuvLocaleText.h"
#include "locale/LocaleKeys.h"
#include "locale/ZLocaleSystem.h"
#include "platform/OverlayKit.h"
#include "platform/ServiceSettings.h"
#include "progress/KCICConstants.h"
#include "progress/KCICSystem.h"

namespace Kuv::Cook::IceCream {
namespace {
using engine::Color;
using engine::Vec2;
using platform::AddCaption;
using platform::AddPicture;
using platform::AddPictureButton;

constexpr Color kInk = Color::Hex(0x5B3A29);
// Used for the caption, the displayed cost and the purchase itself, so what the button promises
// and what PurchaseCandies does change together.
constexpr int kCandyPack = 10;
// Both the amount on the advert card and the reward paid in WatchAdForCoins.
constexpr int kCoinsForAdvert = 25;
constexpr float kRestoreTimeout = 8;
constexpr engine::Color kAdvertInk = engine::Color::Hex(0x4A4A58);

engine::RectTransform* RectOf(engine::Component* c) { return c->Object().GetComponent<engine::RectTransform>(); }

// T is a counter component that has txt and sfxAdded members. The offset is measured from the
// view's top left corner, to which the counter is pinned.
template <class T>
T* AddCounter(engine::SceneObject& parent, const char* name, const char* icon, Vec2 offset, const char* sfx) {
  engine::Image* back = AddPicture(parent, name, "sprites/ui/tab", offset, {340, 160});
  AddPicture(back->Object(), "Icon", icon, {-110, 0}, {110, 110})->raycastTarget = false;
  engine::Text* label = AddCaption(back->Object(), "Value", "0", {50, 0}, {200, 110}, 60, kInk);
  platform::PinRect(back->Object(), {0, 1});
  auto* counter = back->Object().AddComponent<T>();
  counter->txt = label->Object().AddComponent<KuvResponsiveText>();
  counter->txt->duration = 0.5f;
  counter->sfxAdded = sfx;
  return counter;
}

// A panel that slides into place: laid out `offset` below where it shows.
KCICStorePanelAnim* AddPanel(engine::SceneObject& parent, const char* name, Vec2 shownAt, Vec2 size, float delay) {
  constexpr Vec2 kSlide = {0, 160};
  // The panel starts at its hidden place, which KCICStorePanelAnim::Init later records. Packs,
  // shown at y = 100, is laid out at y = -60.
  engine::Image* panel = AddPicture(parent, name, "sprites/ui/panel_wide", shownAt - kSlide, size);
  panel->Object().AddComponent<engine::CanvasGroup>();
  auto* anim = panel->Object().AddComponent<KCICStorePanelAnim>();
  anim->delay = delay;
  // Despite its name this leads from the hidden place to the shown one: Show ends at the recorded
  // position plus this offset.
  anim->hideOffset = kSlide;
  return anim;
}

void BuildStore(engine::SceneObject& object, const platform::purchasing::PurchaseSettings& settings) {
  auto* store = object.AddComponent<KCICStore>();
  store->purchaseSettings = settings;
  for (const auto& product : settings.products) store->products.emplace_back(product.id, product.coins);

  engine::SceneObject* view = object.AddChild("StoreView");
  // Kept below kOverlayOrder, so canvases at that order can cover the store.
  view->AddComponent<engine::Canvas>()->sortingOrder = platform::kOverlayOrder - 100;
  // Show and IsShowing work on this child object, while the store component sits on its parent and
  // is not switched off with the view.
  store->viewGroup = view->AddComponent<engine::CanvasGroup>();
  platform::AddBackdrop(*view, Color::Hex(0x8FD8F0));

  // Top bar: the two counters and the close button.
  store->hudCoins = AddCounter<KCICHudCoins>(*view, "Coins", "sprites/ui/coin", {220, -75}, "coins");
  // The counters are 340 wide, so centres at 220 and 600 leave a gap of 40 between them.
  store->hudCandies = AddCounter<KCICHudCandies>(*view, "Candies", "sprites/ui/candy", {600, -75}, "pop");
  platform::Pin(AddPictureButton(*view, "Close", "sprites/ui/icon_close", {-110, -100}, {170, 170},
                                 [store] { store->Show(false); }),
                {1, 1});

  // The coin packs, one big button each.
  float width = 360, gap = 50;
  std::size_t n = store->products.size();
  KCICStorePanelAnim* packs = AddPanel(*view, "Packs", {0, 100}, {1560, 460}, 0);
  store->panelAnims.push_back(packs);
  for (std::size_t i = 0; i < n; ++i) {
    // Centres the row around 0 with a step of 410: three packs stand at -410, 0 and 410, two at
    // -205 and 205. The panel's width is fixed and does not grow with the number of packs.
    float x = (static_cast<float>(i) - (static_cast<float>(n) - 1) / 2) * (width + gap);
    const auto& product = store->products[i];
    engine::Image* button = AddPicture(packs->Object(), "Pack" + std::to_string(i + 1),
                                       "sprites/ui/button_square_yellow", {x, 0}, {width, 420});
    auto* buy = button->Object().AddComponent<KCICStoreBuyCoins>();
    buy->prodId = product.id;
    button->Object().AddComponent<engine::Button>()->onClick.AddListener([buy] { buy->Tap(); });
    // More coins, a bigger pile: the pack's size shows without reading.
    float pile = 130 + 30 * static_cast<float>(std::min<std::size_t>(i, 3));
    // The sizes run 130, 160, 190, 220 and then stay at 220, so the pile keeps within the button.
    // They follow the place in the settings' list, not the coins, so the list has to go from the
    // smallest pack to the largest. The picture takes no presses, which leaves them to the button
    // beneath.
    AddPicture(button->Object(), "Icon", "sprites/ui/icon_coins", {0, 70}, {pile, pile})->raycastTarget = false;
    AddCaption(button->Object(), "Coins", "+" + std::to_string(product.coins), {0, -70}, {width, 80}, 60, kInk);
    // Stays empty until the platform's store reports its products and OnStoreInitialized passes on
    // the localized price.
    buy->txtPrice = AddCaption(button->Object(), "Price", "", {0, -150}, {width, 70}, 44, kInk);
    store->storeItems.push_back(buy);
  }

  // The extras: coins for an advert, candies for coins, restore on iOS.
  KCICStorePanelAnim* extras = AddPanel(*view, "Extras", {0, -330}, {1560, 290}, 0.1f);
  // The order of this list matters: Show(false) switches the view off when the last entry has
  // finished hiding. Extras starts 0.1 later than Packs, so it is also the last to finish. A panel
  // added after it needs a delay at least as long.
  store->panelAnims.push_back(extras);
  // The free coins come from an advert and look like one: a flat dashed card with a television
  // and the word for advert, unlike the store's glossy buttons and smaller than them.
  engine::Image* advert = AddPictureButton(extras->Object(), "WatchAd", "sprites/ui/advert_card", {-450, 0}, {440, 200},
                                           [store] { store->WatchAdForCoins(); });
  AddPicture(advert->Object(), "Television", "sprites/ui/icon_advert", {-140, 20}, {120, 120})->raycastTarget = false;
  AddPicture(advert->Object(), "Coin", "sprites/ui/coin", {30, 20}, {90, 90})->raycastTarget = false;
  AddCaption(advert->Object(), "Amount", "+" + std::to_string(kCoinsForAdvert), {140, 20}, {130, 90}, 52, kAdvertInk);
  // The caption is empty here because its text comes from the locale: StartSystem passes the whole
  // view to InitLocaleTexts, which works from this id.
  AddCaption(advert->Object(), "Mark", "", {0, -62}, {400, 56}, 38, kAdvertInk)
      ->Object()
      .AddComponent<Kuv::KuvLocaleText>()
      ->id = "ad_label";
  engine::Image* candies = AddPictureButton(extras->Object(), "BuyCandies", "sprites/ui/button_pink", {150, 0},
                                            {520, 220}, [store] { store->PurchaseCandies(); });
  AddPicture(candies->Object(), "Jar", "sprites/ui/candy_jar", {-160, 0}, {130, 150})->raycastTarget = false;
  AddCaption(candies->Object(), "Amount", "+" + std::to_string(kCandyPack), {-40, 0}, {120, 100}, 52, Color::White());
  AddPicture(candies->Object(), "Coin", "sprites/ui/coin", {80, 0}, {80, 80})->raycastTarget = false;
  // Worked out from the same values as the charge in PurchaseCandies; a fee of 5, for example,
  // would show 50.
  AddCaption(candies->Object(), "Cost", std::to_string(kCandyPack * KCICConstants::CandyFee), {180, 0}, {130, 100}, 48,
             Color::White());
  engine::Image* restore = AddPictureButton(extras->Object(), "Restore", "sprites/ui/button_round_purple", {620, 0},
                                            {200, 200}, [store] { store->RestorePurchase(); });
  AddPicture(restore->Object(), "Icon", "sprites/ui/icon_restart", {0, 0}, {120, 120})->raycastTarget = false;
  // This is the whole restore button, not only a text, so StartSystem can hide it with its icon.
  store->txtRestore = &restore->Object();

  // Sits in the gap between the panels: Packs ends at y = -130 and Extras begins at y = -185.
  engine::Text* alertText = AddCaption(*view, "Alert", "", {0, -157}, {1400, 60}, 50, Color::Hex(0xD6334A));
  store->alert = alertText->Object().AddComponent<KCICStoreAlert>();
  store->alert->txt = alertText;
}
}  // namespace

// --- buttons, alert, panels --------------------------------------------------------------------

void KCICStoreBuyCoins::Tap() {
  // The store is not known until StartSystem has initialised the button; a tap before that does
  // nothing.
  if (_store) _store->PurchaseCoins(prodId);
}

void KCICStoreAlert::Init(Zelmo::Core::ZEngine& engine) {
  _sfx = engine.GetSystem<IGlobalAudioManager>(false);
  _locale = engine.GetSystem<Zelmo::ZLocaleSystem>(false);
  _rt = RectOf(this);
  // Recorded once, so every Show rises to the same place even when it interrupts an earlier one.
  _initPos = _rt->AnchoredPosition();
  Object().SetActive(false);
}

KCICStoreAlert* KCICStoreAlert::SetText(const std::string& text) {
  txt->text = text;
  // Plain text has no key, and a key left from an earlier message would make Show speak the wrong
  // words.
  _key.clear();
  return this;
}

KCICStoreAlert* KCICStoreAlert::SetTextKey(const std::string& key) {
  // Without a locale system or a translation the key itself is shown, so the alert is never blank
  // for a missing text. The key is stored after SetText, which clears it.
  SetText(_locale ? _locale->GetText(key).value_or(key) : key);
  _key = key;
  return this;
}

void KCICStoreAlert::Show() {
  if (_sfx) _sfx->Play("bomb");
  if (!_key.empty()) _voice.Say({_key});
  // The alert is made transparent and moved 100 below its place before it is activated, so it does
  // not flash at its old position.
  txt->color.a = 0;
  Vec2 start = _initPos + Vec2{0, -100};
  _rt->SetAnchoredPosition(start);
  Object().SetActive(true);
  _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, 0.15f);
  _tw->OnLerp = [this, start](float t) {
    _rt->SetAnchoredPosition(start + (_initPos - start) * t);
    txt->color.a = t;
  };
  _tw->OnDone = [this] {
    _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, 0.15f, 2.0f);
    _tw->OnLerp = [this](float t) { txt->color.a = 1 - t; };
    _tw->OnDone = [this] {
      _voice.Hush();
      Object().SetActive(false);
      _tw.reset();
    };
  };
}

void KCICStoreAlert::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

void KCICStorePanelAnim::Init() {
  _cg = Object().GetComponent<engine::CanvasGroup>();
  _rt = RectOf(this);
  // Has to run while the panel is still at its hidden place; after a Show the recorded position
  // would be wrong by hideOffset.
  _initPos = _rt->AnchoredPosition();
}

void KCICStorePanelAnim::Show(std::function<void()> onDone) {
  Animate(_initPos, _initPos + hideOffset, 1, std::move(onDone));
}
void KCICStorePanelAnim::Hide(std::function<void()> onDone) {
  Animate(_initPos + hideOffset, _initPos, 0, std::move(onDone));
}

void KCICStorePanelAnim::Animate(Vec2 from, Vec2 to, float toAlpha, std::function<void()> onDone) {
  // Works because toAlpha is either 1 (Show) or 0 (Hide), so the start is simply the opposite end.
  float fromAlpha = 1 - toAlpha;
  // Position and alpha are set at once and not left to the tween, whose delay would otherwise
  // leave the panel in its old state for a moment.
  _rt->SetAnchoredPosition(from);
  if (_cg) _cg->alpha = fromAlpha;
  _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, 0.3f, delay);
  _tw->OnLerp = [this, from, to, fromAlpha, toAlpha](float t) {
    _rt->SetAnchoredPosition(from + (to - from) * t);
    if (_cg) _cg->alpha = fromAlpha + (toAlpha - fromAlpha) * t;
  };
  _tw->OnDone = [this, onDone = std::move(onDone)] {
    _tw.reset();
    if (onDone) onDone();
  };
}

void KCICStorePanelAnim::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

// --- the store ---------------------------------------------------------------------------------

engine::Prefab KCICStore::MakePrefab(std::string settingsPath) {
  return {"KCICStore", [settingsPath = std::move(settingsPath)](engine::SceneObject& o) {
            // The settings are read when the prefab is built, not when MakePrefab is called,
            // because only then is there a world with resources.
            BuildStore(o, platform::LoadSettings<platform::purchasing::PurchaseSettings>(o.GetWorld().GetResources(),
                                                                                         settingsPath));
          }};
}

engine::Prefab KCICStore::MakePrefab(platform::purchasing::PurchaseSettings settings) {
  return {"KCICStore", [settings = std::move(settings)](engine::SceneObject& o) { BuildStore(o, settings); }};
}

std::vector<Zelmo::Monetization::StoreProductData> KCICStore::StoreProducts() const {
  return {products.begin(), products.end()};
}

void KCICStore::InitSystem() {
  KuvStoreSystem::InitSystem();
  // The base system is set up first, then the view is hidden, so IsShowing starts out false.
  viewGroup->Object().SetActive(false);
}

void KCICStore::StartSystem(Zelmo::Core::ZEngine& engine) {
  _sys = engine.RequireSystem<KCICSystem>();
  _ads = engine.GetSystem<Zelmo::Ads::KCICAdSystem>();
  _loading = engine.RequireSystem<KuvLoading>();
  _sfx = engine.GetSystem<IGlobalAudioManager>();
  // Nothing is sold without the grown-ups' gate.
  _gate = engine.RequireSystem<KuvParentalGate>();
  // Failed purchases and both outcomes of a restore end here; a purchase that reaches
  // GrantPurchase takes the overlay down there.
  auto hideLoading = [this] {
    if (_loading) _loading->Show(false);
  };
  OnPurchaseFailed.Add([hideLoading](const platform::purchasing::PurchaseFailureDescription&) { hideLoading(); });
  OnPurchaseRestoreFailed.Add([hideLoading](Zelmo::Monetization::RestorePurchaseFailStatus) { hideLoading(); });
  OnPurchaseRestoreSuccess.Add(hideLoading);
  // A purchase that cannot start gets no answer later: the busy overlay comes down now.
  OnPurchasing.Add([hideLoading](Zelmo::Monetization::PurchasingStatus status) {
    if (status != Zelmo::Monetization::PurchasingStatus::Purchasing) hideLoading();
  });
  for (KCICStoreBuyCoins* item : storeItems) item->Init(*this);
  // Records the hidden positions, so it must come before any panel is shown.
  for (KCICStorePanelAnim* panel : panelAnims) panel->Init();
  if (_sys) {
    hudCoins->Init(engine, _sys->Coins());
    hudCandies->Init(engine, _sys->Candies());
  }
  alert->Init(engine);
  if (auto* locale = engine.GetSystem<Zelmo::ZLocaleSystem>(false); locale && viewGroup)
    Kuv::KuvLocaleText::InitLocaleTexts(viewGroup->Object(), *locale);
  // Without a purchase service, or on a platform other than iOS, the restore button stays hidden.
  txtRestore->SetActive(Service() && Service()->Settings().platform == "ios");
}

void KCICStore::OnStoreInitialized(std::deque<platform::purchasing::Product>& records) {
  // Only the address is kept: the list belongs to the caller and has to outlive its use here.
  _products = &records;
  for (const platform::purchasing::Product& record : records) {
    // A record without a button is skipped, and a button without a record keeps its empty price.
    auto item = std::find_if(storeItems.begin(), storeItems.end(),
                             [&](KCICStoreBuyCoins* b) { return b->prodId == record.definition.id; });
    if (item != storeItems.end()) (*item)->SetPrice(record.metadata.localizedPriceString);
  }
}

bool KCICStore::GrantPurchase(platform::purchasing::Product& product) {
  // Comes before the checks, so the overlay goes away for an unknown product too.
  if (_loading) _loading->Show(false);
  auto pack = std::find_if(products.begin(), products.end(), [&](const ProdData& p) {
    // An empty id matches nothing, not even a pack whose own id is empty.
    return !product.definition.id.empty() && Zelmo::StringExt::CompareStandard(p.id, product.definition.id);
  });
  if (pack == products.end() || !_sys) {
    engine::LogWarning("Purchase of '" + product.definition.id + "' matches no coin pack");
    return false;
  }
  // A payment granted before the app stopped is only finished now: no coins and no sound again.
  if (_sfx && !_sys->HasGranted(product.transactionID)) _sfx->Play("coins");
  // The sound's check has to stay ahead of this call, since the transaction counts as granted
  // afterwards. The number of coins comes from the pack in the settings, not from the product
  // record.
  return _sys->GrantPurchase(product.transactionID, pack->coins);
}

bool KCICStore::IsShowing() const { return viewGroup->Object().ActiveSelf(); }

bool KCICStore::IsAnimating() const {
  // With no panels this is false, so an empty store can still be opened and closed.
  return std::any_of(panelAnims.begin(), panelAnims.end(), [](KCICStorePanelAnim* p) { return p->IsAnimating(); });
}

void KCICStore::Show(bool flag) {
  // The view stays active until the hide has finished, so IsShowing alone could not tell a closing
  // store from an open one. A call during a slide is dropped, not queued.
  if (IsAnimating() || flag == IsShowing()) return;
  if (_sfx) _sfx->Play(std::string(KCICConstants::SfxTap));
  if (flag) {
    // Ignored while the panels slide, but taken: nothing under the store answers.
    _back.Set(GetWorld().GetAppEvents(), [this] {
      Show(false);
      return true;
    });
    viewGroup->Object().SetActive(true);
    // The balances may have changed while the store was closed, so the counters are brought up to
    // date before the panels slide in.
    if (_sys) {
      hudCoins->Set(_sys->Coins(), false);
      hudCandies->Set(_sys->Candies(), false);
    }
    for (KCICStorePanelAnim* panel : panelAnims) panel->Show();
    return;
  }
  for (std::size_t i = 0; i < panelAnims.size(); ++i) {
    bool last = i + 1 == panelAnims.size();
    panelAnims[i]->Hide([this, last] {
      // Each panel reports its end, but only the last one may switch off the view; an earlier one
      // would cut the others' slides short.
      if (!last) return;
      viewGroup->Object().SetActive(false);
      _back.Clear();
    });
  }
  // With no panels the loop above runs no callback, so the view and the back handler are released
  // here.
  if (panelAnims.empty()) {
    viewGroup->Object().SetActive(false);
    _back.Clear();
  }
}

void KCICStore::PurchaseCoins(const std::string& prod) {
  // Without the gate nothing is bought: a purchase never skips the grown-up.
  if (!_gate) return;
  // The id is captured by value because the answer may come after the caller's string is gone.
  _gate->Ask([this, prod] {
    // The overlay goes up before the purchase starts: a purchase refused at once takes it down
    // through OnPurchasing, and in the other order it would stay up.
    if (_loading) _loading->Show(true);
    MakePurchase(prod);
  });
}

void KCICStore::PurchaseCandies() {
  if (!_sys) return;
  int cost = kCandyPack * KCICConstants::CandyFee;
  // Having exactly the cost is enough: with a cost of 50, 49 coins bring the alert and 50 coins
  // buy the pack and leave 0.
  if (_sys->Coins() < cost) return alert->SetTextKey(std::string(Zelmo::LocaleKeys::NotEnoughCoins))->Show();
  _sys->SetCandies(_sys->Candies() + kCandyPack);
  _sys->ChangeCoins(-cost, true);
  hudCandies->Set(_sys->Candies(), true);
}

void KCICStore::WatchAdForCoins() {
  // A missing advert system and an advert that is not ready end the same way, with the alert
  // below.
  if (_ads && _ads->IsRewardedReady()) {
    // The coins are paid in this callback, not at the tap, so starting an advert earns nothing by
    // itself.
    _ads->WatchAd([this] {
      if (_sfx) _sfx->Play("coins");
      if (_sys) _sys->ChangeCoins(kCoinsForAdvert, true);
    });
    return;
  }
  alert->SetTextKey(std::string(Zelmo::LocaleKeys::StoreNoVideo))->Show();
}

void KCICStore::RestorePurchase() {
  if (!_gate) return;
  _gate->Ask([this] {
    // The overlay first: a restore that fails at once takes it down again at once.
    if (_loading) _loading->Show(true, kRestoreTimeout);
    // The qualified name calls the base system's restore; without it this method would call itself
    // and ask the gate again.
    KuvStoreSystem::RestorePurchase();
  });
}

}  // namespace Kuv::Cook::IceCream
