// Resources::LoadSprite: sprites are decoded once from "<path>.svg" or "<path>.png" and cached,
// misses included, so a missing sprite is reported once.
#include "engine/FileIO.h"
#include "engine/ImageDecoder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
  if (auto it = _sprites.find(path); it != _sprites.end()) return it->second;
  std::shared_ptr<Sprite> sprite;
  if (auto file = Resolve(path, {"svg", "png"})) {
    ImageFormat format = file->extension() == ".svg" ? ImageFormat::Svg : ImageFormat::Png;
    std::optional<std::string> bytes = ReadFile(*file);
    DecodedImage image = bytes ? DecodeImage(*bytes, format) : DecodedImage{nullptr, {}, "unreadable"};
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
