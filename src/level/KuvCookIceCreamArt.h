#pragma once
// Loads a station's sprite by resource path. A missing picture is reported once by the loader and
// leaves the renderer empty.
#include <memory>
#include <string_view>

#include "core/ResourcesExt.h"
#include "engine/SpriteRenderer.h"

namespace Kuv::Cook {

inline std::shared_ptr<engine::Sprite> LoadStationSprite(engine::World& world, std::string_view path) {
  return Zelmo::ResourcesExt::LoadResource<engine::Sprite>(world, path, false);
}
inline void ShowSprite(engine::SpriteRenderer& sr, std::string_view path) {
  sr.sprite = LoadStationSprite(sr.GetWorld(), path);
}
// Shows or hides a renderer without touching the rest of its object.
inline void SetVisible(engine::SpriteRenderer& sr, bool visible) { sr.SetEnabled(visible); }

}  // namespace Kuv::Cook
