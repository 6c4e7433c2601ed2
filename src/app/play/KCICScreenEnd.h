#pragma once
// The screen that closes a level: it makes the clear or the fail panel from the packed resources
// under pathResource and fades in.
#include <memory>
#include <string>

#include "app/play/KTWEndingBase.h"
#include "tween/Interpolations.h"

namespace engine {
class CanvasGroup;
}

namespace Kuv::Cook::IceCream {

class KCICScreenEnd : public engine::Component {
 public:
  static constexpr float kFadeDuration = 0.3f;

  std::string pathResource = "ending";  // designer-set: the folder of the panels
  engine::CanvasGroup* cg = nullptr;    // designer-set

  // Keeps gc; transparent.
  KCICScreenEnd* Init(IKuvCookGameController& gc);
  // Shown with the panel of the ending's kind, fading in.
  void Show(const KCICEndingStat& stat);
  KTWEndingBase* Ending() const { return _ending; }
  void Update(float dt) override;

 private:
  IKuvCookGameController* _gc = nullptr;
  KTWEndingBase* _ending = nullptr;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
};

}  // namespace Kuv::Cook::IceCream
