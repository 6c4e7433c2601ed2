/*
 * Builds the pause screen and the button that opens it. The screen's component sits on the root,
 * while the dim, the panel, the switches and the buttons lie in a view below it under one canvas
 * group, so the whole picture can be handled as one without touching the root.
 */
#include "scenes/GamePause.h"

#include "app/play/KCICGameController.h"
#include "app/play/KCICScreenPause.h"
#include "app/settings/KCICSettings.h"
#include "engine/CanvasGroup.h"
#include "engine/World.h"
#include "scenes/SceneKit.h"
#include "scenes/SwitchKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Image;
using engine::SceneObject;
using engine::Vec2;
using namespace Kuv::Cook::IceCream;

}  // namespace

KCICScreenPause* AddPauseScreen(engine::World& world) {
  SceneObject* canvas = AddCanvas(world, "PauseCanvas", 18);
  SceneObject* root = canvas->AddChild("Pause");
  Stretch(*root->AddComponent<engine::RectTransform>());
  auto* pause = root->AddComponent<KCICScreenPause>();
  SceneObject* view = root->AddChild("View");
  Stretch(*view->AddComponent<engine::RectTransform>());
  pause->cg = view->AddComponent<engine::CanvasGroup>();
  // Unlike the end screen's dim, this one stays a tap target: taps beside the panel, and those
  // that pass through the panel's own picture, stop here instead of reaching the display below.
  Image* dim = AddImage(*view, "Dim", "", kCentre, {0, 0}, {0, 0});
  Stretch(*dim->Object().GetComponent<engine::RectTransform>());
  dim->color = Color{0.16f, 0.12f, 0.19f, 0.55f};
  Image* panel = AddImage(*view, "Panel", "sprites/ui/panel", kCentre, {0, 0}, {820, 700});
  panel->raycastTarget = false;
  pause->panel = panel->Object().GetComponent<engine::RectTransform>();
  SceneObject& p = panel->Object();
  pause->btnBgm = AddSwitch(p, "Music", "sprites/ui/icon_music", 190, kInk);
  pause->btnSfx = AddSwitch(p, "Sound", "sprites/ui/icon_sound", 20, kInk);
  // Home is the end screens' own button: the same house on the same blue.
  AddButtonImage(p, "Home", "sprites/ending/btn_menu", {-230, -200}, {170, 170}, [pause] { pause->ToHome(); });
  AddRoundButton(p, "MoreGames", "sprites/ui/button_round_purple", "sprites/ui/icon_more_games", kCentre, {0, -200},
                 170, 102, [pause] { pause->MoreGames(); });
  AddRoundButton(p, "Resume", "sprites/ui/button_round_green", "sprites/ui/icon_play", kCentre, {230, -200}, 170, 102,
                 [pause] { pause->Show(false); });
  // Returned still active, unlike the end screen; nothing here hides it.
  return pause;
}

void AddPauseButton(SceneObject& canvas, KCICGameController& gc) {
  // Drawn within the display's row, so it hides no order bubble; it takes taps a finger wide.
  Image* pause = AddRoundButton(canvas, "Pause", "sprites/ui/button_round_blue", "sprites/ui/icon_pause", {1, 1},
                                {-330, -75}, 130, 78, [&gc] {
                                  // Asked at the tap, not when the button is built, so once the
                                  // level is won or lost the tap does nothing. gc is held by
                                  // reference and must outlive the button.
                                  if (!gc.IsGameCompleteOrOver()) gc.Pause();
                                });
  GrowTapArea(pause->Object(), {130, 130});
}

}  // namespace scenes
