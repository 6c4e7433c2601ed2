#pragma once
// Pixels: RGBA, 8 bits per channel, straight alpha, rows top to bottom, tightly packed. Sprites and
// rendered text own bitmaps; a render backend uploads each once, keyed by Id(), and again when its
// Revision() moves (a label drawn anew into the bitmap it had). A bitmap either
// holds its pixels or makes them from a source when they are needed (a sprite decoded when first
// drawn), so a picture that is only uploaded keeps no copy in memory beside its texture.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Bitmap {
 public:
  // Pixel bytes together with whatever owns them (a vector, a decoder's buffer).
  using PixelData = std::shared_ptr<const std::uint8_t>;
  // Makes the Width() x Height() pixels; nullptr when it cannot (it says why itself).
  using PixelSource = std::function<PixelData()>;

  Bitmap(int width, int height, std::vector<std::uint8_t> rgba) : Bitmap(width, height, Own(std::move(rgba))) {}
  Bitmap(int width, int height, PixelData rgba)
      : _width(width), _height(height), _pixels(std::move(rgba)), _id(NextId()) {}
  Bitmap(int width, int height, PixelSource source)
      : _width(width), _height(height), _source(std::move(source)), _id(NextId()) {}

  static PixelData Own(std::vector<std::uint8_t> rgba) {
    auto owner = std::make_shared<const std::vector<std::uint8_t>>(std::move(rgba));
    return PixelData(owner, owner->data());
  }

  int Width() const { return _width; }
  int Height() const { return _height; }
  // The pixels, kept from now on: for code that reads them (hit tests, encoders, tests). Pixels
  // that cannot be made are transparent.
  const std::uint8_t* Pixels() const {
    if (_source) Keep(_source());
    return _pixels.get();
  }
  // Hands the pixels to `use` (an upload). Pixels made from the source for it are freed after.
  template <class Use>
  void UsePixels(Use&& use) const {
    if (_source) {
      if (PixelData made = _source()) {
        use(made.get());
        return;
      }
      Keep(nullptr);
    }
    use(_pixels.get());
  }
  // Unique for the life of the program; backends cache uploads under it.
  std::uint64_t Id() const { return _id; }
  // Moves each time the picture is replaced.
  std::uint64_t Revision() const { return _revision; }
  // New pixels, and a new size, under the same id: for a picture drawn again and again (a label
  // whose text changes), so that its buffer and its texture are reused.
  void Replace(int width, int height, PixelData rgba) {
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    _source = nullptr;
    ++_revision;
  }

 private:
  static std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
  }
  // Holds the pixels from now on, transparent when the source failed; the source is done with.
  void Keep(PixelData pixels) const {
    _pixels =
        pixels ? std::move(pixels) : Own(std::vector<std::uint8_t>(static_cast<std::size_t>(_width) * _height * 4));
    _source = nullptr;
  }

  int _width, _height;
  mutable PixelData _pixels;
  mutable PixelSource _source;
  std::uint64_t _id;
  std::uint64_t _revision = 0;
};

}  // namespace engine
