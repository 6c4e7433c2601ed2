/*
 * Connects a settings panel's buttons to its controller and animates the panel in and out.
 * InitView must run first: it stores the controller, gives the buttons their starting states and
 * subscribes to their observables, so that a tap goes from button to observable to controller.
 * Show only prepares a tween; UpdateView has to be called with the elapsed time to move it. The
 * end of that tween switches the object on or off and allows the next Show.
 */
#include "settings/KuvSettingsView.h"

#include "core/StringExt.h"
#include "core/ZEngine.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "locale/KuvLocaleText.h"
#include "locale/ZLocaleSystem.h"
#include "services/KuvParentalGate.h"
#include "services/KuvStoreSystem.h"
#include "settings/KuvSettings.h"
#include "tween/ZBezierCurve.h"

namespace Kuv {
namespace {
constexpr engine::Vec2 kShownPos{0, -30};
constexpr engine::Vec2 kHiddenPos{0, -300};
constexpr engine::Vec2 kArc{0, 100};  // the control point's rise over the midpoint
constexpr float kPressScale = 0.9f;
}  // namespace

void KuvSettingsBtnToggle::InitBtnToggle(engine::Camera* camera, bool defaultState) {
  InitTappable(camera);
  _img = Object().GetComponent<engine::Image>();
  // This replaces the observable, so subscribers must be added after this call; InitView keeps to
  // that order.
  _isOn = std::make_unique<Zelmo::Generic::ZObservable<bool>>(defaultState);
  AddScaleListener(kPressScale, 1);
  OnEndInside.Add([this](const engine::PointerEventData&) {
    // Subscribers hear the new value before the picture changes.
    _isOn->Next(!_isOn->Value());
    Refresh();
  });
  Refresh();
}

void KuvSettingsBtnToggle::SetState(bool on) {
  if (_isOn->Value() == on) return;
  _isOn->Next(on);
  Refresh();
}

void KuvSettingsBtnToggle::Refresh() {
  if (_img) _img->sprite = _isOn->Value() ? sprOn : sprOff;
}

void KuvSettingsBtnLanguage::InitBtnToggle(engine::Camera* camera, bool defaultState) {
  InitTappable(camera);
  _isSelected = std::make_unique<Zelmo::Generic::ZObservable<bool>>(defaultState);
  AddScaleListener(kPressScale, 1);
  OnEndInside.Add([this](const engine::PointerEventData&) { _isSelected->Next(!_isSelected->Value()); });
  // The redraw hangs on the observable because SelectLanguage also changes it from outside,
  // without a tap.
  _isSelected->Subscribe([this](const bool&) { Refresh(); });
  Refresh();
}

void KuvSettingsBtnLanguage::Refresh() {
  if (imgCheck) imgCheck->Object().SetActive(_isSelected->Value());
}

KuvSettingsView* KuvSettingsView::InitView(KuvSettings& controller) {
  _controller = &controller;
  if (Zelmo::Core::ZEngine* engine = controller.Engine()) {
    _store = engine->RequireSystem<Zelmo::Monetization::KuvStoreSystem>();
    _gate = engine->GetSystem<KuvParentalGate>(false);
  }
  if (controller.LocaleSystem()) KuvLocaleText::InitLocaleTexts(Object(), *controller.LocaleSystem());
  InitLanguages();
  if (btnSfx) {
    btnSfx->InitBtnToggle(nullptr, controller.IsSfxOn());
    _subscriptions += btnSfx->IsOn().Subscribe([this](const bool& on) {
      // The comparison keeps a state that already matches the controller, such as one passed to
      // SetState, from being written back.
      if (on != _controller->IsSfxOn()) _controller->SetSfxOn(on);
    });
  }
  if (btnBgm) {
    btnBgm->InitBtnToggle(nullptr, controller.IsBgmOn());
    _subscriptions += btnBgm->IsOn().Subscribe([this](const bool& on) {
      if (on != _controller->IsBgmOn()) _controller->SetBgmOn(on);
    });
  }
  return this;
}

void KuvSettingsView::InitLanguages() {
  _btnLanguages = Object().GetComponentsInChildren<KuvSettingsBtnLanguage>(true);
  for (KuvSettingsBtnLanguage* button : _btnLanguages) {
    button->InitBtnToggle(nullptr, Zelmo::StringExt::CompareStandard(button->id, _controller->Language()));
    _subscriptions += button->IsSelected().Subscribe([this, button](const bool& selected) {
      // Only a change to true acts. The false values that SelectLanguage sends to the other
      // buttons stop here, so it does not call itself again.
      if (selected) SelectLanguage(*button);
    });
  }
}

void KuvSettingsView::SelectLanguage(KuvSettingsBtnLanguage& selected) {
  _controller->SetLanguage(selected.id);
  for (KuvSettingsBtnLanguage* other : _btnLanguages)
    if (other != &selected && other->IsSelected().Value()) other->IsSelected().Next(false);
}

void KuvSettingsView::Show(bool flag, std::function<void()> onDone) {
  // A call during a running tween is dropped whole: its onDone is never called and no event is
  // raised.
  if (IsAnimating()) return;
  OnStartShow(flag);
  if (flag) {
    Object().SetActive(true);
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    _back.Set(GetWorld().GetAppEvents(), [this] {
      Hide();
      return true;
    });
  }
  // The start depends on the flag alone, not on where the panel is, so showing a shown panel plays
  // the rise again from the bottom.
  engine::Vec2 from = flag ? kHiddenPos : kShownPos, to = flag ? kShownPos : kHiddenPos;
  float fromAlpha = flag ? 0.0f : 1.0f, toAlpha = flag ? 1.0f : 0.0f;
  // Takes the starting pose at once, so the newly activated panel isn't drawn at its old place
  // before the first tick.
  Place(from, to, fromAlpha, toAlpha, 0);
  _twShow = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, kShowDuration);
  _twShow->OnLerp = [this, from, to, fromAlpha, toAlpha](float t) { Place(from, to, fromAlpha, toAlpha, t); };
  _twShow->OnDone = [this, flag, onDone = std::move(onDone)] {
    Object().SetActive(flag);
    if (!flag) _back.Clear();
    // Resetting first makes IsAnimating false, so onDone may already call Show again. OnEndShow
    // comes after onDone.
    _twShow.reset();
    if (onDone) onDone();
    OnEndShow(flag);
  };
}

void KuvSettingsView::Place(engine::Vec2 from, engine::Vec2 to, float fromAlpha, float toAlpha, float t) {
  if (canvasGroup) canvasGroup->alpha = engine::Lerp(fromAlpha, toAlpha, engine::Clamp01(t));
  if (panel) {
    // Showing runs from y -300 to -30: the midpoint -165 plus 100 puts the control point at -65,
    // so at t = 0.5 the panel is at -115, 50 above the straight path.
    engine::Vec2 p = Zelmo::Tween::ZBezierCurve::Quadratic(from, (from + to) / 2.0f + kArc, to, t);
    panel->SetAnchoredPosition(p);
  }
}

void KuvSettingsView::UpdateView(float dt) {
  // The finishing tick destroys _twShow through OnDone, so nothing after this call may rely on it.
  if (_twShow) _twShow->Run(dt);
}

void KuvSettingsView::PrivacyPolicy() {
  if (_gate) _gate->OpenAddress(urlPrivacyPolicy);
}

void KuvSettingsView::RestorePurchase() {
  if (_store) _store->RestorePurchase();
}

}  // namespace Kuv
