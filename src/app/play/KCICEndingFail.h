#pragma once
// The fail panel: the broken rule's icon and its reason in the player's language, the mascot,
// and the buttons to replay or leave, which come in once the reason box has arrived.
#include <memory>
#include <vector>

#include "app/play/KTWEndingBase.h"
#include "engine/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Kuv::Cook::IceCream {

class KCICEndingNavBtn;
class KCICEndingFailHudReason;
class KCICEndingFailRedPanda;

class KCICEndingFail : public KTWEndingBase {
 public:
  static constexpr float kNavStagger = 0.3f;

  struct ViolationIcon {
    ViolationType violation = ViolationType::Trashed;
    std::shared_ptr<engine::Sprite> icon;
  };

  // --- designer-set ----------------------------------------------------------------------------
  engine::Image* imgIcReason = nullptr;
  engine::Text* txtReason = nullptr;
  std::vector<ViolationIcon> violationIcons;
  std::vector<KCICEndingNavBtn*> navBtns;
  KCICEndingFailHudReason* hudReason = nullptr;
  KCICEndingFailRedPanda* redPanda = nullptr;

  void Init(IKuvCookGameController& gc, const KCICEndingStat& stat) override;

 private:
  std::shared_ptr<engine::Sprite> IconOf(ViolationType violation) const;
  void ShowNavBtns();
};

}  // namespace Kuv::Cook::IceCream
