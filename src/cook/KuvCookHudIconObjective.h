#pragma once
// The icon of a level rule (no trashing, no angry customer): active or inactive by the level, and
// a pulse with a short shake when the rule is broken.
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Sprite.h"
#include "tween/KuvPulser.h"
#include "tween/ZSmoothPingPong.h"

namespace engine {
class Image;
}

namespace Kuv::Cook {

class KuvCookHudIconObjective : public engine::Component {
 public:
  engine::Image* imgIcon = nullptr;                        // designer-set
  std::shared_ptr<engine::Sprite> sprActive, sprInactive;  // designer-set

  void Init(bool isEnabled);
  // Pulses (onDone when the pulse ends) and shakes.
  void OnViolate(std::function<void()> onDone);

  void Update(float dt) override;

 private:
  std::unique_ptr<KuvPulser> _pulser;
  std::unique_ptr<Zelmo::Tween::ZSmoothPingPong> _pingPong;
};

}  // namespace Kuv::Cook
