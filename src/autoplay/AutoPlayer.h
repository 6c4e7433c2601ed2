#pragma once
// The automatic player: plays the whole game as a child who knows the rules would, through the
// engine's pointer input only. From the intro it waits for the menu, buys upgrades and opens the
// latest level there, plays the level, and at the end screen goes on to the next level (through
// the menu when coins are waiting to be spent) or tries a lost level again. Asked for one level,
// it plays that level once. Frame-driven: Step() once before each frame; one tap per tap interval
// of game time.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/GameBot.h"
#include "engine/Math.h"

namespace engine {
class World;
}
namespace Kuv::Cook {
class KuvCookIceCreamCustomer;
}
namespace Kuv::Cook::IceCream {
class KCICGameController;
}

namespace autoplay {

// How one play of a level ended.
struct LevelResult {
  int level = 0;  // the level number (1-based)
  bool won = false;
  std::string reason;  // a loss: "trash", "angry" or "timeout"; empty for a win
  int coins = 0;       // earned in the level
  int served = 0;      // customers served in full
  int lostCustomers = 0;
  // Seconds of play from the first customer's call until the objective was reached (when the
  // level's clock stops) or the level was lost.
  double time = 0;

  // Beside the line: what pressed the player.
  float leastPatience = 1;  // the lowest patience share of a waiting customer
  int candies = 0;          // candies used
  int taps = 0;

  // One line of JSON: {"level":N,"result":"won"|"lost","reason":"","coins":C,"served":S,
  // "lost_customers":L,"time":T}.
  std::string Json() const;
  // The pressure in words, for the log: "least patience 0.42, candies 1, taps 57".
  std::string Pressure() const;
};

// Where the automatic player starts: the game scene for one level, else where the game starts.
std::string StartScene(bool oneLevel);
// Whether the player knows its way on from this scene (elsewhere it would wait for ever).
bool CanPlayFrom(const std::string& scene);

class AutoPlayer {
 public:
  using TapFn = std::function<void(engine::Vec2 screen)>;
  static constexpr double kDefaultTapInterval = 0.6;
  // A lost level is tried this many times in all before the player gives up.
  static constexpr int kTriesPerLevel = 3;

  struct Options {
    double tapInterval = kDefaultTapInterval;  // seconds of game time between two taps
    double mistakes = 0;                       // share of the taps in play that go to a wrong target
    bool singleLevel = false;                  // play the level that is open, once, and stop
    bool buyUpgrades = true;                   // spend coins in the menu before the next level
    int plays = 0;  // with a count: that many level plays in all, from the first level after the last
    GameBotRules rules;
  };
  // Playing the level that is open, once.
  static Options OneLevel(double tapInterval = kDefaultTapInterval) {
    Options options;
    options.tapInterval = tapInterval;
    options.singleLevel = true;
    return options;
  }

  // Taps go into the world's input, or to tap when one is given (device events).
  AutoPlayer(engine::World& world, Options options, TapFn tap = {});

  void Step();
  // The chosen level has ended, the last level is won, or a level was lost too often.
  bool Done() const { return _done; }
  int Taps() const { return _taps; }
  const std::vector<LevelResult>& Results() const { return _results; }

  std::function<void(const LevelResult&)> onLevelEnd;

 private:
  struct LevelWatch {
    Kuv::Cook::IceCream::KCICGameController* gc = nullptr;
    int level = 0;
    double startTime = -1;  // game time of the first customer's call
    double endTime = -1;    // and of the objective reached or the level lost
    int candyCount = -1;    // in the jar when last seen
    int tapsAtStart = 0;
    bool reported = false;
    LevelResult result;
    // The customers at the counter when last seen, each with whether all it wants is served.
    std::vector<std::pair<const Kuv::Cook::KuvCookIceCreamCustomer*, bool>> present, seen;
  };

  // Each step says whether it tapped.
  bool StepGame(Kuv::Cook::IceCream::KCICGameController& gc);
  void Watch(Kuv::Cook::IceCream::KCICGameController& gc);
  void Report(Kuv::Cook::IceCream::KCICGameController& gc);
  // The end screen's next step once its buttons have arrived; false while they have not.
  bool StepEndScreen(const Kuv::Cook::IceCream::KCICGameController& gc);
  GameTap UnblockTap(Kuv::Cook::IceCream::KCICGameController& gc, const GameTap& planned);
  // The planned tap, or now and then (the options' share) a wrong box or station instead.
  GameTap MaybeMistake(Kuv::Cook::IceCream::KCICGameController& gc, const GameTap& planned);
  void Tap(const engine::SceneObject& target);
  bool TapDue() const;
  // After a look that found nothing to tap, the next look waits a little: a child does not stare
  // at every frame, and looking costs more than the frame.
  void Looked(bool tapped);
  static constexpr double kLookGap = 0.1;

  // The game scene's controller, looked up once per scene load.
  Kuv::Cook::IceCream::KCICGameController* GameController();
  // Forgets what belonged to the last scene once another has loaded.
  void FollowScene();

  engine::World* _world;
  Options _options;
  std::uint64_t _sceneLoads = 0;
  Kuv::Cook::IceCream::KCICGameController* _gc = nullptr;
  bool _gcLooked = false;
  TapFn _tap;
  // Upgrade taps in this menu visit that bought nothing: after a few the player stops trying.
  static constexpr int kUpgradeTries = 2;
  int _upgradeCoins = -1;
  int _failedUpgrades = 0;
  double _lastTap = -1e9;
  double _nextLook = 0;
  const engine::SceneObject* _secondTap = nullptr;  // the second half of a double tap, next frame
  int _taps = 0;
  bool _done = false;
  LevelWatch _watch;
  std::vector<LevelResult> _results;
  int _lastLevel = 0;
  int _triesOfLevel = 0;
  // Taps that changed nothing in play: input is held (a tutorial's hand at the candy jar).
  std::string _lastPlayState;
  int _idleTaps = 0;
  bool _tappedInPlay = false;
  bool _roundAgain = false;  // the last level was won in counted plays: the first comes next
};

}  // namespace autoplay
