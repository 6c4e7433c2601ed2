#pragma once
// The scene controller that runs one ice-cream level: it sets the stations up from the player's
// progress and the level's configuration, brings customers through the spawner, and on each
// arriving customer, hand-over, landing, broken rule and tick of the clock asks the level's rules
// (level/LevelRules.h) what follows: the order, the taker, the coins, the objective's count, the
// win or the loss. Stations ask it whether input is accepted; the app shell derives from it for
// the banner, pause and ending.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cook/IKuvCookGameController.h"
#include "cook/KuvCookCustomerSpawner.h"
#include "cook/KuvTimeTracker.h"
#include "core/ISceneStarter.h"
#include "core/ObservableTimer.h"
#include "core/ZEvent.h"
#include "core/ZObservable.h"
#include "core/ZResourcesCache.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "level/KuvCookIceCreamCustomer.h"
#include "level/KuvCookIceCreamEnding.h"
#include "level/LevelRules.h"
#include "progress/ICookIceCreamDataProvider.h"
#include "records/KCIceCreamModel.h"
#include "records/KCIceOrderModel.h"

namespace engine {
class Camera;
}
namespace Zelmo {
class ZLocaleSystem;
}
namespace Zelmo::TwoDee {
class ZParticlePool;
}
namespace Kuv {
class ISceneAudioController;
}
namespace Kuv::CharacterBuilding {
struct KChBuilderConfig;
}

namespace Kuv::Cook {

class KuvCookIceCream;
class KuvCookIceCone;
class KuvCookIceBox;
class KuvCookIceToppingBox;
class KuvCookIceCreamMilkshakeMaker;
class KuvCookIceCreamMilkshakeArea;
class KuvCookIceCreamMilkshake;
class KuvCookOven;
class KuvCookOvenProduct;
class KuvCookIceCreamCupcakeArea;
class KuvCookIceCreamCustomer;
class KuvCookIceCreamContent;
class KuvCookIceCreamTrash;
class KCICGameHudServe;
class KCICGameHudEarnedCoins;
class KCICGameCandyJar;
class KuvCookHudTimer;
class KuvCookHudIconObjective;

// The stand's stations, designer-set.
struct KuvCookIceCreamStations {
  KuvCookIceCream* iceCream = nullptr;  // the assembly station: the ice cream being built
  KuvCookIceCone* iceCone = nullptr;
  std::vector<KuvCookIceBox*> iceBoxes;
  std::vector<KuvCookIceToppingBox*> toppingBoxes;
  KuvCookIceCreamMilkshakeMaker* milkshakeMaker = nullptr;
  KuvCookIceCreamMilkshakeArea* milkshakeArea = nullptr;
  KuvCookOven* oven = nullptr;
  KuvCookIceCreamCupcakeArea* cupcakeArea = nullptr;
  KuvCookIceCreamTrash* trash = nullptr;
  KCICGameCandyJar* candyJar = nullptr;
};

class KuvCookIceCreamController : public engine::Component,
                                  public virtual Zelmo::Core::ISceneController,
                                  public IKuvCookGameController {
 public:
  using Spawner = KuvCookCustomerSpawner<KuvCookIceCreamCustomer>;
  static constexpr float kHandOverDuration = 0.5f;
  // Seconds from the objective reached to the win: a moment for the cheer, then the end screen.
  static constexpr float kWinDelay = 1.0f;
  static constexpr const char* kSfxHeadShake = "head_shake";  // a customer says no to an ice cream

  bool IsInteractable = true;  // the tutorials switch taps off and on

  // Multicast: the tutorials and the shell listen to the same events, in the order they subscribed.
  Zelmo::Generic::ZEvent<KuvCookIceCreamCustomer&> OnCustomerSpawned;  // arrived and got its order
  Zelmo::Generic::ZEvent<KuvCookIceCreamCustomer&> OnCustomerServed;   // a hand-over to it began
  Zelmo::Generic::ZEvent<> OnIceCreamTrashed;                          // before the throw starts
  Zelmo::Generic::ZEvent<> OnUseCandy;                                 // after the candy's refill

  // --- designer-set ----------------------------------------------------------------------------
  engine::Camera* renderCamera = nullptr;
  const CharacterBuilding::KChBuilderConfig* characterConfig = nullptr;
  KuvCookIceCreamStations stations;
  engine::Prefab templateCustomer;  // a KuvCookIceCreamCustomer
  engine::SceneObject* parentCustomer = nullptr;
  engine::Prefab templateOrderAnim;  // a KuvCookIceCreamContent: the flying item
  engine::SceneObject* parentOrderAnim = nullptr;
  KCICGameHudServe* hudServe = nullptr;
  KuvCookHudTimer* hudTimer = nullptr;
  KCICGameHudEarnedCoins* hudEarnedCoins = nullptr;
  KuvCookHudIconObjective* hudCantTrash = nullptr;
  KuvCookHudIconObjective* hudCantAngry = nullptr;
  std::string fxServed;
  std::string sfxServed;
  std::string sfxViolated;
  float delayStartGame = 0.2f;  // seconds from the banner's end to the first customer
  // Taken from the comfort settings, when the app has them, as the scene is set up.
  float gameSpeed = 1;
  bool relaxed = false;

  ~KuvCookIceCreamController() override;

  // --- the level's commands --------------------------------------------------------------------
  virtual void SetNextLevel() override {}
  virtual void Restart() override {}
  virtual void BackOut() override {}
  // The look of each new customer: a random look of characterConfig.
  virtual CharacterBuilding::CharacterModel GetCharacterModel();
  void InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) override;
  void Update(float dt) override;
  // An arriving customer's order (LevelRules::GenerateOrder with the level's choices).
  virtual KCIceOrderModel GenerateOrder();
  // The same, written over `order` (a customer's previous one), whose storage is kept: a new
  // customer's order allocates nothing.
  void GenerateOrder(KCIceOrderModel& order);
  // Customers begin to come after delayStartGame seconds.
  void StartGame();
  void Pause() { IsPaused().Next(true); }
  void Resume() { IsPaused().Next(false); }

