#pragma once
// The settings system's view: a panel that rises in with two toggles (sound, music), one button
// per language, a privacy-policy link (past the grown-ups' gate) and restore purchases.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ZEvent.h"
#include "core/ZObservable.h"
#include "engine/AppEvents.h"
#include "engine/Component.h"
#include "tween/Interpolations.h"
#include "ui/ZTappable.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine
namespace Zelmo::Monetization {
class KuvStoreSystem;
}

namespace Kuv {

class KuvSettings;
class KuvParentalGate;

// A two-state button: a tap flips IsOn and the picture follows.
class KuvSettingsBtnToggle : public Zelmo::TwoDee::ZTappableUI {
 public:
  std::shared_ptr<engine::Sprite> sprOn, sprOff;  // designer-set

  Zelmo::Generic::ZObservable<bool>& IsOn() { return *_isOn; }
  void InitBtnToggle(engine::Camera* camera, bool defaultState);
  // Shows a state decided elsewhere; notifies only when it differs from the shown one.
  void SetState(bool on);

 private:
  void Refresh();
  std::unique_ptr<Zelmo::Generic::ZObservable<bool>> _isOn = std::make_unique<Zelmo::Generic::ZObservable<bool>>(false);
  engine::Image* _img = nullptr;
};

// One language: a tap selects it (its check mark shows) or, when selected, unselects it.
class KuvSettingsBtnLanguage : public Zelmo::TwoDee::ZTappableUI {
 public:
  std::string id;                     // designer-set language code
  engine::Image* imgCheck = nullptr;  // designer-set

  Zelmo::Generic::ZObservable<bool>& IsSelected() { return *_isSelected; }
  void InitBtnToggle(engine::Camera* camera, bool defaultState);

 private:
  void Refresh();
  std::unique_ptr<Zelmo::Generic::ZObservable<bool>> _isSelected =
      std::make_unique<Zelmo::Generic::ZObservable<bool>>(false);
};

class KuvSettingsView : public engine::Component {
 public:
  Zelmo::Generic::ZEvent<bool> OnStartShow;  // with "showing"
  Zelmo::Generic::ZEvent<bool> OnEndShow;
  engine::CanvasGroup* canvasGroup = nullptr;  // designer-set
  engine::RectTransform* panel = nullptr;      // designer-set
  KuvSettingsBtnToggle* btnSfx = nullptr;      // designer-set
  KuvSettingsBtnToggle* btnBgm = nullptr;      // designer-set
  std::string urlPrivacyPolicy;                // designer-set

  static constexpr float kShowDuration = 0.3f;

  KuvSettingsView* InitView(KuvSettings& controller);
  // Rises in (or sinks out) over 0.3 s; ignored while it animates.
  void Show(bool flag, std::function<void()> onDone = {});
  void Hide() { Show(false); }
  void UpdateView(float dt);
  bool IsAnimating() const { return _twShow != nullptr; }
  // Bound to the view's buttons.
  void PrivacyPolicy();
  void RestorePurchase();
  const std::vector<KuvSettingsBtnLanguage*>& Languages() const { return _btnLanguages; }

 private:
  void InitLanguages();
  void SelectLanguage(KuvSettingsBtnLanguage& selected);
  void Place(engine::Vec2 from, engine::Vec2 to, float fromAlpha, float toAlpha, float t);

  Zelmo::Monetization::KuvStoreSystem* _store = nullptr;
  KuvParentalGate* _gate = nullptr;
  KuvSettings* _controller = nullptr;
  engine::ScopedBackHandler _back;  // a back request closes the view
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _twShow;
  std::vector<KuvSettingsBtnLanguage*> _btnLanguages;
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

}  // namespace Kuv
