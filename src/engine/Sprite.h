#pragma once
// A picture to draw: a bitmap plus its size in design pixels, its pivot and its pixels per world
// unit (100). The bitmap may be rasterised finer or coarser than the design size (an SVG at the
// screen's scale), and a loaded sprite's pixels are decoded only when first drawn; drawing and
// bounds always use the design size, so gameplay sees the same numbers in a window, headless and
// in tests, without a pixel decoded.
#include <memory>
#include <string>

#include "engine/Bitmap.h"
#include "engine/Math.h"

namespace engine {

class Sprite {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;

  // pivot is normalised: (0,0) bottom-left, (0.5,0.5) centre, (1,1) top-right.
  Sprite(std::string name, std::shared_ptr<const Bitmap> bitmap, Vec2 designSize, Vec2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = kPixelsPerUnit)
      : _name(std::move(name)), _bitmap(std::move(bitmap)), _size(designSize), _pivot(pivot), _ppu(pixelsPerUnit) {}

  const std::string& Name() const { return _name; }
  const Bitmap* GetBitmap() const { return _bitmap.get(); }
  const std::shared_ptr<const Bitmap>& SharedBitmap() const { return _bitmap; }
  // Size in design pixels.
  Vec2 PixelSize() const { return _size; }
  Vec2 Pivot() const { return _pivot; }
  float PixelsPerUnit() const { return _ppu; }
  // Size in world units.
  Vec2 UnitSize() const { return {_size.x / _ppu, _size.y / _ppu}; }
  // Local bounds in world units around the pivot (the object's origin).
  Rect Bounds() const {
    Vec2 s = UnitSize();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
  }

 private:
  std::string _name;
  std::shared_ptr<const Bitmap> _bitmap;
  Vec2 _size;
  Vec2 _pivot;
  float _ppu;
};

}  // namespace engine
