#pragma once
// An image's size read from its first bytes, without decoding a pixel: a PNG's IHDR chunk, or the
// width, height and viewBox of an SVG's root element (read as the rasteriser reads them, so the
// size matches the picture it draws).
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

enum class ImageFormat { Png, Svg };

// Textures beyond this many pixels a side fail on many graphics devices.
inline constexpr int kMaxRasterSide = 4096;

struct ImageHeader {
  Vec2 designSize;     // pixels: the PNG's size, or the SVG's declared size rounded up
  Vec2Int rasterSize;  // the bitmap it decodes to; each side within 1..kMaxRasterSide
  std::string error;   // why the bytes are refused; empty when they are not
};

// Reads the header. A PNG decodes at its own size and is refused beyond kMaxRasterSide a side; an
// SVG is rasterised at `svgScale` times its design size, scaled down further to fit the cap, and
// is refused when it declares no size (neither width and height nor a viewBox).
ImageHeader ReadImageHeader(std::string_view bytes, ImageFormat format, float svgScale);

}  // namespace engine
