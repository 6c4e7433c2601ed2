#pragma once
// Decoded pixels in CPU memory: RGBA, 8 bits per channel, straight alpha, rows top to bottom.
// Sprites and rendered text own bitmaps; a render backend uploads each once, keyed by Id().
#include <atomic>
#include <cstdint>
#include <vector>

namespace engine {

class Bitmap {
 public:
  Bitmap(int width, int height, std::vector<std::uint8_t> rgba)
      : _width(width), _height(height), _rgba(std::move(rgba)), _id(NextId()) {}
  int Width() const { return _width; }
  int Height() const { return _height; }
  const std::uint8_t* Pixels() const { return _rgba.data(); }
  // Unique for the life of the program; backends cache uploads under it.
  std::uint64_t Id() const { return _id; }

 private:
  static std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
  }
  int _width, _height;
  std::vector<std::uint8_t> _rgba;
  std::uint64_t _id;
};

}  // namespace engine
