#pragma once
// The game scene of a level played by the program's automatic player (at its default, human pace)
// through the engine's input queue, for the benchmarks that need the busy state a player meets:
// every counter place taken, the milkshake maker and the oven working, items flying to the
// bubbles. The player serves the orders; a keen player besides keeps the oven baking whenever a
// cupcake place is free. A level that ends is started again. Orders and looks come from a seeded
// generator, so every run of a benchmark plays the same levels.
#include <cstddef>
#include <memory>
#include <random>

#include "app/play/KCICGameController.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/GameBot.h"
#include "core/MathExtensions.h"
#include "core/ZEngine.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "level/KuvCookIceCreamCupcakeArea.h"
#include "level/KuvCookIceCreamMilkshake.h"
#include "level/KuvCookOven.h"
#include "progress/KCICSystem.h"

namespace bench {

// Levels pace their arrivals so that a quick player waits for each customer; a busy level's memory
// and allocations are measured with every place taken, as before the levels were paced, so the
// level plays again with its customers called up as fast as places free.
inline void CrowdTheLevel(engine::World& world) {
  auto* engineObject = Zelmo::Core::ZEngine::Instance();
  auto* data = engineObject ? engineObject->GetSystem<Kuv::Cook::IceCream::KCICSystem>(false) : nullptr;
  if (!data) return;
  const int level = data->CurLevelIdx();
  if (level < 0 || level >= static_cast<int>(data->iceCreamConfig.levels.size())) return;
  data->iceCreamConfig.levels[static_cast<std::size_t>(level)].arrivalInterval = 0;
  world.LoadSceneImmediate("Game");
}

// A level with milkshakes, cupcakes and four counter places and no rule that ends it early.
constexpr int kBusyLevel = 30;

// The same draws in every run.
class SeededRandom : public Zelmo::IRandomGenerator {
 public:
  int Next(int min, int maxExclusive) override {
    return maxExclusive <= min ? min : std::uniform_int_distribution<int>(min, maxExclusive - 1)(_engine);
  }
  double NextDouble() override { return std::uniform_real_distribution<double>(0, 1)(_engine); }
  float Range(float min, float max) override {
    return std::uniform_real_distribution<float>(std::min(min, max), std::max(min, max))(_engine);
  }

 private:
  std::mt19937 _engine{20261224};
};

class GamePlay {
 public:
  using Controller = Kuv::Cook::IceCream::KCICGameController;

  explicit GamePlay(engine::World& world) : _world(world) {
    _sceneLoaded = world.AddSceneLoadedHandler([this](const engine::Scene&) {
      _gc = nullptr;
      _player.reset();
    });
  }
  ~GamePlay() { _world.RemoveSceneLoadedHandler(_sceneLoaded); }
  GamePlay(const GamePlay&) = delete;
  GamePlay& operator=(const GamePlay&) = delete;

  // Looked up once per scene: a search of the whole world each frame would cost more than the
  // level's own step.
  Controller* Gc() const {
    if (!_gc) _gc = _world.FindComponent<Controller>(true);
    return _gc;
  }
  // The controller while the level is under way (started, not yet won or lost).
  Controller* Playing() const {
    Controller* gc = Gc();
    return gc && gc->IsGameStarted().Value() && !gc->IsGameCompleteOrOver() ? gc : nullptr;
  }

  // Before each frame: the level started again once it has ended, the player's next tap and, when
  // the oven stands open with room on the tray, a tap on the oven.
  void Step() {
    if (Over()) _world.LoadSceneImmediate("Game");
    if (!_player) _player = std::make_unique<autoplay::AutoPlayer>(_world, autoplay::AutoPlayer::OneLevel());
    _player->Step();
    Controller* gc = Playing();
    if (!gc) return;
    const double now = _world.GetTime().unscaledTime;
    if (now - _lastOvenTap < 1.0 || !gc->stations.oven->IsOpen().Value() || !TrayHasRoom(*gc)) return;
    _world.GetInput().Tap(autoplay::ScreenPointOf(gc->stations.oven->Object()));
    _lastOvenTap = now;
  }

  bool Over() const {
    Controller* gc = Gc();
    return gc && gc->IsGameCompleteOrOver();
  }

  // Every counter place taken, the maker filling, the oven baking and an item in flight.
  bool Busy() const {
    Controller* gc = Playing();
    if (!gc) return false;
    return static_cast<int>(gc->CurCustomers().size()) >= gc->CurLevel().maxCustomer &&
           gc->stations.milkshakeMaker->IsRunning() && !gc->stations.oven->IsOpen().Value() && Flying(*gc) > 0;
  }
  // Places taken and at least one station working: the level's usual load.
  bool Crowded() const {
    Controller* gc = Playing();
    if (!gc) return false;
    return static_cast<int>(gc->CurCustomers().size()) >= gc->CurLevel().maxCustomer &&
           (gc->stations.milkshakeMaker->IsRunning() || !gc->stations.oven->IsOpen().Value());
  }

  int Taps() const { return _player ? _player->Taps() : 0; }

 private:
  static bool TrayHasRoom(Controller& gc) {
    for (auto* product : gc.stations.cupcakeArea->Products())
      if (!product->IsShowing()) return true;
    return false;
  }
  static int Flying(Controller& gc) {
    int flying = 0;
    for (std::size_t i = 0; i < gc.parentOrderAnim->ChildCount(); ++i)
      flying += gc.parentOrderAnim->Child(i)->ActiveSelf();
    return flying;
  }

  SeededRandom _random;
  Zelmo::ScopedRandomGenerator _seeded{_random};
  engine::World& _world;
  std::unique_ptr<autoplay::AutoPlayer> _player;
  double _lastOvenTap = -10;
  mutable Controller* _gc = nullptr;
  engine::HookId _sceneLoaded = 0;
};

}  // namespace bench
