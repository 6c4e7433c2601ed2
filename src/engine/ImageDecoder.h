#pragma once
// Turns the bytes of a PNG or SVG file into a Bitmap without a window. An SVG is rasterised at
// `svgScale` times its design size (finer pixels for large screens), but never beyond 4096 pixels a
// side; the design size is what drawing and bounds use.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Bitmap.h"
#include "engine/Math.h"

namespace engine {

enum class ImageFormat { Png, Svg };

struct DecodedImage {
  std::shared_ptr<const Bitmap> bitmap;  // nullptr when the bytes could not be decoded
  Vec2 designSize;                       // pixels: the PNG's size, or the SVG's declared size
  std::string error;                     // why decoding failed
};

DecodedImage DecodeImage(std::string_view bytes, ImageFormat format, float svgScale = 2.0f);

}  // namespace engine
