#pragma once
// A system with its own overlay that shows a success, error or warning box (an icon, a title, a
// description and a button tinted per type) sliding in along a curve, the same way KuvTweenPanel
// moves a panel. Calls chain:
//   alerts->SetLocaleTitle("not_enough_coins").SetDesc(text).Error();
#include <memory>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Prefab.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Zelmo {
class ZLocaleSystem;
}

namespace Kuv {

class KuvTweenPanel;

class KuvAlertSystem : public engine::Component, public virtual Zelmo::Core::ISystem {
 public:
  enum class Type { Success = 0, Error = 1, Warning = 2 };
  struct IconModel {
    Type type = Type::Success;
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color color = engine::Color::White();
  };

  // A template with a ready overlay (icons and colours for the three types) for the system list.
  static engine::Prefab MakePrefab();

  // Designer-set parts of the overlay.
  engine::CanvasGroup* viewGroup = nullptr;
  engine::RectTransform* panelContent = nullptr;
  std::vector<IconModel> icons;
  engine::Text* txtTitle = nullptr;
  engine::Text* txtDesc = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Image* imgBtn = nullptr;

  KuvAlertSystem();
  ~KuvAlertSystem() override;

  KuvAlertSystem& Success() { return Show(Type::Success); }
  KuvAlertSystem& Error() { return Show(Type::Error); }
  KuvAlertSystem& Warning() { return Show(Type::Warning); }
  // Shows the box with the type's icon and colour (the previous ones when the type has no icon);
  // ignored while animating or already showing.
  KuvAlertSystem& Show(Type type);
  // Slides the box out; only when showing and not animating.
  void Hide();
  KuvAlertSystem& SetTitle(const std::string& text);
  KuvAlertSystem& SetLocaleTitle(const std::string& localeId);
  KuvAlertSystem& SetDesc(const std::string& text);
  KuvAlertSystem& SetLocaleDesc(const std::string& localeId);

  bool IsAnimating() const;
  bool IsShowing() const;

  void StartSystem(Zelmo::Core::ZEngine& gameEngine) override;
  void UpdateSystem(float dt) override;

 private:
  std::string LocaleText(const std::string& id) const;

  std::unique_ptr<KuvTweenPanel> _twShow;  // the sliding overlay, made at start
  Zelmo::ZLocaleSystem* _locale = nullptr;
};

}  // namespace Kuv
