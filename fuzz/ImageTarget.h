#pragma once
// An image file loaded as a sprite, through the engine's resource loading as the game loads art.
#include "FuzzSupport.h"
#include "engine/Sprite.h"

namespace fuzz {

inline int LoadSprite(std::string_view bytes, const char* extension) {
  static AssetWorld assets("fuzz-image");
  assets.Put(std::string("sprites/input.") + extension, bytes);
  // The header is read at once and the pixels when first drawn: ask for them as drawing does.
  if (auto sprite = assets.Resources().LoadSprite("sprites/input")) sprite->GetBitmap()->Pixels();
  return 0;
}

}  // namespace fuzz
