#pragma once
// The kitchen's small notification box on the UI canvas: an alert that slides in, stays and fades
// out by itself, or a question with yes/no or OK buttons whose answers call back the asker. A
// scene controller. The box hides at the local y equal to its own width.
#include <functional>
#include <memory>
#include <string>

#include "core/ISceneStarter.h"
#include "engine/AppEvents.h"
#include "engine/Component.h"
#include "tween/Interpolations.h"
#include "ui/KuvVoiceOver.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine
namespace Zelmo {
class ZLocale;
}

namespace Kuv {
class ISceneAudioController;
}

namespace Kuv::Cook {

class KuvCookNotif : public engine::Component, public virtual Zelmo::Core::ISceneController {
 public:
  engine::CanvasGroup* cg = nullptr;     // designer-set
  engine::RectTransform* box = nullptr;  // designer-set
  engine::Text* txt = nullptr;           // designer-set
  engine::Button* btnYes = nullptr;      // designer-set
  engine::Button* btnNo = nullptr;
  engine::Button* btnOk = nullptr;
  std::string sfxShow;  // designer-set
  std::string sfxYes = "tap", sfxNo = "tap", sfxOk = "tap";

  // Finds the scene's sound effects and the locale system, wires the buttons and hides the box.
  void InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) override;

  // Slides text in over duration seconds and fades it out hideDelay seconds later; nothing when
  // the box already shows that text.
  void Alert(const std::string& text, float duration, float hideDelay);
  void AlertLocale(const std::string& localeId, float duration, float hideDelay);
  KuvCookNotif& ShowYesNo(const std::string& text, std::function<void()> onYes, std::function<void()> onNo);
  KuvCookNotif& ShowYesNoLocale(const std::string& textId, std::function<void()> onYes, std::function<void()> onNo);
  KuvCookNotif& ShowOk(const std::string& text, std::function<void()> onOk);
  KuvCookNotif& SetContent(const std::string& text);
  // The answers: their sound, then the stored callback once. The asker hides the box. A back
  // request while a question shows answers No (or Ok).
  void Yes();
  void No();
  void Ok();
  // Fades out after delay seconds over duration seconds, then hides the box and calls onDone.
  void Hide(float duration, float delay, std::function<void()> onDone = {});
  // Hides the box at once, without animation or callback.
  void ForceHide();
  bool IsVisible() const;

  void Update(float dt) override;

 private:
  void Show(float duration, std::function<void()> onDone);
  void ShowButtons(bool yesNo, bool ok);
  void Answer(const std::string& sfx, std::function<void()>& callback);
  void PlaceBox(float y, float alpha);
  float HiddenY() const;
  std::string LocaleText(const std::string& id) const;

  Zelmo::ZLocale* _locale = nullptr;
  // A text given by its locale key is also said aloud, while the box shows it.
  KuvVoiceOver _voice;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
  std::function<void()> _onYes, _onNo, _onOk;
  float _initY = 0;
  ISceneAudioController* _sfx = nullptr;
  engine::ScopedBackHandler _back;  // while a question shows, a back request answers no (or ok)
};

}  // namespace Kuv::Cook
