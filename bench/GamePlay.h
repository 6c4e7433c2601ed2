#pragma once
// The game scene of a level played by the test bot through the engine's input queue, for the
// benchmarks that need the busy state a player meets: every counter place taken, the milkshake
// maker and the oven working, items flying to the bubbles. The bot serves the orders; a keen
// player besides keeps the oven baking whenever a cupcake place is free. Orders and looks come
// from a seeded generator, so every run of a benchmark plays the same level.
#include <cstddef>
#include <random>

#include "app/KCICGameController.h"
#include "core/MathExtensions.h"
#include "e2e/GameBot.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "game/KuvCookIceCreamCupcakeArea.h"
#include "game/KuvCookIceCreamMilkshake.h"
#include "game/KuvCookOven.h"

namespace bench {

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

  explicit GamePlay(engine::World& world)
      : _world(world), _bot(world, [&world](engine::Vec2 screen) { world.GetInput().Tap(screen); }) {
    _sceneLoaded = world.AddSceneLoadedHandler([this](const engine::Scene&) { _gc = nullptr; });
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

  // Before each frame: the bot's next tap and, when the oven stands open with room on the tray,
  // a tap on the oven. The bot (which searches the world for the controller on each call) is asked
  // only once its gap since the last tap has passed, and at most every 0.1 s while it finds nothing
  // to tap.
  void Step() {
    Controller* gc = Playing();
    if (!gc) return;
    const double now = _world.GetTime().unscaledTime;
    if (now - _lastBotTap >= testing_support::GameBot::kTapGap && now - _lastBotAsk >= kIdlePoll) {
      const int taps = _bot.taps;
      _bot.Step();
      _lastBotAsk = now;
      if (_bot.taps != taps) _lastBotTap = now;
    }
    if (now - _lastOvenTap < 1.0 || !gc->oven->IsOpen().Value() || !TrayHasRoom(*gc)) return;
    _world.GetInput().Tap(engine::Camera::Main(_world)->WorldToScreenPoint(gc->oven->Object().Position()).XY());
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
           gc->milkshakeMaker->IsRunning() && !gc->oven->IsOpen().Value() && Flying(*gc) > 0;
  }
  // Places taken and at least one station working: the level's usual load.
  bool Crowded() const {
    Controller* gc = Playing();
    if (!gc) return false;
    return static_cast<int>(gc->CurCustomers().size()) >= gc->CurLevel().maxCustomer &&
           (gc->milkshakeMaker->IsRunning() || !gc->oven->IsOpen().Value());
  }

  int Taps() const { return _bot.taps; }

 private:
  static bool TrayHasRoom(Controller& gc) {
    for (auto* product : gc.cupcakeArea->Products())
      if (!product->IsShowing()) return true;
    return false;
  }
  static int Flying(Controller& gc) {
    int flying = 0;
    for (std::size_t i = 0; i < gc.parentOrderAnim->ChildCount(); ++i)
      flying += gc.parentOrderAnim->Child(i)->ActiveSelf();
    return flying;
  }

  static constexpr double kIdlePoll = 0.1;

  SeededRandom _random;
  Zelmo::ScopedRandomGenerator _seeded{_random};
  engine::World& _world;
  testing_support::GameBot _bot;
  double _lastOvenTap = -10, _lastBotTap = -10, _lastBotAsk = -10;
  mutable Controller* _gc = nullptr;
  engine::HookId _sceneLoaded = 0;
};

}  // namespace bench
