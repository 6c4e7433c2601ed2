#include "autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "app/menu/KTWMenuController.h"
#include "app/play/KCICEndingWidgets.h"
#include "app/play/KCICGameController.h"
#include "autoplay/MenuBot.h"
#include "core/MathExtensions.h"
#include "core/ZEngine.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "level/KCICGameHud.h"
#include "level/KuvCookIceCream.h"
#include "level/KuvCookIceCreamCustomer.h"
#include "level/KuvCookOven.h"
#include "progress/KCICSystem.h"
#include "scenes/Game.h"
#include "scenes/Intro.h"
#include "scenes/Menu.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

using Kuv::Cook::IceCream::KCICGameController;
using Kuv::Cook::IceCream::KCICSystem;

// Taps that change nothing in play before the player tries the candy jar: a tutorial may hold
// every other input until the jar is tapped.
constexpr int kIdleTapsBeforeJar = 3;

// The close button of what covers the game and only asks to be closed (an advert once it may
// be closed, the review prompt, the notice that progress cannot be saved), or nullptr.
const engine::SceneObject* CoverCloseButton(const engine::World& world) {
  const engine::SceneObject* found = nullptr;
  world.VisitAll(false, [&](const engine::SceneObject& o) {
    if (o.Name() != "Close" || !o.IsActiveInHierarchy()) return true;
    for (const engine::SceneObject* up = o.Parent(); up && !found; up = up->Parent())
      if (up->Name() == "AdOverlay" || up->Name() == "ReviewDialog" || up->Name() == "KCICSaveNotice") found = &o;
    return found == nullptr;
  });
  return found;
}

const char* ReasonOf(Kuv::Cook::ViolationType violation) {
  switch (violation) {
    case Kuv::Cook::ViolationType::Trashed:
      return "trash";
    case Kuv::Cook::ViolationType::Angry:
      return "angry";
    case Kuv::Cook::ViolationType::TimeOut:
      return "timeout";
  }
  return "";
}

// What a tap in play can change: the ice cream being built, the coins, the candies, the orders.
std::string PlayState(KCICGameController& gc) {
  std::string state = std::to_string(gc.EarnedCoins().Value());
  if (gc.stations.candyJar) state += "/" + std::to_string(gc.stations.candyJar->Count());
  if (gc.stations.iceCream) {
    const Kuv::Cook::KCIceCreamOrderModel& built = gc.stations.iceCream->OrderModel();
    state += "/" + built.ConeId.value_or("-") + built.ToppingId.value_or("-");
    for (const std::string& id : built.CreamIds) state += "," + id;
  }
  for (const auto* customer : gc.CurActiveCustomers())
    if (customer->Order())
      for (const auto& item : customer->Order()->FoodBeverages) state += item.IsServed ? "+" : "-";
  if (gc.stations.oven) state += gc.stations.oven->IsOpen().Value() ? "o" : "c";
  return state;
}

}  // namespace

std::string LevelResult::Json() const {
  std::string escaped;
  for (char c : reason) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  char time[32];
  std::snprintf(time, sizeof time, "%.1f", this->time);
  return "{\"level\":" + std::to_string(level) + ",\"result\":\"" + (won ? "won" : "lost") + "\",\"reason\":\"" +
         escaped + "\",\"coins\":" + std::to_string(coins) + ",\"served\":" + std::to_string(served) +
         ",\"lost_customers\":" + std::to_string(lostCustomers) + ",\"time\":" + time + "}";
}

std::string StartScene(bool oneLevel) { return oneLevel ? scenes::kGame : scenes::FirstScene(); }

bool CanPlayFrom(const std::string& scene) {
  return scene == scenes::kIntro || scene == scenes::kMenu || scene == scenes::kGame;
}

std::string LevelResult::Pressure() const {
  char text[96];
  std::snprintf(text, sizeof text, "least patience %.2f, candies %d, taps %d", leastPatience, candies, taps);
  return text;
}

AutoPlayer::AutoPlayer(engine::World& world, Options options, TapFn tap)
    : _world(&world), _options(std::move(options)), _sceneLoads(world.SceneLoads()), _tap(std::move(tap)) {}

