#pragma once
// An image file loaded as a sprite, through the engine's resource loading as the game loads art.
#include "FuzzSupport.h"
#include "engine/Sprite.h"

namespace fuzz {

inline int LoadSprite(std::string_view bytes, const char* extension) {
  static AssetWorld assets("fuzz-image");
  assets.Put(std::string("sprites/input.") + extension, bytes);
  assets.Resources().LoadSprite("sprites/input");
  return 0;
}

}  // namespace fuzz
