#pragma once
// A simple animated figure: walks between points, waits, and drives its animator. Its owner ticks
// it with UpdateCharacter(dt). Operations return the character so calls chain.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ObservableTimer.h"
#include "core/ZObservable.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "tween/Interpolations.h"

namespace engine {
class Animator;
}

namespace Kuv {

class KuvCharacter;

// A part of a figure that wants to know its figure.
class ICharacterPart {
 public:
  virtual ~ICharacterPart() = default;
  virtual void InitCharacterPart(KuvCharacter& character) = 0;
};

class KuvCharacter : public engine::Component {
 public:
  Zelmo::Generic::ZObservable<bool> IsMoving{false};
  engine::Animator* animator = nullptr;  // designer-set

  // Initialises the parts below (inactive ones included) and records the rest pose.
  KuvCharacter& InitCharacter();
  KuvCharacter& UpdateCharacter(float dt);

  // Linear walk of the world position to toPos after delay seconds; IsMoving meanwhile.
  KuvCharacter& Move(engine::Vec2 toPos, float duration, float delay, std::function<void()> onDone = {});
  KuvCharacter& Move(engine::Vec2 toPos, float duration, std::function<void()> onDone = {});
  KuvCharacter& Move(const engine::SceneObject& to, float duration, float delay, std::function<void()> onDone = {});
  KuvCharacter& MoveX(float x, float duration, float delay, std::function<void()> onDone = {});
  KuvCharacter& Delay(float duration, std::function<void()> onDone);
  KuvCharacter& ResetDelay();
  KuvCharacter& ResetMove();
  // Drops the wait and the walk and puts the figure back where it was initialised.
  KuvCharacter& ResetPos();
  KuvCharacter& ResetScale();

  KuvCharacter& PlayAnim(const std::string& id);
  KuvCharacter& SetAnimBool(const std::string& id, bool flag);
  void EnableAnim(const std::string& id) { SetAnimBool(id, true); }
  void DisableAnim(const std::string& id) { SetAnimBool(id, false); }

 private:
  engine::Vec2 _initPos;
  std::vector<ICharacterPart*> _parts;
  std::optional<Zelmo::Chrono::ObservableTimer> _timerDelay;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _twMove;
  engine::Vec2 _initScale{1, 1};
};

}  // namespace Kuv
