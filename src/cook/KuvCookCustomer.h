#pragma once
// The generic customer of the cooking kit: walks in and out of the screen, shows moods, talks,
// cheers when served. It knows nothing of orders: a derived customer adds them (IsOrdering,
// IsAllOrdersServed, ClearOrder). The spawner creates, places and takes back every customer.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/CharacterModel.h"
#include "characters/KChBuilderConfig.h"
#include "core/ObservableTimer.h"
#include "core/RangeData.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "tween/Interpolations.h"
#include "tween/ZSmoothPingPong.h"

namespace engine {
class Animator;
class Camera;
class SortingGroup;
class SpriteRenderer;
}  // namespace engine
namespace Kuv::CharacterBuilding {
class KChCharacter;
}

namespace Kuv::Cook {

class IKuvCookGameController;
class KuvCookCustomerEyes;
class KuvCookCustomerMouth;

class KuvCookCustomer : public engine::Component {
 public:
  // Animator states and the walking parameter the customer template provides.
  static constexpr const char* kAnimIdle = "Idle";
  static constexpr const char* kAnimRaiseHands = "RaiseHands";
  static constexpr const char* kAnimWalk = "Walk";
  // The sorting layer of customers: behind the counter, in front of the kitchen's back wall.
  static constexpr const char* kSortingLayer = "Customers";
  // Adds the customers' layer right behind "Default" when the project has none yet.
  static void EnsureSortingLayer();

  std::function<void()> OnAngry;    // the patience fell below a quarter
  std::function<void()> OnIgnored;  // the patience ran out

  bool IsMovingOut() const { return _isMovingOut; }
  bool IsBeingServed = false;  // an item is flying to this customer; set by the controller
  float SpawnPos = 0;          // the counter place (world x); -1 once taken back

  engine::SortingGroup* sortingGroup = nullptr;          // designer-set
  CharacterBuilding::KChCharacter* character = nullptr;  // designer-set
  engine::Animator* animator = nullptr;                  // designer-set: states "Idle", "RaiseHands", bool "Walk"
  KuvCookCustomerEyes* eyes = nullptr;                   // designer-set
  KuvCookCustomerMouth* mouth = nullptr;                 // designer-set
  engine::SceneObject* head = nullptr;                   // designer-set: turns from side to side for a no
  std::vector<engine::SpriteRenderer*> srBounds;         // designer-set: their bounds are the customer's size
  Zelmo::RangeData durationServed{1.2f, 1.6f};           // designer-set: seconds of cheering

  // The customer holds an order.
  virtual bool IsOrdering() const = 0;
  virtual bool IsAllOrdersServed() const = 0;
  // Cheers, then after durationServed calms down and calls onDone.
  virtual void OnServed(std::function<void()> onDone);
  virtual void ClearOrder() { IsBeingServed = false; }
  // Keeps the controller and its camera and builds the character with the look (no suffix).
  // patienceSpeed is for derived customers, which hand a pick of it to their bubble.
  virtual void Init(IKuvCookGameController& gc, const CharacterBuilding::KChBuilderConfig& chConfig,
                    const CharacterBuilding::CharacterModel& chModel, Zelmo::RangeData patienceSpeed);

  // Walks to world x toX in duration seconds (y unchanged), then onDone.
  void Move(float toX, float duration, std::function<void()> onDone = {});
  void MoveOutToLeft(float duration, std::function<void()> onDone = {});
  void MoveOutToRight(float duration, std::function<void()> onDone = {});
  void MoveOutRandom(float duration, std::function<void()> onDone = {});
  // Out on the side the last walk was heading to (right when it went right, else left).
  void MoveOutContinue(float duration, std::function<void()> onDone = {});
  void SetPosHideRandom();

  void ResetToInit();
  void SetWorry();
  // The angry face, then OnAngry.
  void SetAngry();
  void SetGrateful();
  void Greet();
  // A short no: the head turns from side to side (a wrong item was offered).
  void ShakeHead();
  bool IsShakingHead() const { return _isShakingHead; }
  static constexpr float kHeadShakeDegrees = 14, kHeadShakeSwing = 0.09f;
  static constexpr int kHeadShakeSwings = 4;
  void TalkByTag(const std::string& tag);

  // The union of the bounds of srBounds.
  engine::Rect MaxBounds() const;
  // Just outside the right or left edge of the camera's view, at its middle height.
  engine::Vec2 HideRightPos() const;
  engine::Vec2 HideLeftPos() const;
  engine::Vec2 RandomHidePos() const;
  bool IsMoving() const { return _twMove.has_value(); }
  IKuvCookGameController* GameController() const { return _gc; }

  // Walks and the cheer stop while the game is paused; blinking and talking do not.
  void Update(float dt) override;

 private:
  void MoveOut(float toX, float duration, std::function<void()> onDone);
  void SetWalking(bool walking);

  bool _isMovingOut = false;
  IKuvCookGameController* _gc = nullptr;
  // The walk, kept in place with its timing and its ends: customers come and go all level long.
  std::optional<Zelmo::Tween::InterpolationFloat> _twMove;
  std::shared_ptr<Zelmo::Tween::Timing> _moveTiming;
  float _moveFromX = 0, _moveToX = 0;
  std::function<void()> _onMoved, _onMovedOut, _onServedDone;
  engine::Camera* _cam = nullptr;
  std::optional<Zelmo::Chrono::ObservableTimer> _timer;
  float _lastDeltaMoveX = 0;
  std::unique_ptr<Zelmo::Tween::ZSmoothPingPong> _headShake;  // kept when done: it ends inside its Update
  bool _isShakingHead = false;
};

}  // namespace Kuv::Cook
