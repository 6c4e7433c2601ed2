/*
 * Converts bitmaps to PNG bytes and back, and moves them between the persistent data folder and
 * sprites. Saving checks the name, builds the whole PNG in memory and passes it to one atomic
 * write. Loading by name checks it, reads and decodes the file, and hands back a shared bitmap
 * that a sprite can then hold. A failed load travels as a null bitmap, which becomes a null
 * sprite.
 */
#include "core/TextureExt.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/FileIO.h"
#include "engine/ImageDecoder.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Zelmo {
namespace {

std::uint32_t Crc32(const std::string& data, std::size_t from) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = from; i < data.size(); ++i)
    c = table[(c ^ static_cast<std::uint8_t>(data[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutU32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because a PNG chunk's CRC covers its type and data but not
  // its length.
  std::size_t start = out.size();
  out += type;
  out += data;
  PutU32(out, Crc32(out, start));
}

// zlib stream of stored (uncompressed) deflate blocks.
std::string StoredZlib(const std::string& raw) {
  std::string out = "\x78\x01";
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    // Reducing at every byte keeps both Adler-32 sums below 65521, so they cannot overflow and b
    // fits the upper 16 bits of the trailer.
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  std::size_t pos = 0;
  // The body runs at least once, so empty input still yields the final block that ends the stream.
  do {
    // A stored block's length field has 16 bits. For example, 70000 bytes become blocks of 65535
    // and 4465, and only the second carries the final flag.
    std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
    bool last = pos + len == raw.size();
    out += static_cast<char>(last ? 1 : 0);
    out += static_cast<char>(len & 0xFF);
    out += static_cast<char>(len >> 8);
    // The length's complement follows it, low byte first, unlike PutU32's order: 4465 (0x1171)
    // gives 71 11 8E EE.
    out += static_cast<char>(~len & 0xFF);
    out += static_cast<char>((~len >> 8) & 0xFF);
    out.append(raw, pos, len);
    pos += len;
  } while (pos < raw.size());
  PutU32(out, (b << 16) | a);
  return out;
}

}  // namespace

bool TextureExt::IsPlainFileName(std::string_view file) {
  return !file.empty() && file != "." && file != ".." && file.find_first_of("/\\") == std::string_view::npos &&
         file.find('\0') == std::string_view::npos;
}

std::string TextureExt::EncodePng(const engine::Bitmap& texture) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutU32(header, static_cast<std::uint32_t>(texture.Width()));
  PutU32(header, static_cast<std::uint32_t>(texture.Height()));
  // The explicit length keeps the zero bytes; without it the string would end after the second
  // byte.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  PutChunk(png, "IHDR", header);
  std::string raw;
  std::size_t row = static_cast<std::size_t>(texture.Width()) * 4;
  for (int y = 0; y < texture.Height(); ++y) {
    raw += '\0';  // no filter
    raw.append(reinterpret_cast<const char*>(texture.Pixels()) + row * static_cast<std::size_t>(y), row);
  }
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", "");
  return png;
}

std::shared_ptr<const engine::Bitmap> TextureExt::ToTexture2D(const std::filesystem::path& path) {
  auto bytes = engine::ReadDataFile(path).bytes;
  if (!bytes) {
    engine::LogWarning("texture " + path.string() + " cannot be read");
    return nullptr;
  }
  engine::DecodedImage image = engine::DecodeImage(*bytes, engine::ImageFormat::Png);
  if (!image.bitmap) engine::LogWarning("texture " + path.string() + " is not a picture: " + image.error);
  return image.bitmap;
}

bool TextureExt::TextureExists(const engine::World& world, std::string_view file,
                               std::shared_ptr<const engine::Bitmap>& texture) {
  // Cleared first, so a false result never leaves the caller's earlier picture in place.
  texture = nullptr;
  if (!IsPlainFileName(file)) return false;
  std::filesystem::path path = world.PersistentDataPath() / std::string(file);
  std::error_code ec;
  // A missing file ends here without the warning ToTexture2D would log, and the error code form
  // reports failure without throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  texture = ToTexture2D(path);
  return texture != nullptr;
}

bool TextureExt::SaveTexture(const engine::World& world, const engine::Bitmap& texture, std::string_view file) {
  if (!IsPlainFileName(file)) {
    engine::LogError("SaveTexture: \"" + std::string(file) + "\" is not a plain file name; nothing written");
    return false;
  }
  return engine::WriteFileAtomic(world.PersistentDataPath() / std::string(file), EncodePng(texture));
}

std::shared_ptr<engine::Sprite> TextureExt::ToSprite(std::shared_ptr<const engine::Bitmap> texture, std::string name) {
  if (!texture) return nullptr;
  // Measured before the bitmap pointer is moved into the sprite below.
  engine::Vec2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return std::make_shared<engine::Sprite>(std::move(name), std::move(texture), size, engine::Vec2{0.5f, 0.5f});
}

std::shared_ptr<engine::Sprite> TextureExt::ToSprite(const std::filesystem::path& path) {
  return ToSprite(ToTexture2D(path), path.stem().string());
}

}  // namespace Zelmo
