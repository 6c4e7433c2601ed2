#include "engine/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/Log.h"

namespace engine {
namespace {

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

// Decodes from memory with the one decoder of the format, never by sniffing the bytes; the stream
// is closed here because the SVG loader leaves it open.
SurfacePtr Decode(std::string_view bytes, ImageFormat format, Vec2Int size) {
  if (bytes.size() > INT_MAX) {
    SDL_SetError("the file is too large");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = format == ImageFormat::Svg ? IMG_LoadSizedSVG_RW(rw, size.x, size.y) : IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  return SurfacePtr(surface);
}

// The surface's pixels, tightly packed RGBA at `size`. A surface of that shape is handed on as it
// is; another is copied, cut or padded with transparency (the rasteriser rounds its sides up,
// which can add a pixel).
Bitmap::PixelData TightPixels(SurfacePtr rgba, Vec2Int size) {
  if (rgba->w == size.x && rgba->h == size.y && rgba->pitch == size.x * 4 && !SDL_MUSTLOCK(rgba.get())) {
    auto pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    return Bitmap::PixelData(std::shared_ptr<SDL_Surface>(rgba.release(), SurfaceDeleter{}), pixels);
  }
  std::vector<std::uint8_t> copy(static_cast<std::size_t>(size.x) * size.y * 4, 0);
  std::size_t rowBytes = static_cast<std::size_t>(std::min(size.x, rgba->w)) * 4;
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < std::min(size.y, rgba->h); ++y)
    std::memcpy(copy.data() + static_cast<std::size_t>(y) * size.x * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch, rowBytes);
  SDL_UnlockSurface(rgba.get());
  return Bitmap::Own(std::move(copy));
}

DecodedImage Refused(std::string error) { return {nullptr, {}, std::move(error)}; }

}  // namespace

Bitmap::PixelData DecodePixels(std::string_view bytes, ImageFormat format, Vec2Int rasterSize, std::string& error) {
  InitImageOnce();
  SDL_ClearError();
  SurfacePtr decoded = Decode(bytes, format, rasterSize);
  // SDL_image's SVG and PNG decoders deliver straight alpha; palette colour keys become
  // transparent in the conversion, and the decoded surface is freed as soon as the converted one exists.
  if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32)
    decoded = SurfacePtr(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!decoded) {
    error = *SDL_GetError() ? SDL_GetError() : "the decoder gave no picture";
    return nullptr;
  }
  return TightPixels(std::move(decoded), rasterSize);
}

DecodedImage DecodeImage(std::string_view bytes, ImageFormat format, float svgScale) {
  ImageHeader header = ReadImageHeader(bytes, format, svgScale);
  if (!header.error.empty()) return Refused(header.error);
  std::string error;
  Bitmap::PixelData pixels = DecodePixels(bytes, format, header.rasterSize, error);
  if (!pixels) return Refused(error);
  Vec2Int size = header.rasterSize;
  return {std::make_shared<const Bitmap>(size.x, size.y, std::move(pixels)), header.designSize, {}};
}

DecodedImage DecodeImageOnDemand(std::shared_ptr<const std::string> bytes, ImageFormat format, float svgScale,
                                 std::string name) {
  ImageHeader header = ReadImageHeader(*bytes, format, svgScale);
  if (!header.error.empty()) return Refused(header.error);
  Vec2Int size = header.rasterSize;
  auto decode = [bytes = std::move(bytes), format, size, name = std::move(name)] {
    std::string error;
    Bitmap::PixelData pixels = DecodePixels(*bytes, format, size, error);
    if (!pixels) LogError("cannot decode " + name + ": " + error + "; it is drawn transparent");
    return pixels;
  };
  return {std::make_shared<const Bitmap>(size.x, size.y, std::move(decode)), header.designSize, {}};
}

}  // namespace engine