  // --- taps from the stations ------------------------------------------------------------------
  void OnSelectCone(KuvCookIceCone& cone);
  void OnSelectBox(KuvCookIceBox& box);
  void OnSelectTopping(KuvCookIceToppingBox& box);
  // True when a customer took the ice cream being built. Otherwise the waiting customers shake
  // their heads (with one short sound) and the ice cream stays.
  bool OnTapIceCream();
  // True when the ice cream was taken to the trash; refused while input is not accepted.
  bool OnTrashIceCream();
  bool OnSelectMilkshake(KuvCookIceCreamMilkshake& drink);
  bool OnSelectCupcake(KuvCookOvenProduct& product);
  // Refills the waiting customer with the least patience; false when none waits or it is over.
  bool UseCandy();
  // A station's answer to the finger going down: the tap sound at once. The station's action on
  // release then plays no second tap.
  void AnswerPress();

  // --- IKuvCookGameController ------------------------------------------------------------------
  bool CanUpdateGameProgress() const override;
  bool IsGameCompleteOrOver() const override { return _outcome.IsCompleteOrOver(); }
  Zelmo::Generic::ZObservable<bool>& IsPaused() override { return _isPaused; }
  Zelmo::Generic::ZObservable<bool>& IsGameComplete() override { return _isGameComplete; }
  Zelmo::Generic::ZObservable<bool>& IsGameOver() override { return _isGameOver; }
  Zelmo::Generic::ZObservable<bool>& IsGameStarted() override { return _isGameStarted; }
  Zelmo::Core::ISceneStarter* SceneStarter() const override { return _sceneStarter; }
  engine::Camera* RenderCamera() const override { return renderCamera; }
  float GameSpeed() const override { return gameSpeed; }
  bool IsRelaxed() const override { return relaxed; }

  // --- views -----------------------------------------------------------------------------------
  Zelmo::Generic::ZObservable<int>& EarnedCoins() { return _earnedCoins; }
  bool IsWin() const { return _outcome.IsWin(); }
  ViolationType Violation() const { return _outcome.Violation(); }
  IceCream::ICookIceCreamDataProvider* DataProvider() const { return _dataProvider; }
  const KCIceCreamLevelModel& CurLevel() const;
  int CurLevelIdx() const;
  ServeType CurServeType() const { return CurLevel().serveType; }
  std::string LevelTitle() const { return "LEVEL " + std::to_string(CurLevelIdx() + 1); }
  std::string LevelTitleAbbr() const { return "LV. " + std::to_string(CurLevelIdx() + 1); }
  bool HasMilkshake() const;
  bool HasCupcake() const;
  bool CanTrash() const { return !CurLevel().cantTrash; }
  bool CanAngry() const { return !CurLevel().cantAngry; }
  int CurServeValue() const;
  // The present customers that hold an order, in call-up order.
  const std::vector<KuvCookIceCreamCustomer*>& CurActiveCustomers();
  // Every present customer, in call-up order.
  const std::vector<KuvCookIceCreamCustomer*>& CurCustomers() const;
  std::string FailedReason() const;
  // The locale key of a violation's reason text.
  static std::string FailReasonKey(ViolationType violation);
  // The player's level of an ingredient (through its upgrade's entry), at least 1.
  int IngredLevel(const std::string& id) const;
  const std::vector<KCIceCreamModel>& CurIceCreams() const { return _curIceCreams; }
  // The pictures of ordered items (cones, scoops, toppings, drinks) shown so far this level, held
  // for every bubble and hand-over: the same few come back order after order, and would be read
  // from disk again after each release of unused art.
  Zelmo::ZResourcesCache<engine::Sprite>& OrderArt() {
    if (!_orderArt) _orderArt.emplace(GetWorld());
    return *_orderArt;
  }
  bool IsTimeOut() const { return _outcome.IsTimeOut(); }
  const KuvTimeTracker* Countdown() const { return _countdown.get(); }  // none without a time limit
  // Stars a win earns (LevelRules::Score::Stars).
  int Stars() const { return _score.Stars(); }
  // The ending record of a finished level.
  KuvCookEndingWinStatus WinStatus() const;
  KuvCookEndingLoseStatus LoseStatus() const;

