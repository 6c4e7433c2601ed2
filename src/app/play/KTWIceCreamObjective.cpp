/*
 * Fills the pre-level banner from the level's data and runs it as a small state machine. Init
 * writes the texts, picks the pictures and collects the voice keys, then leaves the object
 * inactive. Show enters In, and Update moves on through Stay and Out, placing the banner during
 * the slides and only waiting in between. Finish returns to Idle and calls the callbacks, so play
 * depends on Update being run until then.
 */
#include "app/play/KTWIceCreamObjective.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "app/play/KCICGameController.h"
#include "app/widgets/KCICObjectiveText.h"
#include "audio/ISceneAudioController.h"
#include "core/ZEngine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "locale/LocaleKeys.h"
#include "locale/ZLocaleSystem.h"
#include "tween/ZBezierCurve.h"

namespace Kuv::Cook::IceCream {
namespace {

void ShowIf(engine::Image* image, bool shown) {
  if (image) image->Object().SetActive(shown);
}

// The rows a level shows stand in the middle of the banner, so a level without a time limit or
// rules leaves no empty half under its title.
void CentreShownRows(engine::RectTransform& panel) {
  // Only active children count, and their outer edges are centred on zero. Rows 40 high at y 100
  // and 20 span 120 to 0, so the shift is -60 and they end at 40 and -40, with the gap between
  // them unchanged.
  std::vector<engine::RectTransform*> shown;
  float top = -std::numeric_limits<float>::infinity(), bottom = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < panel.Object().ChildCount(); ++i) {
    engine::SceneObject* child = panel.Object().Child(i);
    auto* rect = child->ActiveSelf() ? child->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) continue;
    const float y = rect->AnchoredPosition().y, half = rect->Size().y / 2;
    top = std::max(top, y + half);
    bottom = std::min(bottom, y - half);
    shown.push_back(rect);
  }
  if (shown.empty()) return;
  const float shift = -(top + bottom) / 2;
  for (engine::RectTransform* rect : shown)
    rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vec2{0, shift});
}

}  // namespace

void KTWIceCreamObjective::Init(KCICGameController& gc, const KCIceCreamLevelModel& level) {
  if (auto* starter = gc.SceneStarter()) _sfx = starter->GetController<ISceneAudioController>(false);
  // The resting place that both slides are measured from, so it's read before Place ever moves the
  // panel.
  if (panel) _initPos = panel->AnchoredPosition();
  auto* engineObject = gc.Engine();
  const Zelmo::ZLocaleSystem* locale = engineObject ? engineObject->GetSystem<Zelmo::ZLocaleSystem>(false) : nullptr;
  // The level index counts from zero, so index 0 is titled as level 1. Without a language system
  // the controller's own title is used.
  if (txtLevel)
    txtLevel->text = locale ? KCICObjectiveText::LevelTitle(gc.CurLevelIdx() + 1, *locale) : gc.LevelTitle();
  if (txtObjectiveTitle && locale) txtObjectiveTitle->text = KCICObjectiveText::Title(level, *locale);
  // A relaxed level has no time limit: the relaxed line takes the subtitle's place.
  const bool relaxed = gc.IsRelaxed();
  std::optional<std::string> sub = locale && !relaxed ? KCICObjectiveText::SubTitle(level, *locale) : std::nullopt;
  if (txtObjectiveSubtitle) {
    txtObjectiveSubtitle->Object().SetActive(sub.has_value());
    txtObjectiveSubtitle->text = sub.value_or("");
  }
  ShowIf(imgRelaxed, relaxed);
  if (txtRelaxed) {
    txtRelaxed->Object().SetActive(relaxed);
    if (locale) txtRelaxed->text = locale->GetText(Zelmo::LocaleKeys::ObjectiveRelaxed).value_or("");
  }
  _voiceKeys.clear();
  if (locale) _voiceKeys.push_back(KCICObjectiveText::TitleVoice(level, *locale));
  if (relaxed)
    _voiceKeys.emplace_back(Zelmo::LocaleKeys::ObjectiveRelaxed);
  else if (auto subVoice = KCICObjectiveText::SubTitleVoice(level))
    _voiceKeys.push_back(*subVoice);
  if (imgServe) imgServe->sprite = ServeIcon::Find(serveIcons, level.serveType);
  ShowIf(imgTrash, level.cantTrash);
  ShowIf(imgAngry, level.cantAngry);
  // The flags differ only when exactly one rule holds; with both, the pictures keep their laid-out
  // places, and with neither they are hidden.
  if (imgTrash && imgAngry && level.cantTrash != level.cantAngry) {
    // One rule alone stands in the middle of its row.
    auto* rule = (level.cantTrash ? imgTrash : imgAngry)->Object().GetComponent<engine::RectTransform>();
    if (rule) rule->SetAnchoredPosition({0, rule->AnchoredPosition().y});
  }
  // Has to follow the switching on and off above, since hidden rows are left out of the
  // measurement.
  if (panel) CentreShownRows(*panel);
  Object().SetActive(false);
}

