#pragma once
// The base of the end screen's panels: it keeps the game controller and forwards the panel's
// buttons to it. A panel is given the ending record of its kind.
#include <variant>

#include "engine/Component.h"
#include "level/KuvCookIceCreamEnding.h"
#include "ui/KuvVoiceOver.h"

namespace Kuv::Cook {
class IKuvCookGameController;
}

namespace Kuv::Cook::IceCream {

using KCICEndingStat = std::variant<KuvCookEndingWinStatus, KuvCookEndingLoseStatus>;

class KTWEndingBase : public engine::Component {
 public:
  virtual void Show(const KCICEndingStat&) {}
  // Keeps the controller and says the result (and a loss's reason) aloud.
  virtual void Init(IKuvCookGameController& gc, const KCICEndingStat& stat);

  void NextLevel();
  void Restart();
  void BackOut();

 protected:
  IKuvCookGameController* _gc = nullptr;
  KuvVoiceOver _voice;
};

}  // namespace Kuv::Cook::IceCream
