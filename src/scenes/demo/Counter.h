#pragma once
// The counter scene: children called to the stand's counter by the customer spawner, each with an
// order bubble and a draining patience gauge; faces turn worried and angry, ignored children stomp
// off (with a kitchen notification) and new ones come; a tap on a waiting child serves it. A
// countdown runs in a corner. Its controller stands in for the ice-cream game's.
#include <memory>
#include <optional>

#include "characters/KChBuilderConfig.h"
#include "cook/IKuvCookGameController.h"
#include "cook/KuvCookCustomer.h"
#include "cook/KuvCookCustomerBubble.h"
#include "cook/KuvCookCustomerSpawner.h"
#include "cook/KuvTimeTracker.h"
#include "core/ISceneStarter.h"
#include "engine/World.h"

namespace Kuv {
class ISceneAudioController;
}
namespace Kuv::Cook {
class KuvCookHudTimer;
class KuvCookNotif;
}  // namespace Kuv::Cook

namespace scenes {

inline constexpr const char* kCounter = "Counter";

void BuildCounter(engine::World& world);

class CounterGame;

// A customer whose order is the bubble itself: waiting while the bubble shows, served by a tap.
class CounterCustomer : public Kuv::Cook::KuvCookCustomer {
 public:
  Kuv::Cook::KuvCookCustomerBubble* bubble = nullptr;  // designer-set

  bool IsOrdering() const override { return _ordering; }
  bool IsAllOrdersServed() const override { return _served; }
  void ClearOrder() override;
  void Init(Kuv::Cook::IKuvCookGameController& gc, const Kuv::CharacterBuilding::KChBuilderConfig& chConfig,
            const Kuv::CharacterBuilding::CharacterModel& chModel, Zelmo::RangeData patienceSpeed) override;
  // The bubble pops in with a full gauge.
  void ShowOrder();
  // Whether a tap now serves the customer: it waits at its place with an order.
  bool CanBeServed() const { return _ordering && !IsMoving(); }
  void MarkServed() { _served = true; }

 private:
  bool _ordering = false;
  bool _served = false;
};

using CounterSpawner = Kuv::Cook::KuvCookCustomerSpawner<CounterCustomer>;

class CounterGame : public engine::Component,
                    public virtual Zelmo::Core::ISceneController,
                    public Kuv::Cook::IKuvCookGameController {
 public:
  engine::Prefab customerTemplate;                 // designer-set
  engine::SceneObject* customerParent = nullptr;   // designer-set
  engine::Camera* camera = nullptr;                // designer-set
  Kuv::Cook::KuvCookNotif* notif = nullptr;        // designer-set
  Kuv::Cook::KuvCookHudTimer* hudTimer = nullptr;  // designer-set
  int maxSpawn = 3;
  // Faster than the game's levels, so that worry and anger show within a quarter of a minute.
  Zelmo::RangeData patienceSpeed{0.07f, 0.1f};
  float startDelay = 0.5f;    // seconds before the first call-up
  int countdownSeconds = 90;  // one round of the corner countdown

  void InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) override;
  void Update(float dt) override;
  // A waiting customer tapped is served: it cheers and leaves. Any other tap gets a soft tap
  // sound, so that every tap answers.
  void OnTapped(CounterCustomer& customer);
  CounterSpawner* Spawner() const { return _spawner.get(); }
  Kuv::KuvTimeTracker* Countdown() const { return _countdown.get(); }

  bool CanUpdateGameProgress() const override;
  bool IsGameCompleteOrOver() const override { return _isGameComplete.Value() || _isGameOver.Value(); }
  Zelmo::Generic::ZObservable<bool>& IsPaused() override { return _isPaused; }
  Zelmo::Generic::ZObservable<bool>& IsGameComplete() override { return _isGameComplete; }
  Zelmo::Generic::ZObservable<bool>& IsGameOver() override { return _isGameOver; }
  Zelmo::Generic::ZObservable<bool>& IsGameStarted() override { return _isGameStarted; }
  Zelmo::Core::ISceneStarter* SceneStarter() const override { return _sceneStarter; }
  engine::Camera* RenderCamera() const override { return camera; }
  void SetNextLevel() override {}
  void Restart() override {}
  void BackOut() override {}

 private:
  void StartCountdown();
  void OnIgnored(CounterCustomer* customer);

  Kuv::CharacterBuilding::KChBuilderConfig _config;
  std::unique_ptr<CounterSpawner> _spawner;
  std::unique_ptr<Kuv::KuvTimeTracker> _countdown;
  Zelmo::Core::ISceneStarter* _sceneStarter = nullptr;
  Kuv::ISceneAudioController* _sfx = nullptr;
  Zelmo::Generic::ZObservable<bool> _isPaused{false}, _isGameComplete{false}, _isGameOver{false}, _isGameStarted{false};
  float _startIn = 0;
};

}  // namespace scenes
