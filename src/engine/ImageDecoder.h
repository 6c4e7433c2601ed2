#pragma once
// Turns the bytes of a PNG or SVG file into a Bitmap without a window. The header is read first
// (ImageHeader.h): a PNG is decoded as a PNG and only when its size is within the cap, an SVG is
// rasterised once at its raster size. The design size is what drawing and bounds use.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Bitmap.h"
#include "engine/ImageHeader.h"
#include "engine/Math.h"

namespace engine {

struct DecodedImage {
  std::shared_ptr<const Bitmap> bitmap;  // nullptr when the bytes could not be decoded
  Vec2 designSize;                       // pixels: the PNG's size, or the SVG's declared size
  std::string error;                     // why decoding failed
};

// Header and pixels at once; an SVG is rasterised at `svgScale` times its design size.
DecodedImage DecodeImage(std::string_view bytes, ImageFormat format, float svgScale = 2.0f);

// The header now and the pixels when the bitmap is first drawn or read; `bytes` are kept until
// then. A decoding failure is logged under `name`, and the bitmap stays transparent.
DecodedImage DecodeImageOnDemand(std::shared_ptr<const std::string> bytes, ImageFormat format, float svgScale,
                                 std::string name);

// Exactly `rasterSize` RGBA pixels (a header's raster size); nullptr, with `error` set, when the
// bytes cannot be decoded.
Bitmap::PixelData DecodePixels(std::string_view bytes, ImageFormat format, Vec2Int rasterSize, std::string& error);

}  // namespace engine
