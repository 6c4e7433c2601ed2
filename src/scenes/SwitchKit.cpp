/*
 * Builds one settings switch from plain images: a tinted picture on the left, and a track whose
 * toggle component is handed the knob and the two places it may slide to.
 */
#include "scenes/SwitchKit.h"

#include <string>

#include "scenes/SceneKit.h"

namespace scenes {

Kuv::Cook::IceCream::KCICSettingsBtnToggle* AddSwitch(engine::SceneObject& panel, const char* name, const char* icon,
                                                      float y, engine::Color iconColor, float x) {
  AddIcon(panel, std::string(name) + "Icon", icon, {x - 200, y}, {150, 150})->color = iconColor;
  engine::Image* track = AddImage(panel, name, "sprites/ui/toggle_track", {0.5f, 0.5f}, {x + 150, y}, {270, 126});
  auto* toggle = track->Object().AddComponent<Kuv::Cook::IceCream::KCICSettingsBtnToggle>();
  AddIcon(track->Object(), "OnMark", "sprites/ui/icon_check", {-62, 0}, {70, 70});
  AddIcon(track->Object(), "OffMark", "sprites/ui/icon_close", {62, 0}, {64, 64});
  // At onX = 62 the knob stands where the cross is and leaves the tick at -62 in view; at offX =
  // -62 it is the reverse.
  toggle->btnToggle = AddIcon(track->Object(), "Knob", "sprites/ui/toggle_knob", {62, 0}, {108, 108})
                          ->Object()
                          .GetComponent<engine::RectTransform>();
  toggle->onX = 62;
  toggle->offX = -62;
  GrowTapArea(track->Object(), {270, 126});
  return toggle;
}

}  // namespace scenes
