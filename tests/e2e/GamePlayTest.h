#pragma once
// A game scene with the scripted player beside it, and the loop that runs frames until something
// holds: what the level-play and end-screen tests share.
#include "GameWorld.h"
#include "autoplay/AutoPlayer.h"

namespace testing_support {

class GamePlayTest : public GameWorldTest {
 protected:
  static constexpr float kPlayDt = 1.0f / 30.0f;

  // Quicker than the default pace, still never a double tap on the ice cream by accident.
  static constexpr double kTapGap = 0.35;
  autoplay::AutoPlayer bot{world, autoplay::AutoPlayer::OneLevel(kTapGap)};

  // Runs frames, the bot playing when asked, until pred holds or the seconds run out.
  template <class Pred>
  bool RunUntil(Pred pred, float seconds, bool play = true, float dt = kPlayDt) {
    for (float t = 0; t < seconds; t += dt) {
      if (pred()) return true;
      if (play) bot.Step();
      world.Frame(dt);
    }
    return pred();
  }
  bool Over() { return Gc()->IsGameOver().Value(); }
};

}  // namespace testing_support
