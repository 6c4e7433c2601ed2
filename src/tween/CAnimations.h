#pragma once
// Flip-book sprite animation: named frame lists (AnimData) played one at a time, each frame shown
// for one random frame time, with a random pause before the first frame and before each repeat.
// A plain object ticked by its owner with Update(dt); the frame to show goes to CurSprite on every
// tick that shows one.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ObservableTimer.h"
#include "core/RangeData.h"
#include "core/Timer.h"
#include "engine/Sprite.h"

namespace Zelmo::Anim {

// Designer data of one animation.
struct AnimData {
  std::string id;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;  // the frames in order
  RangeData duration;                                    // seconds each frame is shown
  RangeData delay;                                       // pause before the first frame and before each repeat
  int loop = 0;                                          // 0: once; n > 0: n more times; negative: for ever
  bool pingPong = false;                                 // repeats run back and forth instead of restarting

  bool LoopForever() const { return loop < 0; }
  bool ShouldLoop() const { return loop != 0; }
};

class CAnimations {
 public:
  std::function<void(const std::shared_ptr<engine::Sprite>&)> CurSprite;  // the frame to show

  // Files the animations by id; a repeated id is logged and the first one kept.
  explicit CAnimations(const std::vector<AnimData>& animations);
  CAnimations(const CAnimations&) = delete;
  CAnimations& operator=(const CAnimations&) = delete;

  // Starts the animation from its first frame (after its delay); onDone when it has played out.
  // An unknown id is logged and changes nothing.
  void Play(const std::string& id, std::function<void()> onDone = {});
  void Stop();
  void Update(float dt);

  bool IsPlaying() const { return _current != nullptr; }
  const AnimData* Current() const { return _current; }
  int FrameIndex() const { return _frame; }

 private:
  void DrawDelay();
  // Ends the animation, then raises its done callback (which may play the next one).
  void Finish();

  std::map<std::string, AnimData> _animations;
  AnimData* _current = nullptr;  // none when stopped
  int _frame = 0;
  int _passes = 0;                                // finished passes
  std::optional<Chrono::ObservableTimer> _delay;  // finished or none when not waiting
  std::optional<Chrono::Timer> _frameTimer;
  std::function<void()> _onDone;
  bool _backward = false;  // a ping-pong animation going back
};

}  // namespace Zelmo::Anim
