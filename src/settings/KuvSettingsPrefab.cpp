// The settings system's template: its view on an overlay canvas above the scenes and the store,
// below the grown-ups' gate (which the privacy-policy link opens over it).
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "locale/KuvLocaleText.h"
#include "locale/ZLocaleSystem.h"
#include "services/KuvConstants.h"
#include "settings/KuvSettings.h"
#include "settings/KuvSettingsView.h"

namespace Kuv {
namespace {

constexpr int kViewSortingOrder = 5020;
constexpr engine::Color kInk = engine::Color::Hex(0x5B3A29);

// The base of the other helpers: each picture, caption and button gets its rect here, and its
// visible component is then added to the same object. The parent owns the new child, so the
// returned pointer is only borrowed.
engine::RectTransform* AddRect(engine::SceneObject& parent, std::string name, engine::Vec2 offset, engine::Vec2 size) {
  auto* rect = parent.AddChild(std::move(name))->AddComponent<engine::RectTransform>();
  rect->sizeDelta = size;
  rect->SetAnchoredPosition(offset);
  return rect;
}

engine::Image* AddPicture(engine::SceneObject& parent, std::string name, std::string_view sprite, engine::Vec2 offset,
                          engine::Vec2 size) {
  auto* image = AddRect(parent, std::move(name), offset, size)->Object().AddComponent<engine::Image>();
  // An empty name leaves the image without a sprite: the dim layer is a plain colour, and a toggle
  // has its own pair of sprites for its two states.
  if (!sprite.empty()) image->sprite = parent.GetWorld().GetResources().LoadSprite(sprite);
  return image;
}

engine::Text* AddCaption(engine::SceneObject& parent, std::string name, engine::Vec2 offset, engine::Vec2 size,
                         float fontSize, engine::Color color) {
  auto* label = AddRect(parent, std::move(name), offset, size)->Object().AddComponent<engine::Text>();
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = engine::TextAnchor::MiddleCenter;
  // Captions lie over buttons, so they must not catch the taps meant for the button beneath.
  label->raycastTarget = false;
  return label;
}

void AddLocaleCaption(engine::SceneObject& parent, std::string key, engine::Vec2 offset, engine::Vec2 size,
                      float fontSize, engine::Color color = kInk) {
  // The locale key serves twice, as the object's name and as the id of the text to show. It is
  // copied here and moved only on the next line, because the order matters: moving it first would
  // leave the object without its name.
  engine::Text* label = AddCaption(parent, key, offset, size, fontSize, color);
  label->Object().AddComponent<KuvLocaleText>()->id = std::move(key);
}

engine::Image* AddButton(engine::SceneObject& parent, std::string name, std::string_view sprite, engine::Vec2 offset,
                         engine::Vec2 size, std::function<void()> onClick) {
  engine::Image* image = AddPicture(parent, std::move(name), sprite, offset, size);
  // The listener sits on the image's own object, so the picture's rect is also the button's area.
  image->Object().AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  return image;
}

// Lays out one switch around x: the icon and its caption 150 to the left, the tappable picture 60
// to the right. With x = -330 the icon stands at -480 and the toggle at -270; with x = 330 they
// stand at 180 and 390.
KuvSettingsBtnToggle* AddToggle(engine::SceneObject& panel, const char* name, const char* icon, const char* key,
                                float x) {
  AddPicture(panel, std::string(name) + "Icon", icon, {x - 150, 140}, {130, 130})->raycastTarget = false;
  AddLocaleCaption(panel, key, {x - 150, 50}, {260, 60}, 40);
  engine::Image* image = AddPicture(panel, name, "", {x + 60, 120}, {270, 160});
  auto* toggle = image->Object().AddComponent<KuvSettingsBtnToggle>();
  engine::Resources& resources = panel.GetWorld().GetResources();
  toggle->sprOn = resources.LoadSprite("sprites/ui/toggle_on");
  toggle->sprOff = resources.LoadSprite("sprites/ui/toggle_off");
  return toggle;
}

void AddLanguages(engine::SceneObject& panel) {
  const std::vector<Zelmo::ZLocale::LangModel> languages = Zelmo::ZLocaleSystem::DefaultLanguages();
  // Centres the row on the panel whatever the number of languages: three give left = -200 and
  // buttons at -200, 0 and 200, while two give -100 and 100.
  const float step = 200, left = -step * static_cast<float>(languages.size() - 1) / 2;
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const engine::Vec2 at{left + step * static_cast<float>(i), -110};
    engine::Image* back = AddPicture(panel, "Lang_" + languages[i].id, "sprites/ui/button_square_blue", at, {180, 150});
    auto* button = back->Object().AddComponent<KuvSettingsBtnLanguage>();
    // The id ties the button to its language; the title below is only what the player reads, and
    // it is set directly, without a locale key.
    button->id = languages[i].id;
    // One line: a long name shrinks to the button's width instead of breaking inside the word.
    engine::Text* title = AddCaption(back->Object(), "Title", {0, 0}, {166, 60}, 34, engine::Color::White());
    title->text = languages[i].title;
    title->wrap = false;
    title->bestFit = true;
    title->minSize = 22;
    title->maxSize = 34;
    button->imgCheck = AddPicture(back->Object(), "Check", "sprites/ui/icon_check", {60, 55}, {80, 80});
    // The mark overlaps the button's corner, so it lets taps through to the button.
    button->imgCheck->raycastTarget = false;
  }
}

// Builds the whole view under the system's object and links the parts through their designer-set
// pointers. Those pointers own nothing; the objects belong to the tree.
void BuildView(engine::SceneObject& root, KuvSettings& settings) {
  engine::SceneObject* viewObj = root.AddChild("SettingsView");
  viewObj->AddComponent<engine::Canvas>()->sortingOrder = kViewSortingOrder;
  auto* view = viewObj->AddComponent<KuvSettingsView>();
  view->canvasGroup = viewObj->AddComponent<engine::CanvasGroup>();
  engine::Image* dim = AddPicture(*viewObj, "Dim", "", {0, 0}, {0, 0});
  auto* dimRect = dim->Object().GetComponent<engine::RectTransform>();
  // With the anchors at opposite corners and a size of zero, the rect stretches to its parent's
  // full extent, so the dim layer covers the canvas at any screen size.
  dimRect->anchorMin = {0, 0};
  dimRect->anchorMax = {1, 1};
  dim->color = engine::Color::Hex(0x00000080, true);

  engine::Image* panel = AddPicture(*viewObj, "Panel", "sprites/ui/panel_wide", {0, -30}, {1400, 820});
  // The view moves this rect when it shows or hides; everything added to the panel below travels
  // with it, while the dim layer stays in place.
  view->panel = panel->Object().GetComponent<engine::RectTransform>();
  AddLocaleCaption(panel->Object(), "settings_title", {0, 320}, {800, 100}, 64);
  view->btnSfx = AddToggle(panel->Object(), "Sound", "sprites/ui/icon_sound", "settings_sound", -330);
  view->btnBgm = AddToggle(panel->Object(), "Music", "sprites/ui/icon_music", "settings_music", 330);
  AddLanguages(panel->Object());
  engine::Image* privacy = AddButton(panel->Object(), "Privacy", "sprites/ui/button_grey", {-300, -300}, {480, 160},
                                     [view] { view->PrivacyPolicy(); });
  AddLocaleCaption(privacy->Object(), "settings_privacy", {0, 0}, {440, 100}, 36, engine::Color::White());
  engine::Image* restore = AddButton(panel->Object(), "Restore", "sprites/ui/button_green", {300, -300}, {480, 160},
                                     [view] { view->RestorePurchase(); });
  AddLocaleCaption(restore->Object(), "settings_restore", {0, 0}, {440, 100}, 36, engine::Color::White());
  AddButton(panel->Object(), "Close", "sprites/ui/icon_close", {640, 360}, {170, 170}, [view] { view->Hide(); });
  view->urlPrivacyPolicy = KuvConstants::Settings(root.GetWorld().GetResources()).privacyPolicy;
  // Without this link StartSystem stops before setting up the view, and Show and Hide do nothing.
  settings.view = view;
}

}  // namespace

engine::Prefab KuvSettings::MakePrefab() {
  return {"KuvSettings", [](engine::SceneObject& object) {
            // The component comes first because BuildView stores the finished view in it. The
            // builder captures nothing, so each object made from the template gets its own
            // settings and view.
            auto* settings = object.AddComponent<KuvSettings>();
            BuildView(object, *settings);
          }};
}

}  // namespace Kuv
