#pragma once
// A burst of stars on the canvas: each flies out from the centre, shrinks and fades. The menu's
// celebration of an upgrade, drawn with the pop-up it celebrates in (world effects draw under the
// canvas and would be hidden by it).
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "tween/Interpolations.h"

namespace engine {
class Image;
}

namespace Kuv::Cook::IceCream {

class KTWMenuStarBurst : public engine::Component {
 public:
  static constexpr float kDuration = 0.6f;

  std::vector<engine::Image*> stars;  // designer-set, spread evenly round the centre
  float distance = 220;               // reference pixels a star travels

  void Awake() override { Place(1); }
  void Play();
  bool IsPlaying() const { return _tw != nullptr; }
  void Update(float dt) override;

 private:
  void Place(float t);

  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
};

}  // namespace Kuv::Cook::IceCream
