#include "engine/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr float kMaxRasterSide = 4096;

void InitImageOnce() {
  static const bool initialised = [] {
    IMG_Init(IMG_INIT_PNG);
    return true;
  }();
  (void)initialised;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Reads the surface as tightly packed RGBA rows with straight alpha (SDL_image's SVG and PNG
// decoders both deliver straight alpha; palette colour keys become transparent in the conversion).
std::shared_ptr<const Bitmap> ToBitmap(SDL_Surface* decoded) {
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return nullptr;
  int w = rgba->w, h = rgba->h;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < h; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(w) * 4);
  SDL_UnlockSurface(rgba.get());
  return std::make_shared<const Bitmap>(w, h, std::move(pixels));
}

// Decodes from memory; the stream is closed here because the SVG loaders leave it open.
SurfacePtr Decode(std::string_view bytes, ImageFormat format, int width = 0, int height = 0) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = format == ImageFormat::Svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  return SurfacePtr(surface);
}

}  // namespace

DecodedImage DecodeImage(std::string_view bytes, ImageFormat format, float svgScale) {
  InitImageOnce();
  DecodedImage out;
  SurfacePtr natural = Decode(bytes, format);
  if (!natural || natural->w <= 0 || natural->h <= 0) {
    out.error = SDL_GetError();
    return out;
  }
  out.designSize = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
  SurfacePtr raster = std::move(natural);
  // Textures beyond 4096 pixels a side fail on many graphics devices.
  svgScale = std::min(svgScale, kMaxRasterSide / std::max(out.designSize.x, out.designSize.y));
  if (format == ImageFormat::Svg && std::fabs(svgScale - 1.0f) > 1e-3f) {
    int w = static_cast<int>(out.designSize.x * svgScale + 0.5f),
        h = static_cast<int>(out.designSize.y * svgScale + 0.5f);
    if (SurfacePtr scaled = Decode(bytes, format, w, h)) raster = std::move(scaled);
  }
  out.bitmap = ToBitmap(raster.get());
  if (!out.bitmap) out.error = SDL_GetError();
  return out;
}

}  // namespace engine
