#pragma once
// The tutorial's text box: it rises a little into place as it fades in with a line of hint text.
// It never takes taps (its canvas group lets them through to the stand).
#include <memory>
#include <string>
#include <string_view>

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "tween/Interpolations.h"
#include "ui/KuvVoiceOver.h"

namespace Zelmo {
class ZLocaleSystem;
}
namespace Zelmo::Core {
class ISceneStarter;
}

namespace Kuv::Cook::IceCream {

class KCICGameTutorPanel : public engine::Component {
 public:
  static constexpr float kShowSeconds = 0.2f;
  static constexpr float kRise = 25;  // canvas units below its place where it starts

  // designer-set
  engine::CanvasGroup* cg = nullptr;
  engine::Text* txt = nullptr;

  // Finds the language system, records where the panel is laid out and hides it.
  void Init(Zelmo::Core::ISceneStarter& ss);
  void Show(const std::string& text);
  // Show with the text of a locale key in the selected language, said aloud until it hides.
  void ShowLocaleText(std::string_view id);
  void Hide();

  bool IsShowing() const { return Object().ActiveSelf(); }

  void Update(float dt) override;

 private:
  engine::RectTransform* PanelRect() const;

  Zelmo::ZLocaleSystem* _locale = nullptr;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
  engine::Vec2 _initPos{};
  KuvVoiceOver _voice;
};

}  // namespace Kuv::Cook::IceCream
