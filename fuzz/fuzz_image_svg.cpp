// The input as an SVG sprite.
#include "ImageTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::LoadSprite(fuzz::Text(data, size), "svg");
}