// A counter rather than a scene-load handler, so that the player may outlive its world.
void AutoPlayer::FollowScene() {
  if (_world->SceneLoads() == _sceneLoads) return;
  _sceneLoads = _world->SceneLoads();
  _gc = nullptr;
  _gcLooked = false;
  _upgradeCoins = -1;
  _failedUpgrades = 0;
}

KCICGameController* AutoPlayer::GameController() {
  // Searching the scene every frame would cost more than the rest of the player.
  if (!_gcLooked) {
    _gc = _world->FindComponent<KCICGameController>();
    _gcLooked = true;
  }
  return _gc;
}

bool AutoPlayer::TapDue() const {
  const double now = _world->GetTime().unscaledTime;
  return now >= _nextLook && now - _lastTap >= _options.tapInterval;
}

void AutoPlayer::Looked(bool tapped) {
  if (!tapped) _nextLook = _world->GetTime().unscaledTime + kLookGap;
}

void AutoPlayer::Tap(const engine::SceneObject& target) {
  const engine::Vec2 point = ScreenPointOf(target);
  if (_tap)
    _tap(point);
  else
    _world->GetInput().Tap(point);
  _lastTap = _world->GetTime().unscaledTime;
  ++_taps;
}

void AutoPlayer::Step() {
  if (_done) return;
  FollowScene();
  if (const engine::SceneObject* second = std::exchange(_secondTap, nullptr)) return Tap(*second);
  // Only when a tap is due: the search walks the whole scene.
  if (TapDue())
    if (const engine::SceneObject* close = CoverCloseButton(*_world)) return Tap(*close);
  if (auto* gc = GameController()) {
    Watch(*gc);
    if (_done || !TapDue()) return;
    Looked(gc->IsGameOver().Value() ? StepEndScreen(*gc) : StepGame(*gc));
    return;
  }
  if (_options.singleLevel || !TapDue()) return;
  MenuTap tap = NextMenuTap(*_world, _options.buyUpgrades && _failedUpgrades < kUpgradeTries);
  if (tap && std::string_view(tap.what) == kUpgradeTap) {
    // An upgrade button that takes the tap and buys nothing would hold the player in the menu.
    const auto* menu = _world->FindComponent<Kuv::Cook::IceCream::KTWMenuController>();
    const KCICSystem* data = menu ? menu->Sys() : nullptr;
    const int coins = data ? data->Coins() : 0;
    if (_upgradeCoins == coins) ++_failedUpgrades;
    _upgradeCoins = coins;
  }
  if (tap) Tap(*tap.target);
  Looked(static_cast<bool>(tap));
}

void AutoPlayer::Watch(KCICGameController& gc) {
  LevelWatch& w = _watch;
  // A new scene's controller may sit where the last one did: a level not over is a new one when
  // the last was reported.
  if (w.gc != &gc || (w.reported && !gc.IsGameOver().Value())) {
    w = LevelWatch{};
    w.gc = &gc;
    _idleTaps = 0;
  }
  // Before the first customer's call the scene may not even be set up.
  if (w.reported || !gc.IsGameStarted().Value()) return;
  const double now = _world->GetTime().time;
  if (w.startTime < 0) {
    w.startTime = now;
    w.result.level = gc.CurLevelIdx() + 1;
    w.tapsAtStart = _taps;
  }
  if (gc.stations.candyJar) {
    const int candies = gc.stations.candyJar->Count();
    if (w.candyCount > candies) w.result.candies += w.candyCount - candies;
    w.candyCount = candies;
  }
  // A customer gone from the counter was served in full or ran out of patience; the ones sent
  // away after the objective was reached are neither.
  w.seen.clear();
  for (const auto* customer : gc.CurActiveCustomers()) {
    const bool allServed = customer->Order() && customer->Order()->IsAllServed();
    w.seen.emplace_back(customer, allServed);
    if (!allServed) w.result.leastPatience = std::min(w.result.leastPatience, customer->CurPatienceAmount());
  }
  for (const auto& [customer, allServed] : w.present) {
    const auto stays = [c = customer](const auto& entry) { return entry.first == c; };
    if (std::any_of(w.seen.begin(), w.seen.end(), stays)) continue;
    if (allServed)
      ++w.result.served;
    else if (!gc.IsGameComplete().Value())
      ++w.result.lostCustomers;
  }
  std::swap(w.present, w.seen);
  if (w.endTime < 0 && gc.IsGameCompleteOrOver()) w.endTime = now;
  if (gc.IsGameOver().Value()) Report(gc);
}

