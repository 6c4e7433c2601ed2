#pragma once
// The sliding on/off switch of the game's settings pop-up and pause screen.
#include "app/settings/KCICSettings.h"
#include "engine/SceneObject.h"

namespace scenes {

// A picture of what it switches (`name` + "Icon", tinted `iconColor`) left of a track named `name`
// whose knob shows on (tick) or off (cross), at height `y` on the panel, the pair centred at `x`.
Kuv::Cook::IceCream::KCICSettingsBtnToggle* AddSwitch(engine::SceneObject& panel, const char* name, const char* icon,
                                                      float y, engine::Color iconColor = engine::Color::White(),
                                                      float x = 0);

}  // namespace scenes
