#pragma once
// Blinking eyes: open for a while, closed for a moment, over and over, until stopped.
#include <memory>
#include <vector>

#include "characters/BlinkCycle.h"
#include "core/RangeData.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace Kuv::Cook::IceCream {

class KMPEyeBlinkable : public engine::Component {
 public:
  struct Eye {
    engine::SpriteRenderer* srEye = nullptr;
    std::shared_ptr<engine::Sprite> sprOpen;
    std::shared_ptr<engine::Sprite> sprClose;
    void Open() const;
    void Close() const;
  };

  std::vector<Eye> targets;                    // designer-set
  Zelmo::RangeData durationOpen{2, 4};         // designer-set, seconds
  Zelmo::RangeData durationClose{0.1f, 0.2f};  // designer-set, seconds

  KMPEyeBlinkable();
  // Opens every eye and starts the loop.
  void Play() { _timer.Play(); }
  // Stops the loop, opening the eyes first when shudOpen.
  void Stop(bool shudOpen);
  bool IsPlaying() const { return _timer.IsPlaying(); }

  void Update(float dt) override { _timer.Update(dt); }

 private:
  CharacterBuilding::BlinkCycle _timer{durationOpen, durationClose};
};

}  // namespace Kuv::Cook::IceCream
