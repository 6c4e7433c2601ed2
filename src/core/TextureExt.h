#pragma once
// Pictures kept in the persistent data folder (downloaded images), as bitmaps and sprites.
// File names come from outside (a server's document), so only plain names are accepted: no
// folders, no "..", nothing that leaves the data folder.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Bitmap.h"
#include "engine/Sprite.h"

namespace engine {
class World;
}

namespace Zelmo {

class TextureExt {
 public:
  // True, with the picture, when the data folder holds a readable PNG of that name.
  static bool TextureExists(const engine::World& world, std::string_view file,
                            std::shared_ptr<const engine::Bitmap>& texture);
  // Writes the picture as a PNG into the data folder; false (logged) when it cannot.
  static bool SaveTexture(const engine::World& world, const engine::Bitmap& texture, std::string_view file);
  // The PNG at path, a file of the data folder (read as engine::ReadDataFile reads), or nullptr (logged).
  static std::shared_ptr<const engine::Bitmap> ToTexture2D(const std::filesystem::path& path);
  // The whole picture as a sprite pivoted at its centre; nullptr for no picture.
  static std::shared_ptr<engine::Sprite> ToSprite(std::shared_ptr<const engine::Bitmap> texture, std::string name = {});
  static std::shared_ptr<engine::Sprite> ToSprite(const std::filesystem::path& path);

  // The PNG bytes of a picture (uncompressed deflate: small code, larger files).
  static std::string EncodePng(const engine::Bitmap& texture);
  // A plain file name (no folders, not "." or ".."), as files in the data folder must have.
  static bool IsPlainFileName(std::string_view file);
};

}  // namespace Zelmo
