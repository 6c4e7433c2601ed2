// Resources::LoadSprite: sprites are decoded once from "<path>.svg" or "<path>.png" and cached,
// misses included, so a missing sprite is reported once.
#include <algorithm>
#include <cmath>

#include "engine/FileIO.h"
#include "engine/ImageDecoder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/World.h"

namespace engine {
namespace {

// SVGs are rasterised for the screen they are drawn on: a design pixel is about one screen pixel
// when the screen's short side has 1080 pixels, so smaller screens need no finer raster and larger
// ones get up to twice as fine, in half steps.
float SvgRasterScale(Vec2Int screen) {
  int shortSide = std::min(screen.x, screen.y);
  if (shortSide <= 0) return 1.0f;
  return std::clamp(std::ceil(static_cast<float>(shortSide) / 1080.0f * 2.0f) / 2.0f, 1.0f, 2.0f);
}

}  // namespace

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
  if (auto it = _sprites.find(path); it != _sprites.end()) return it->second;
  std::shared_ptr<Sprite> sprite;
  if (auto file = Resolve(path, {"svg", "png"})) {
    ImageFormat format = file->extension() == ".svg" ? ImageFormat::Svg : ImageFormat::Png;
    std::optional<std::string> bytes = ReadFile(*file);
    DecodedImage image = bytes ? DecodeImage(*bytes, format, SvgRasterScale(_world.ScreenSize()))
                               : DecodedImage{nullptr, {}, "unreadable"};
    if (image.bitmap)
      sprite = std::make_shared<Sprite>(std::string(path), image.bitmap, image.designSize);
    else
      LogError("cannot decode sprite '" + file->string() + "': " + image.error);
  } else {
    ReportMissing("sprite", path);
  }
  _sprites.emplace(std::string(path), sprite);
  return sprite;
}

}  // namespace engine
