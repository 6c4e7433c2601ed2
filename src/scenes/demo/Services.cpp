/*
 * Builds a scene of counters and buttons, each tied to one of the global systems. BuildServices
 * boots the engine, lays out the canvas and stores the widgets that need later wiring in
 * ServicesController. The scene starter then calls the controller, which joins the counters, the
 * rate-us button and the more-games icon to the started systems. The other buttons need no such
 * step: their click functions hold the engine and look up their system when tapped.
 */
#include "scenes/demo/Services.h"

#include "app/store/KCICStore.h"
#include "app/widgets/KTWHudCollectibleBase.h"
#include "core/SceneStarter.h"
#include "core/ZEngine.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "progress/KCICSystem.h"
#include "scenes/SceneKit.h"
#include "scenes/SystemTemplates.h"
#include "services/KuvConstants.h"
#include "services/KuvIconMoreGames.h"
#include "services/KuvParentalGate.h"
#include "services/KuvReviewSystem.h"
#include "services/ZAdSystem.h"
#include "tween/KuvPulser.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;
using Kuv::Cook::IceCream::KCICStore;
using Kuv::Cook::IceCream::KCICSystem;

// Wires the scene's pieces to the systems on the scene's first frame, when every system started.
class ServicesController : public engine::Component, public Zelmo::Core::ISceneController {
 public:
  Kuv::KCICHudCoins* coins = nullptr;
  Kuv::KCICHudCandies* candies = nullptr;
  Kuv::KuvIconMoreGames* moreGames = nullptr;
  Kuv::KuvHudRateUs* rateUs = nullptr;

  void InitSceneController(Zelmo::Core::ISceneStarter& starter) override {
    Zelmo::Core::ZEngine* engineObject = starter.Engine();
    auto* sys = engineObject ? engineObject->GetSystem<KCICSystem>() : nullptr;
    // Without the progress system nothing is wired: the counters keep their first text and Update
    // stays idle, as _initialised is still false.
    if (!sys) return;
    _sys = sys;
    coins->Init(*engineObject, sys->Coins());
    candies->Init(*engineObject, sys->Candies());
    _subscriptions += coins->OnTap.Add([engineObject] { OpenStore(*engineObject); });
    rateUs->InitTappable(engine::Camera::Main(GetWorld()));
    moreGames->Init(starter)->Show(true);
    _initialised = true;
  }
  void Update(float) override {
    // The candy counter follows what the store sold.
    if (_sys && _initialised && _sys->Candies() != candies->Value()) candies->Set(_sys->Candies(), true);
  }
  static void OpenStore(const Zelmo::Core::ZEngine& engineObject) {
    // If the store is not found, the tap does nothing. The coin counter and the store button both
    // come through here.
    if (auto* store = engineObject.GetSystem<KCICStore>(false)) store->Show(true);
  }

 private:
  Zelmo::Generic::ZSubscriptions _subscriptions;
  KCICSystem* _sys = nullptr;
  bool _initialised = false;
};

// A big round button with an icon that pulses when tapped.
class Pulse : public engine::Component {
 public:
  void Awake() override {
    _pulser = std::make_unique<Kuv::KuvPulser>(&Object());
    // The Button must already be on this object when Pulse is added, as it is used without a null
    // check.
    Object().GetComponent<engine::Button>()->onClick.AddListener([this] { _pulser->Pulse(); });
  }
  // Carries a pulse started by a tap forward, frame by frame.
  void Update(float dt) override { _pulser->Update(dt); }

 private:
  std::unique_ptr<Kuv::KuvPulser> _pulser;
};

// A round button that pulses when tapped.
engine::Image* AddPulsingButton(engine::SceneObject& canvas, std::string name, const char* back, const char* icon,
                                Vec2 at, std::function<void()> onClick) {
  engine::Image* image = AddRoundButton(canvas, std::move(name), back, icon, kCentre, at, 240, 140, std::move(onClick));
  image->Object().AddComponent<Pulse>();
  return image;
}

// T must be a component with a txt field that takes a KuvResponsiveText. The caller still has to
// call Init on the counter to give it a real value.
template <class T>
T* AddCounter(engine::SceneObject& canvas, const char* name, const char* icon, Vec2 at) {
  engine::Image* back = AddImage(canvas, name, "sprites/ui/tab", {0, 1}, at, {340, 130});
  // The icon takes no touches, so a tap on it counts for the counter behind it.
  AddImage(back->Object(), "Icon", icon, {0.5f, 0.5f}, {-110, 0}, {110, 110})->raycastTarget = false;
  engine::RectTransform* valueRect = AddRect(back->Object(), "Value", {0.5f, 0.5f}, {50, 0}, {200, 110});
  AddLabel(valueRect->Object(), "Text", "0", 60, kInk);
  auto* counter = back->Object().AddComponent<T>();
  // The name has to match the one given to AddLabel above, because the result of Find is used
  // unchecked.
  counter->txt = valueRect->Object().Find("Text")->AddComponent<Kuv::KuvResponsiveText>();
  return counter;
}