 protected:
  ISceneAudioController* _sfx = nullptr;
  void PlaySfx(const std::string& name);
  // The tap of a station's action, unless its press has answered with it already.
  void PlayTap();
  bool _pressAnswered = false;

 private:
  bool IsAccepted() const;
  void RequireStations() const;
  void InitStations();
  void InitMilkshake();
  void InitCupcake();
  void InitSpawner();
  void InitHud();
  void InitCountdown();
  void InitOrderChoices();
  void TickCountdown(float dt);
  // The present customers as the rules see them, in call-up order (a reused list).
  const std::vector<LevelRules::PresentCustomer>& PresentCustomers();
  // Where throwing away loses the level and no arrival is coming to order the built ice cream that
  // nobody present can take, a waiting customer changes its order to it (LevelRules::FindReorderer).
  // A customer whose patience just ran out counts as gone.
  void RescueStuckIceCream(const KuvCookIceCreamCustomer* gone = nullptr);
  // The customer that takes the item, with the item ticked off its order; nullptr when none does.
  template <class Item>
  KuvCookIceCreamCustomer* FindServedCustomer(const Item& item);
  bool ServeFoodBeverage(const KCFoodBeverageOrderModel& item, engine::Vec2 from);
  void HandleOrder(KuvCookIceCreamCustomer& customer, const IOrderModel& item, engine::Vec2 from);
  void OnOrderLanded(KuvCookIceCreamCustomer& customer, KuvCookIceCreamContent& anim);
  KuvCookIceCreamContent& TakeOrderAnim();
  void PrepareOrderAnims();
  KuvCookIceCreamContent& MakeOrderAnim();
  void CheckGameComplete();
  void AnswerWrongIceCream();
  // Raises what a decision of the rules changed: the completion (the win follows kWinDelay
  // later), the win or the loss.
  void Announce(LevelRules::LevelChange change);
  void Violate(KuvCookHudIconObjective& icon, ViolationType violation);
  void OnSpawn(KuvCookIceCreamCustomer& customer);
  void OnIgnored(KuvCookIceCreamCustomer& customer);
  KCIceCreamItemProgressModel& Ingred(const std::string& id);

  Zelmo::Generic::ZObservable<bool> _isGameStarted{false};
  Zelmo::Generic::ZObservable<bool> _isGameOver{false};
  Zelmo::Generic::ZObservable<bool> _isGameComplete{false};
  Zelmo::Generic::ZObservable<bool> _isPaused{false};
  LevelRules::Outcome _outcome;  // the truth behind _isGameComplete and _isGameOver
  LevelRules::Score _score;
  LevelRules::OrderChoices _orderChoices;
  Zelmo::Generic::ZObservable<int> _earnedCoins{0};
  Zelmo::Core::ISceneStarter* _sceneStarter = nullptr;
  IceCream::ICookIceCreamDataProvider* _dataProvider = nullptr;
  std::optional<Zelmo::Chrono::ObservableTimer> _delayStartGame;
  std::unique_ptr<KuvTimeTracker> _countdown;
  std::vector<KCIceCreamModel> _curIceCreams;
  std::unique_ptr<Spawner> _customerSpawner;
  Zelmo::TwoDee::ZParticlePool* _fxPool = nullptr;
  std::deque<KuvCookIceCreamContent*> _orderAnims;
  std::optional<Zelmo::ZResourcesCache<engine::Sprite>> _orderArt;
  Zelmo::ZLocaleSystem* _locale = nullptr;
  std::optional<Zelmo::Chrono::ObservableTimer> _winDelay;
  int _shownSeconds = -1;                                  // the countdown's label
  std::vector<KuvCookIceCreamCustomer*> _activeCustomers;  // reused by CurActiveCustomers
  std::vector<LevelRules::PresentCustomer> _present;       // reused by PresentCustomers
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

}  // namespace Kuv::Cook
