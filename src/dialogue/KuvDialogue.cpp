/*
 * Drives a dialogue box that types text and flies on and off the screen. Init must come first: it
 * creates the controller, and until then the typing calls do nothing. SetModel hands over the
 * chunks of one language and StartTyping begins them; the controller's callbacks write the label
 * and switch the buttons. Show and HideTo both move the box through MoveTo, which holds a single
 * curve. LateUpdate pins the label once Update has moved the box.
 */
#include "dialogue/KuvDialogue.h"

#include <algorithm>

#include "core/ISceneStarter.h"
#include "core/Print.h"
#include "core/ZEngine.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "locale/ZLocaleSystem.h"
#include "tween/Raise.h"

namespace Kuv {

using engine::Vec2;

namespace {

void SetVisible(engine::SceneObject* obj, bool visible) {
  if (obj) obj->SetActive(visible);
}

}  // namespace

void KuvDialogue::Init(Zelmo::Core::ISceneStarter& sceneStarter, engine::Camera& camera) {
  _camera = &camera;
  Zelmo::Core::ZEngine* engine = sceneStarter.Engine();
  _locale = engine ? engine->GetSystem<Zelmo::ZLocaleSystem>(true) : nullptr;
  // Collected before SetShown(false) below, because this search takes only active renderers.
  _renderers = Object().GetComponentsInChildren<engine::SpriteRenderer>(false);
  _controller = std::make_unique<KuvDialogueController>(KuvDialogueController::Options{kTypeDuration});
  BindController();
  _initScale = Object().LocalScale().x;
  if (txt) {
    _initFontSize = txt->fontSize;
    txt->text.clear();
    // The label lies over the box: taps on it are the box's.
    txt->raycastTarget = false;
  }
  SetShown(false);
}

void KuvDialogue::BindController() {
  _controller->CurText.Subscribe([this](const std::string& text) {
    if (txt) txt->text = text;
  });
  _controller->OnComplete = [this](int) { SetVisible(btnNext, false); };
  _controller->OnWriterDone = [this](int) {
    SetVisible(btnSkip, false);
    UpdateBtnNext();
  };
  _controller->OnNext = [this](int) {
    SetVisible(btnSkip, true);
    UpdateBtnNext();
  };
}

KuvDialogue& KuvDialogue::SetModel(const KuvDialogueConfig& config) {
  std::string lang = _locale ? _locale->SelectedLang().Value() : std::string();
  const KuvDialogueModel* model = config.Find(lang);
  // With fr selected, en the default and only en texts given, the first search fails and this one
  // finds the en model.
  if (!model && _locale) model = config.Find(_locale->DefaultLang());
  if (!model) Zelmo::Print::Warn("KuvDialogue: the dialogue has no texts in", lang, "nor in the default language");
  // With no model, the empty list makes StartTyping show nothing rather than repeat the dialogue
  // set before.
  if (_controller) _controller->SetModel(model ? model->chunks : std::vector<KuvDialogueChunkModel>{});
  return *this;
}

void KuvDialogue::StartTyping() {
  if (_controller) _controller->Start();
}

bool KuvDialogue::Next() { return _controller && _controller->Next(); }

void KuvDialogue::Skip() {
  if (_controller) _controller->Skip();
}

void KuvDialogue::EnableNext(bool flag) {
  _canNext = flag;
  UpdateBtnNext();
}

// With three chunks the button may show at index 0 and 1, also during typing, and is hidden at 2.
void KuvDialogue::UpdateBtnNext() { SetVisible(btnNext, _canNext && _controller && !_controller->IsLastChunk()); }

KuvDialogue& KuvDialogue::ResetTransform() {
  SetFontSize(_initFontSize);
  return SetScale(_initScale);
}

KuvDialogue& KuvDialogue::SetFontSize(float size) {
  if (txt) txt->fontSize = size;
  return *this;
}

KuvDialogue& KuvDialogue::SetScale(float scale) {
  engine::Vec3 s = Object().LocalScale();
  Object().SetLocalScale({scale, scale, s.z});
  // The label grows and shrinks with the box it sits in.
  if (txt && _initScale != 0) {
    // The label's scale is set, not multiplied, so repeated calls do not add up: from an initial
    // 2, a scale of 3 gives the label 1.5.
    float ratio = scale / _initScale;
    txt->Object().SetLocalScale({ratio, ratio, 1});
  }
  return *this;
}

void KuvDialogue::Show(Vec2 pos, Vec2 offset, std::function<void()> onDone) {
  SetShown(true);
  // MoveTo starts from where the box stands, so it is placed at the offset first.
  SetPosition(pos + offset);
  MoveTo(pos, {0, 1}, std::move(onDone));
}

// With the edge at y -5, a box 2 high and offset 0.5, the centre rests at -5 + 1 + 0.5 = -3.5 and
// starts from -4.5.
void KuvDialogue::ShowAtBottomScreen(float offset, std::function<void()> onDone) {
  Show(AnchorPoint({0.5f, 0}, {0, 1}, {0, offset}), {0, -1}, std::move(onDone));
}

void KuvDialogue::ShowAtTopScreen(float offset, std::function<void()> onDone) {
  Show(AnchorPoint({0.5f, 1}, {0, -1}, {0, offset}), {0, 1}, std::move(onDone));
}

void KuvDialogue::ShowAtRight(const engine::SpriteRenderer& target) {
  engine::Rect bounds = target.Bounds();
  Show({bounds.Max().x + BoxSize().x * 0.5f, bounds.Center().y}, {1, 0});
}

void KuvDialogue::HideToTop(std::function<void()> onDone) {
  HideTo(AnchorPoint({0.5f, 1}, {0, 1}, {}), {0, -2}, std::move(onDone));
}

void KuvDialogue::HideToBottom(std::function<void()> onDone) {
  // Pivot (0, -1): the box ends wholly below the bottom edge, not resting on it.
  HideTo(AnchorPoint({0.5f, 0}, {0, -1}, {}), {0, 2}, std::move(onDone));
}

void KuvDialogue::HideTo(Vec2 target, Vec2 controlOffset, std::function<void()> onDone) {
  auto hidden = [this, onDone = std::move(onDone)] {
    // Hidden before onDone runs, so a Show made from onDone is not undone.
    SetShown(false);
    if (onDone) onDone();
  };
  // A hidden box does not tick, so its motion would never end: it is hidden already.
  if (!Object().ActiveSelf()) {
    hidden();
    return;
  }
  MoveTo(target, controlOffset, std::move(hidden));
}

void KuvDialogue::Hide() {
  // Dropping the curve also drops its onDone, which is then not called.
  _curve.reset();
  SetShown(false);
}

void KuvDialogue::OnPointerClick(engine::PointerEventData&) { Zelmo::Tween::RaiseFromCopy(OnTap); }

void KuvDialogue::Update(float dt) {
  if (_controller) _controller->Update(dt);
  // The curve's OnDone drops it; nothing of it is touched after Update returns.
  if (_curve) _curve->Update(dt);
}

void KuvDialogue::LateUpdate(float) { PinLabel(); }

void KuvDialogue::SetShown(bool shown) {
  Object().SetActive(shown);
  if (txt) txt->Object().SetActive(shown);
}

Vec2 KuvDialogue::BoxSize() const {
  bool any = false;
  engine::Rect box{};
  for (const engine::SpriteRenderer* sr : _renderers) {
    engine::Rect b = sr->Bounds();
    // The first sprite's box is taken as it is: joined to the empty rect, it would stretch the
    // union to the origin. Without renderers the size is 0.
    box = any ? engine::Rect::FromMinMax({std::min(box.x, b.x), std::min(box.y, b.y)},
                                         {std::max(box.Max().x, b.Max().x), std::max(box.Max().y, b.Max().y)})
              : b;
    any = true;
  }
  return box.Size();
}

Vec2 KuvDialogue::AnchorPoint(Vec2 viewport, Vec2 pivot, Vec2 offset) const {
  if (!_camera) return Object().Position().XY();
  Vec2 half = BoxSize() * 0.5f;
  Vec2 edge = _camera->ViewportToWorldPoint({viewport.x, viewport.y, 0}).XY();
  return edge + Vec2{half.x * pivot.x, half.y * pivot.y} + offset;
}

void KuvDialogue::MoveTo(Vec2 target, Vec2 controlOffset, std::function<void()> onDone) {
  Vec2 from = Object().Position().XY();
  // The control point lies off the midpoint and bends the path: from (0, 0) to (4, 0) with offset
  // (0, 1) it is (2, 1).
  Vec2 control = (from + target) / 2.0f + controlOffset;
  _curve = std::make_unique<Zelmo::Tween::ZBezierCurve>(from, target, control, kMoveDuration, 0.0f);
  _curve->Cur = [this](Vec2 p) { SetPosition(p); };
  _curve->OnDone = [this, onDone = std::move(onDone)] {
    // Cleared before onDone, so IsMoving is false there and a motion started from it is kept.
    _curve.reset();
    if (onDone) onDone();
  };
}

void KuvDialogue::SetPosition(Vec2 p) { Object().SetPosition({p.x, p.y, Object().Position().z}); }

void KuvDialogue::PinLabel() {
  if (!txt || !_camera) return;
  engine::SceneObject& label = txt->Object();
  auto* rect = label.GetComponent<engine::RectTransform>();
  engine::SceneObject* parent = label.Parent();
  if (!rect || !parent) return;
  Vec2 screen = _camera->WorldToScreenPoint(Object().Position()).XY();
  Vec2 local;
  if (!engine::RectTransform::ScreenPointToLocalPoint(*parent, screen, local)) return;
  engine::Rect area = engine::RectTransform::RectOf(*parent);
  // The anchored position counts from the anchor: with x -400, width 800 and anchorMin 0.5 the
  // anchor is at 0, so a local x of 120 stays 120.
  Vec2 anchor{area.x + area.w * rect->anchorMin.x, area.y + area.h * rect->anchorMin.y};
  rect->SetAnchoredPosition(local - anchor);
}

}  // namespace Kuv
