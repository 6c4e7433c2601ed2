#pragma once
// A talking mouth: flips through its mouth sprites at a steady pace until stopped.
#include <memory>
#include <vector>

#include "core/PeriodicTimer.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace Kuv::Cook::IceCream {

class KMPMouthTalkable : public engine::Component {
 public:
  engine::SpriteRenderer* srMouth = nullptr;                  // designer-set
  std::vector<std::shared_ptr<engine::Sprite>> mouthSprites;  // designer-set; the first is the rest

  // Shows the mouth and moves to the next sprite every eachDuration seconds, wrapping round.
  void Talk(float eachDuration);
  // Back to the first sprite.
  void Stop();
  bool IsTalking() const { return _timer != nullptr; }

  void Update(float dt) override;

 private:
  void NextSprite();

  int _curIdx = -1;
  std::unique_ptr<Zelmo::Chrono::PeriodicTimer> _timer;
};

}  // namespace Kuv::Cook::IceCream
