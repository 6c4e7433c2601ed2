#pragma once
// The three tutorials of KCICGameTutorial. Each decides in Handle whether it runs on the level
// being played and, if so, subscribes to the game controller's events; its progress starts anew
// with every scene.
#include <optional>
#include <string_view>

#include "core/ZEvent.h"

namespace engine {
class Component;
}

namespace Kuv::Cook {
class KuvCookIceCreamCustomer;
class KuvCookIceBox;
}  // namespace Kuv::Cook

namespace Kuv::Cook::IceCream {

class KCICGameController;
class KCICGameTutorial;
class KCICSystem;

class KCICGameTutorHandlerBase {
 public:
  virtual ~KCICGameTutorHandlerBase() = default;
  virtual void Init(KCICGameTutorial& tutorController) { _tutorController = &tutorController; }
  virtual void Handle() = 0;
  KCICGameController& GameController() const;

 protected:
  KCICGameTutorial& Tutorial() const { return *_tutorController; }
  // The finger taps the target; the panel shows the text of textId, or hides without one.
  void TapAt(const engine::Component& target, std::optional<std::string_view> textId);
  // The first flavour box whose id is the chocolate's.
  KuvCookIceBox* ChocolateBox() const;
  // The box the walk through an ice cream points at after the cone.
  virtual KuvCookIceBox* NextBox() const { return ChocolateBox(); }
  // The walk through an ice cream after the cone, at each change of it until the first serve: the
  // next box, then the ice cream itself (to serve it), then nothing; at a dead end it leaves the
  // trash hint showing. The flags are the handler's own and live as long as it does.
  void FollowBuild(bool& hasTapCone, bool& hasTapIceCream, bool& hasComplete, bool withText);

  KCICGameTutorial* _tutorController = nullptr;
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

// Every time the first level is played: nothing takes taps until the first customer, then the
// finger leads through one ice cream.
class KCICGameTutorLevel1 : public KCICGameTutorHandlerBase {
 public:
  void Handle() override;

 private:
  void OnCustomerSpawned(KuvCookIceCreamCustomer& customer);

  bool _hasTapCone = false;
  bool _hasTapIceCream = false;
  bool _hasComplete = false;
};

// On the second level until the candy jar has once been used: customers come with half their
// patience and only the jar takes taps; a candy frees the stand and the finger leads on, to the
// flavour the customer wants.
class KCICGameTutorCandy : public KCICGameTutorHandlerBase {
 public:
  static constexpr float kSpawnPatience = 0.5f;

  void Init(KCICGameTutorial& tutorController) override;
  void Handle() override;

 protected:
  KuvCookIceBox* NextBox() const override;

 private:
  void MakeJarUsable();
  void OnCustomerSpawned(KuvCookIceCreamCustomer& customer);
  void OnUseCandy();

  KCICSystem* _sys = nullptr;
  bool _isDone = false;
  bool _hasTapCone = false;
  bool _hasTapIceCream = false;
  bool _hasComplete = false;
};

// From the second level on, whenever the ice cream being built can serve nobody waiting: the
// finger double-taps it and the panel says to throw it away.
class KCICGameTutorTrash : public KCICGameTutorHandlerBase {
 public:
  void Init(KCICGameTutorial& tutorController) override;
  void Handle() override;
  // Trashing is allowed, someone waits, and the ice cream can become nobody's order.
  bool IsDeadEnd() const;

 private:
  void Check();
  void OnIceCreamTrashed();

  KCICSystem* _sys = nullptr;
  Zelmo::Generic::ZScopedSubscription _trashSubscription;
};

}  // namespace Kuv::Cook::IceCream
