// Resources::LoadSprite: a sprite is read once from "<path>.svg" or "<path>.png" and cached,
// misses included, so a missing sprite is reported once. Its size comes from the file's header at
// once; its pixels are decoded when it is first drawn, so a scene starts without rasterising what
// it does not show.
#include <algorithm>

#include "engine/FileIO.h"
#include "engine/ImageDecoder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/World.h"

namespace engine {
namespace {

// SVGs are rasterised for the screen they are drawn on: a design pixel is one screen pixel when
// the screen's short side has 1080 pixels (the reference the cameras and canvases scale from), so
// the raster follows the short side, from a quarter to twice as fine.
float SvgRasterScale(Vec2Int screen) {
  int shortSide = std::min(screen.x, screen.y);
  if (shortSide <= 0) return 1.0f;
  return std::clamp(static_cast<float>(shortSide) / 1080.0f, 0.25f, 2.0f);
}

std::shared_ptr<Sprite> ReadSprite(std::string_view path, const std::filesystem::path& file, float svgScale) {
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) {
    LogError("cannot read sprite '" + file.string() + "'");
    return nullptr;
  }
  ImageFormat format = file.extension() == ".svg" ? ImageFormat::Svg : ImageFormat::Png;
  std::string name = "sprite '" + file.string() + "'";
  DecodedImage image =
      DecodeImageOnDemand(std::make_shared<const std::string>(std::move(*bytes)), format, svgScale, name);
  if (!image.bitmap) {
    LogError("cannot decode " + name + ": " + image.error);
    return nullptr;
  }
  return std::make_shared<Sprite>(std::string(path), image.bitmap, image.designSize);
}

}  // namespace

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
  if (auto it = _sprites.find(path); it != _sprites.end()) {
    it->second.asked = true;
    return it->second.sprite;
  }
  std::shared_ptr<Sprite> sprite;
  if (auto file = Resolve(path, {"svg", "png"}))
    sprite = ReadSprite(path, *file, SvgRasterScale(_world.ScreenSize()));
  else
    ReportMissing("sprite", path);
  _sprites.emplace(std::string(path), CachedSprite{sprite});
  return sprite;
}

}  // namespace engine
