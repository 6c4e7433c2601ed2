#pragma once
// A customer's order bubble: pops in with a full patience gauge and turns the gauge's moods into
// the customer's faces and events. The base of the ice-cream order bubble.
#include <memory>
#include <optional>

#include "core/ZEvent.h"
#include "engine/Component.h"
#include "tween/KuvPulser.h"
#include "tween/ZPingPong.h"

namespace Kuv::Cook {

class IKuvCookGameController;
class KuvCookCustomer;
class KuvCookHudPatience;

class KuvCookCustomerBubble : public engine::Component {
 public:
  KuvCookHudPatience* patienceBar = nullptr;  // designer-set child

  // Keeps both, sets the gauge up with speed and hides the bubble.
  virtual void Init(IKuvCookGameController& gc, KuvCookCustomer& customer, float speed);
  // Pops the bubble in and starts the gauge full.
  void Show();
  // The bubble's pop alone: a quick swell and back.
  void Pop();
  // Gauge full and not empty; the bubble hidden.
  void Hide();
  // A pulse, the calm face and a full gauge again (the candy).
  void FillMax();

  float CurPatienceAmount() const;
  void SetCurPatienceAmount(float amount);
  bool IsImpatient() const;

  // Pop-in and pulse run only while the game progresses.
  void Update(float dt) override;

 private:
  void OnWorry(bool worried);
  void OnAngry(bool angry);
  void OnEmpty(bool empty);

  KuvCookCustomer* _customer = nullptr;
  IKuvCookGameController* _gc = nullptr;
  std::optional<Zelmo::Tween::ZPingPong> _pingPong;  // kept in place: a bubble shows at every order
  std::unique_ptr<KuvPulser> _pulser;
  float _initScale = 1;
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

}  // namespace Kuv::Cook
