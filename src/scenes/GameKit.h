#pragma once
// The game scene's own short-hand for world sprites.
#include <string>

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace scenes {

// A world sprite at a local position; an empty path leaves the picture to the component that
// owns the renderer.
engine::SpriteRenderer* AddGameSprite(engine::SceneObject& parent, std::string name, const std::string& path,
                                      engine::Vec2 at, int order, const char* layer = "Default");

}  // namespace scenes