void AutoPlayer::Report(KCICGameController& gc) {
  LevelWatch& w = _watch;
  w.reported = true;
  w.result.won = gc.IsWin();
  w.result.reason = w.result.won ? "" : ReasonOf(gc.Violation());
  w.result.coins = gc.EarnedCoins().Value();
  w.result.taps = _taps - w.tapsAtStart;
  w.result.time = w.startTime < 0 ? 0 : w.endTime - w.startTime;
  _results.push_back(w.result);
  if (onLevelEnd) onLevelEnd(w.result);

  _triesOfLevel = w.result.level == _lastLevel ? _triesOfLevel + 1 : 1;
  _lastLevel = w.result.level;
  KCICSystem* data = gc.Sys();
  const int levelCount = data ? static_cast<int>(data->BundleLevels().size()) : 0;
  const bool lastWon = w.result.won && w.result.level >= levelCount;
  if (_options.plays > 0) {
    if (static_cast<int>(_results.size()) >= _options.plays || (!w.result.won && _triesOfLevel >= kTriesPerLevel))
      _done = true;
    // Counted plays go round: after the last level the first again, which Retry then opens.
    _roundAgain = lastWon && data;
    if (_roundAgain) data->SetCurLevelIdx(0);
    return;
  }
  if (_options.singleLevel || lastWon || (!w.result.won && _triesOfLevel >= kTriesPerLevel)) _done = true;
}

bool AutoPlayer::StepEndScreen(const KCICGameController& gc) {
  const bool won = _watch.result.won;
  std::string wanted = won ? "Next" : "Retry";
  if (_roundAgain) wanted = "Retry";
  if (won && _options.buyUpgrades)
    if (KCICSystem* data = gc.Sys())
      if (NextUpgrade(data->iceCreamConfig, data->ProgressModel(), data->Coins(), _watch.result.level)) wanted = "Menu";
  for (auto* button : _world->FindComponents<Kuv::Cook::IceCream::KCICEndingNavBtn>()) {
    if (button->Object().Name() != wanted || !button->Object().IsActiveInHierarchy()) continue;
    if (button->IsArriving()) return false;
    Tap(button->Object());
    return true;
  }
  return false;
}

bool AutoPlayer::StepGame(KCICGameController& gc) {
  if (!gc.IsGameStarted().Value()) return false;
  GameTap tap = MaybeMistake(gc, UnblockTap(gc, NextGameTap(gc, _options.rules)));
  if (!tap) return false;
  Tap(*tap.target);
  if (tap.twice) _secondTap = tap.target;
  return true;
}

// Only a single tap the player meant can go wrong; a throw away (a double tap) and the candy jar
// are tapped as planned.
GameTap AutoPlayer::MaybeMistake(KCICGameController& gc, const GameTap& planned) {
  if (!planned || planned.twice || _options.mistakes <= 0 || std::string_view(planned.what) == "candy") return planned;
  if (Zelmo::MathExtensions::GetRandom().NextDouble() >= _options.mistakes) return planned;
  GameTap wrong = WrongTap(gc, planned.target);
  return wrong ? wrong : planned;
}

GameTap AutoPlayer::UnblockTap(KCICGameController& gc, const GameTap& planned) {
  std::string state = PlayState(gc);
  _idleTaps = _tappedInPlay && state == _lastPlayState ? _idleTaps + 1 : 0;
  _lastPlayState = std::move(state);
  _tappedInPlay = static_cast<bool>(planned);
  Kuv::Cook::KCICGameCandyJar* jar = gc.stations.candyJar;
  if (_idleTaps < kIdleTapsBeforeJar || !jar || !jar->Object().IsActiveInHierarchy() || jar->Count() <= 0)
    return planned;
  _idleTaps = 0;
  return {&jar->Object(), false, "candy"};
}

}  // namespace autoplay
