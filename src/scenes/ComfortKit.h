#pragma once
// The comfort controls of the menu's settings pop-up: three rows of sound (switch and slider) on
// the left; relaxed play, the game speed and the left-handed layout on the right.
#include "app/settings/KCICComfortPanel.h"
#include "engine/SceneObject.h"

namespace scenes {

// Builds the controls on `panel` (which must be at least 1560 x 500 around its centre, rows at
// y 230, 60 and -110). The music and sound switches are returned through bgm and sfx.
Kuv::Cook::IceCream::KCICComfortPanel* AddComfortControls(engine::SceneObject& panel,
                                                          Kuv::Cook::IceCream::KCICSettingsBtnToggle*& bgm,
                                                          Kuv::Cook::IceCream::KCICSettingsBtnToggle*& sfx);

}  // namespace scenes
