/*
 * Builds a hidden overlay and shows it when the game data system reports that it cannot save.
 * StartSystem fills in the texts, follows the failure event and then asks whether a failure has
 * already happened. Both paths end in Tell, whose flag lets only the first one through. Close
 * hides the panel but leaves the flag set, so later failures stay silent.
 */
#include "app/widgets/KCICSaveNotice.h"

#include "core/ZEngine.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "locale/KuvLocaleText.h"
#include "locale/ZLocaleSystem.h"
#include "platform/OverlayKit.h"
#include "progress/KCICSystem.h"

namespace Kuv::Cook::IceCream {
namespace {
constexpr engine::Color kInk = engine::Color::Hex(0x5B3A29);
}

engine::Prefab KCICSaveNotice::MakePrefab() {
  return {
      "KCICSaveNotice", [](engine::SceneObject& object) {
        auto* notice = object.AddComponent<KCICSaveNotice>();
        object.AddComponent<engine::Canvas>()->sortingOrder = platform::kOverlayOrder + 40;
        engine::SceneObject* root = object.AddChild("Notice");
        auto* screen = root->AddComponent<engine::RectTransform>();
        // Anchors in opposite corners with no extra size stretch the root over its whole parent.
        screen->anchorMin = {0, 0};
        screen->anchorMax = {1, 1};
        screen->sizeDelta = {0, 0};
        platform::AddBackdrop(*root, engine::Color::Hex(0x000000A0, true));
        engine::Image* card = platform::AddPicture(*root, "Panel", "sprites/ui/panel_wide", {0, 0}, {1100, 680});
        // The picture says it first: the progress (a star earned) with a cross over it.
        engine::SceneObject& inside = card->Object();
        platform::AddPicture(inside, "Progress", "sprites/ui/clear", {0, 140}, {300, 300})->raycastTarget = false;
        engine::Image* cross = platform::AddPicture(inside, "Cross", "sprites/ui/icon_close", {120, 60}, {150, 150});
        cross->raycastTarget = false;
        cross->color = engine::Color::Hex(0xE53935);
        engine::Text* line = platform::AddCaption(inside, "Text", "", {0, -60}, {1000, 140}, 52, kInk);
        // The caption is created empty; this key is what StartSystem has the locale system fill it
        // from.
        line->Object().AddComponent<Kuv::KuvLocaleText>()->id = TextKey;
        engine::Image* ok = platform::AddPictureButton(inside, "Close", "sprites/ui/button_round_green", {0, -215},
                                                       {160, 160}, [notice] { notice->Close(); });
        // The tick lies over the button, so it takes no pointer hits and leaves the tap to the
        // button.
        platform::AddPicture(ok->Object(), "Tick", "sprites/ui/icon_check", {0, 0}, {100, 100})->raycastTarget = false;
        notice->panel = root;
        // Only this child is hidden; the object that carries the component stays active.
        root->SetActive(false);
      }};
}

void KCICSaveNotice::StartSystem(Zelmo::Core::ZEngine& engine) {
  if (auto* locale = engine.GetSystem<Zelmo::ZLocaleSystem>(false))
    Kuv::KuvLocaleText::InitLocaleTexts(Object(), *locale);
  auto* system = engine.GetSystem<KCICSystem>(false);
  if (!system) return;
  _subscriptions += system->OnCannotSave.Add([this] { Tell(); });
  // A save may have failed before the subscription above existed, and that event would have
  // reached nobody here.
  if (system->CannotSave()) Tell();
}

void KCICSaveNotice::Tell() {
  // Without a panel the flag stays unset, so such a call does not use up the one showing.
  if (_told || !panel) return;
  _told = true;
  engine::LogWarning("progress cannot be saved in this run; the player is told");
  panel->SetActive(true);
}

void KCICSaveNotice::Close() {
  if (panel) panel->SetActive(false);
}

bool KCICSaveNotice::IsShowing() const { return panel && panel->IsActiveInHierarchy(); }

}  // namespace Kuv::Cook::IceCream