void KTWIceCreamObjective::Show(std::function<void()> onDone) {
  _onDone = std::move(onDone);
  Object().SetActive(true);
  Enter(Phase::In);
  // Place reads the phase, so Enter goes first. Placing at 0 puts the banner above the screen with
  // a clear backdrop at once, before the first Update.
  Place(0);
  _voice.Say(_voiceKeys);
}

void KTWIceCreamObjective::Hide(std::function<void()> onDone) {
  // An empty onDone keeps the callback given to Show; a new one is taken even if the banner is
  // already leaving.
  if (onDone) _onDone = std::move(onDone);
  if (_phase == Phase::Idle || _phase == Phase::Out) return;
  Enter(Phase::Out);
}

void KTWIceCreamObjective::Enter(Phase phase) {
  _phase = phase;
  _elapsed = 0;
}

// t runs 0..1 over a slide; the banner swings a little past its place on the way in and out.
void KTWIceCreamObjective::Place(float t) {
  const engine::Vec2 up{0, kTravel}, swing{0, kSwing};
  bool in = _phase == Phase::In;
  // The middle point bends the path beyond its end. On the way in at t 0.9 the offset is 1300 *
  // 0.01 - 400 * 0.09 = -23, a little below the resting place, to which it returns at t 1.
  engine::Vec2 at = in ? Zelmo::Tween::ZBezierCurve::Quadratic(_initPos + up, _initPos - swing, _initPos, t)
                       : Zelmo::Tween::ZBezierCurve::Quadratic(_initPos, _initPos + swing, _initPos - up, t);
  if (panel) panel->SetAnchoredPosition(at);
  if (bg) bg->color.a = kBackdropAlpha * (in ? t : 1 - t);
}

void KTWIceCreamObjective::Update(float dt) {
  if (_phase == Phase::Idle) return;
  _elapsed += dt;
  if (_phase == Phase::Stay) {
    // A child who cannot read hears the objective to its end before the banner goes.
    const bool hearing = _voice.IsSaying() && _elapsed < kMaxStayWithVoice;
    // A line that ends after 3 seconds lets the banner go at the next update, and one still
    // running at 8 seconds no longer holds it; durationShow is the minimum either way.
    if (_elapsed >= durationShow && !hearing) Enter(Phase::Out);
    return;
  }
  // Capped so that a long frame lands exactly on the end of the slide: 0.6 seconds would give 1.2
  // and becomes 1.
  float t = std::min(_elapsed / kSlideSeconds, 1.0f);
  Place(t);
  if (t < 1) return;
  if (_phase == Phase::In) {
    PlaySfx("ready");
    Enter(Phase::Stay);
  } else {
    Finish();
  }
}

void KTWIceCreamObjective::Finish() {
  _phase = Phase::Idle;
  _voice.Hush();
  Object().SetActive(false);
  PlaySfx("go");
  // The stored callback is emptied before it's called, so one that calls Show again can leave a
  // new callback without it being wiped. OnDone stays set and is called after every showing.
  if (auto onDone = std::exchange(_onDone, nullptr)) onDone();
  if (OnDone) OnDone();
}

void KTWIceCreamObjective::PlaySfx(const char* name) {
  if (_sfx) _sfx->Play(name);
}

}  // namespace Kuv::Cook::IceCream
