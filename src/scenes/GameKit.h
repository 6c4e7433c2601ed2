#pragma once
// The game scene's own short-hand for world sprites.
#include <string>
#include <vector>

#include "engine/Prefab.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "level/ServeIcon.h"

namespace scenes {

// A world sprite at a local position; an empty path leaves the picture to the component that
// owns the renderer.
engine::SpriteRenderer* AddGameSprite(engine::SceneObject& parent, std::string name, const std::string& path,
                                      engine::Vec2 at, int order, const char* layer = "Default");

// The pictures of the three kinds of objective, for the banner, the HUD, the end screen and the menu.
std::vector<Kuv::Cook::ServeIcon> ServeIcons(engine::Resources& resources);

// A burst of sparkles (or, looping, a steady glitter) for the scene's effects.
engine::Prefab SparkleTemplate(const char* name, int burst, bool loop);

}  // namespace scenes
