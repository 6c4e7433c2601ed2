#pragma once
// A confirmation pop-up with yes and no buttons that moves along a curve between a hidden and a
// shown place. Its owner calls Init once and UpdatePopUp every frame (from outside the pop-up, as
// the pop-up deactivates itself when hidden). Calls chain:
//   popUp->Reset().Yes([] { ... }).No([] { ... }).Show(true, {});
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "tween/Interpolations.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Zelmo {
class ZLocale;
namespace Audio {
class ZSfxManager;
}
namespace Core {
class ISceneStarter;
}
}  // namespace Zelmo

namespace Kuv {

class KuvUIPopConfirm : public engine::Component {
 public:
  // Designer-set.
  engine::Text* txtContent = nullptr;
  engine::Button* btnYes = nullptr;
  engine::Button* btnNo = nullptr;
  engine::Vec2 showPos;
  engine::Vec2 hidePos;
  float durationShow = 0.5f;
  std::string locTextId = "confirm_second_ingred";
  std::string sfxYes = "tap";
  std::string sfxNo = "tap";

  // Finds the sound effects and the locale through the engine and shows the question's text.
  void Init(Zelmo::Core::ISceneStarter& sceneStarter);
  // Moves in (true) or out (false), then runs onDone; nothing when already so.
  void Show(bool flag, std::function<void()> onDone);
  // Removes every listener of both buttons.
  KuvUIPopConfirm& Reset();
  // Adds a listener to the button that plays its sound and then runs onTap. Listeners add up.
  KuvUIPopConfirm& Yes(std::function<void()> onTap);
  KuvUIPopConfirm& No(std::function<void()> onTap);
  void UpdatePopUp(float dt);

  bool IsMoving() const { return _twMove != nullptr; }

 private:
  void AddListener(engine::Button* button, const std::string& sfx, std::function<void()> onTap);

  engine::RectTransform* _rt = nullptr;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _twMove;
  Zelmo::Audio::ZSfxManager* _sfx = nullptr;
  Zelmo::ZLocale* _locale = nullptr;
};

}  // namespace Kuv
