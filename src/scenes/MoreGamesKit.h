#pragma once
// The more-games icon of the menu and of the clear panel: a framed picture of one of the maker's
// other apps, marked as an advert, that slides between two places of its parent.
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "services/KuvIconMoreGames.h"

namespace scenes {

// The icon at `anchor` of `parent`, `size` across, showing at `showPos` and hidden at `hidePos`
// (anchored positions), with the apps of the services settings.
Kuv::KuvIconMoreGames* AddMoreGames(engine::SceneObject& parent, engine::Vec2 anchor, engine::Vec2 showPos,
                                    engine::Vec2 hidePos, float size);

}  // namespace scenes
