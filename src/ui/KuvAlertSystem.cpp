/*
 * Builds the alert overlay in code and runs it as a system. BuildOverlay creates the widgets and
 * stores them in the component's public fields, which StartSystem needs: it hides the overlay and
 * makes the KuvTweenPanel that Show, Hide and UpdateSystem work through. Until that panel exists,
 * Show and Hide do nothing, while the text setters write straight to the labels.
 */
#include "ui/KuvAlertSystem.h"

#include "core/Assert.h"
#include "core/ZEngine.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "locale/ZLocaleSystem.h"
#include "ui/KuvTweenPanel.h"

namespace Kuv {

namespace {

// AddImage and AddText both build on this helper, then reach the new child through the returned
// rect's Object() to add their own component.
engine::RectTransform* AddRect(engine::SceneObject& parent, const char* name, engine::Vec2 offset, engine::Vec2 size) {
  auto* rect = parent.AddChild(name)->AddComponent<engine::RectTransform>();
  rect->sizeDelta = size;
  rect->SetAnchoredPosition(offset);
  return rect;
}

engine::Image* AddImage(engine::SceneObject& parent, const char* name, const char* sprite, engine::Vec2 offset,
                        engine::Vec2 size) {
  auto* image = AddRect(parent, name, offset, size)->Object().AddComponent<engine::Image>();
  image->sprite = parent.GetWorld().GetResources().LoadSprite(sprite);
  return image;
}

engine::Text* AddText(engine::SceneObject& parent, const char* name, engine::Vec2 offset, engine::Vec2 size,
                      float fontSize) {
  auto* text = AddRect(parent, name, offset, size)->Object().AddComponent<engine::Text>();
  text->fontSize = fontSize;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->color = engine::Color::Hex(0x5B3A29);
  return text;
}

// The overlay: a dimmed screen with a panel holding the icon, the texts and an OK button.
void BuildOverlay(engine::SceneObject& root) {
  auto* alerts = root.AddComponent<KuvAlertSystem>();
  engine::SceneObject* overlay = root.AddChild("AlertOverlay");
  overlay->AddComponent<engine::Canvas>()->sortingOrder = 900;
  alerts->viewGroup = overlay->AddComponent<engine::CanvasGroup>();
  auto* dim = AddImage(*overlay, "Dim", "sprites/ui/dim", {}, {0, 0});
  auto* dimRect = dim->Object().GetComponent<engine::RectTransform>();
  // Anchors at opposite corners tie the dim to its parent's edges; with the zero size given above
  // it covers exactly the overlay, whatever the screen's shape.
  dimRect->anchorMin = {0, 0};
  dimRect->anchorMax = {1, 1};
  engine::Image* panel = AddImage(*overlay, "Panel", "sprites/ui/panel", {}, {900, 620});
  alerts->panelContent = panel->Object().GetComponent<engine::RectTransform>();
  alerts->imgIcon = AddImage(panel->Object(), "Icon", "sprites/ui/icon_check", {0, 170}, {160, 160});
  alerts->txtTitle = AddText(panel->Object(), "Title", {0, 40}, {800, 90}, 64);
  alerts->txtDesc = AddText(panel->Object(), "Desc", {0, -70}, {800, 120}, 44);
  alerts->imgBtn = AddImage(panel->Object(), "Button", "sprites/ui/button_green", {0, -220}, {300, 110});
  // The captured pointer is the component on root, an ancestor of this button. A tap while the box
  // is still sliding has no effect, because Hide checks for that itself.
  alerts->imgBtn->Object().AddComponent<engine::Button>()->onClick.AddListener([alerts] { alerts->Hide(); });
  engine::Text* ok = AddText(alerts->imgBtn->Object(), "Label", {}, {300, 110}, 52);
  ok->text = "OK";
  ok->color = engine::Color::White();
  engine::Resources& resources = root.GetWorld().GetResources();
  // Show searches this list by type and takes the first match, so the order is free, but a second
  // entry for the same type would never be used.
  alerts->icons = {
      {KuvAlertSystem::Type::Success, resources.LoadSprite("sprites/ui/icon_check"), engine::Color::Hex(0x5CC85C)},
      {KuvAlertSystem::Type::Error, resources.LoadSprite("sprites/ui/icon_close"), engine::Color::Hex(0xF0576A)},
      {KuvAlertSystem::Type::Warning, resources.LoadSprite("sprites/ui/icon_timer"), engine::Color::Hex(0xFFB23E)},
  };
}

}  // namespace

engine::Prefab KuvAlertSystem::MakePrefab() { return {"KuvAlertSystem", BuildOverlay}; }

// The constructor and destructor are defined here because the header only forward-declares
// KuvTweenPanel, and unique_ptr needs the complete type to delete it.
KuvAlertSystem::KuvAlertSystem() = default;
KuvAlertSystem::~KuvAlertSystem() = default;

void KuvAlertSystem::StartSystem(Zelmo::Core::ZEngine& gameEngine) {
  _locale = gameEngine.GetSystem<Zelmo::ZLocaleSystem>();
  Zelmo::Assert::Null(viewGroup, &Object(), "KuvAlertSystem: set its viewGroup");
  Zelmo::Assert::Null(panelContent, &Object(), "KuvAlertSystem: set its panelContent");
  // Leaving here keeps _twShow null, which is the state that Show, Hide, UpdateSystem and both
  // queries test for.
  if (!viewGroup || !panelContent) return;
  viewGroup->Object().SetActive(false);
  _twShow = std::make_unique<KuvTweenPanel>(*viewGroup, *panelContent);
}

void KuvAlertSystem::UpdateSystem(float dt) {
  if (_twShow) _twShow->Update(dt);
}

bool KuvAlertSystem::IsAnimating() const { return _twShow && _twShow->IsAnimating(); }
bool KuvAlertSystem::IsShowing() const { return _twShow && _twShow->IsShowing(); }

KuvAlertSystem& KuvAlertSystem::Show(Type type) {
  // An ignored call still returns the object, so a chain of calls carries on as usual.
  if (!_twShow || IsAnimating() || IsShowing()) return *this;
  for (const IconModel& icon : icons) {
    if (icon.type != type) continue;
    // Icon and button are each optional: a missing widget is skipped and the box still slides in.
    if (imgIcon) imgIcon->sprite = icon.sprite;
    if (imgBtn) imgBtn->color = icon.color;
    break;
  }
  _twShow->Show(true);
  return *this;
}

void KuvAlertSystem::Hide() {
  if (!_twShow || IsAnimating() || !IsShowing()) return;
  _twShow->Show(false);
}

std::string KuvAlertSystem::LocaleText(const std::string& id) const {
  if (!_locale) return {};
  // An id without a text gives an empty string, as does a missing locale system above, so
  // SetLocaleTitle and SetLocaleDesc then blank the label instead of leaving the earlier text.
  return _locale->GetText(id).value_or("");
}

KuvAlertSystem& KuvAlertSystem::SetTitle(const std::string& text) {
  if (txtTitle) txtTitle->text = text;
  return *this;
}

KuvAlertSystem& KuvAlertSystem::SetLocaleTitle(const std::string& localeId) { return SetTitle(LocaleText(localeId)); }

KuvAlertSystem& KuvAlertSystem::SetDesc(const std::string& text) {
  if (txtDesc) txtDesc->text = text;
  return *this;
}

KuvAlertSystem& KuvAlertSystem::SetLocaleDesc(const std::string& localeId) { return SetDesc(LocaleText(localeId)); }

}  // namespace Kuv