Kuv::KuvIconMoreGames* AddMoreGames(engine::SceneObject& canvas) {
  engine::Image* frame = AddImage(canvas, "MoreGames", "sprites/ui/frame_selected", {1, 0}, {-220, 250}, {300, 300});
  auto* icon = frame->Object().AddComponent<Kuv::KuvIconMoreGames>();
  icon->imgIcon = AddImage(frame->Object(), "Icon", "", {0.5f, 0.5f}, {0, 10}, {240, 240});
  icon->imgIcon->raycastTarget = false;
  engine::RectTransform* desc = AddRect(frame->Object(), "Desc", {0.5f, 0}, {0, -40}, {360, 70});
  icon->txtDesc = AddLabel(desc->Object(), "Text", "", 40, kInk);
  engine::RectTransform* ad = AddRect(frame->Object(), "AdMark", {1, 1}, {-30, -25}, {80, 50});
  icon->txtAd = AddLabel(ad->Object(), "Text", "Ad", 36, Color::Hex(0xD6334A));
  // The same place as the frame was built at. Positions count from the right screen edge, so
  // hidePos at 400 puts the frame, with its half width of 150, wholly outside.
  icon->showPos = {-220, 250};
  icon->hidePos = {400, 250};
  icon->controlPos = {0, 200};
  // The apps are copied in before the controller calls Init and Show on the icon. The values are
  // matched to the model's fields by position, so their order counts.
  for (const Kuv::KuvMoreGamesAppSetting& app :
       Kuv::KuvConstants::Settings(canvas.GetWorld().GetResources()).moreGamesApps)
    icon->models.push_back({app.id, app.desc, app.sprite, app.iosUrl, app.googleUrl, app.webUrl});
  return icon;
}

void OpenPrivacyPolicy(const Zelmo::Core::ZEngine& engineObject) {
  auto* gate = engineObject.GetSystem<Kuv::KuvParentalGate>(false);
  // The address goes to the parental gate instead of being opened directly; without a gate nothing
  // opens.
  if (gate) gate->OpenAddress(Kuv::KuvConstants::Settings(gate->GetWorld().GetResources()).privacyPolicy);
}

}  // namespace

void BuildServices(engine::World& world) {
  // The click functions below keep this reference, so it has to be the engine that lives on, not
  // the copy made for this scene.
  Zelmo::Core::ZEngine& engineObject = BootEngine(world);
  auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
  camera->orthographicSize = 5.4f;
  camera->backgroundColor = Color::Hex(0xFDE7C8);
  AddSprite(*world.CreateObject("Backdrop"), "Background", "sprites/bg/menu", {0, 0}, -10);

  engine::SceneObject* canvas = AddCanvas(world, "Canvas", 0);
  auto* controller = canvas->AddComponent<ServicesController>();
  // The starter can be made before the widgets because it calls the controller only on the first
  // frame, when the pointers set below are filled in.
  world.CreateObject("SceneStarter")->AddComponent<Zelmo::Core::SceneStarter>()->m_sceneControllerObjs = {canvas};
  // Centres at 230 and 610 with a width of 340 leave a gap of 40 between the two counters.
  controller->coins = AddCounter<Kuv::KCICHudCoins>(*canvas, "Coins", "sprites/ui/coin", {230, -100});
  controller->coins->sfxAdded = "coins";
  controller->candies = AddCounter<Kuv::KCICHudCandies>(*canvas, "Candies", "sprites/ui/candy", {610, -100});
  controller->candies->sfxAdded = "pop";

  // The five buttons stand 300 apart from -600 to 600; at 240 wide, that leaves 60 between
  // neighbours.
  AddPulsingButton(*canvas, "Store", "sprites/ui/button_round_yellow", "sprites/ui/icon_store", {-600, 120},
                   [&engineObject] { ServicesController::OpenStore(engineObject); });
  AddPulsingButton(*canvas, "Interstitial", "sprites/ui/button_round_orange", "sprites/ui/icon_video", {-300, 120},
                   [&engineObject] {
                     if (auto* ads = engineObject.GetSystem<Zelmo::Ads::KCICAdSystem>(false)) ads->ShowInterstitial();
                   });
  AddPulsingButton(*canvas, "Review", "sprites/ui/button_round_green", "sprites/ui/icon_likes", {0, 120},
                   [&engineObject] {
                     if (auto* review = engineObject.GetSystem<Kuv::KuvReviewSystem>(false)) review->Show();
                   });
  engine::Image* rate =
      AddPulsingButton(*canvas, "RateUs", "sprites/ui/button_round_pink", "sprites/ui/star", {300, 120}, [] {});
  controller->rateUs = rate->Object().AddComponent<Kuv::KuvHudRateUs>();
  AddPulsingButton(*canvas, "Privacy", "sprites/ui/button_round_grey", "sprites/ui/icon_lock", {600, 120},
                   [&engineObject] { OpenPrivacyPolicy(engineObject); });
  controller->moreGames = AddMoreGames(*canvas);
}

}  // namespace scenes
