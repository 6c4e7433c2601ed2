#pragma once
// A "buy everything" button that glows with a pooled effect while shown and acts when released
// over itself.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Pointer.h"
#include "ui/InitCheck.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Zelmo {
class ZLocale;
namespace Core {
class ISceneStarter;
}
namespace TwoDee {
class ZParticlePool;
}
}  // namespace Zelmo

namespace Kuv {

class KuvLocaleText;

class KuvHudBuyAll : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::RectTransform* btn = nullptr;  // designer-set: the area that takes the release (its own when unset)
  std::string particle;                  // designer-set pooled effect id

  // Keeps the camera (the scene's) and the action, finds the pool and the locale, and binds every
  // locale text among its children (inactive ones too).
  KuvHudBuyAll* Init(Zelmo::Core::ISceneStarter& starter, engine::Camera* camera, std::function<void()> onTap);
  // Shows (playing its effect) or hides (stopping it) the button.
  KuvHudBuyAll* Show(bool flag);

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

 private:
  engine::RectTransform* _rt = nullptr;
  Zelmo::TwoDee::ZParticlePool* _particlePool = nullptr;
  engine::Camera* _camera = nullptr;
  Zelmo::UI::InitCheck _init{"Init"};
  std::function<void()> _onTap;
  Zelmo::ZLocale* _locale = nullptr;
  std::vector<KuvLocaleText*> _localeTexts;
};

}  // namespace Kuv
