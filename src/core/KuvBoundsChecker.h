#pragma once
// Whether an object's box lies beyond the camera's view, per axis.
#include "engine/Math.h"

namespace engine {
class Camera;
}

namespace Kuv {

class KuvBoundsChecker {
 public:
  struct Status {
    int OutOfScreenX = 0;  // 1 beyond the right, -1 beyond the left, 0 inside
    int OutOfScreenY = 0;  // 1 beyond the top, -1 beyond the bottom, 0 inside
    bool IsOutOfScreenX() const { return OutOfScreenX != 0; }
    bool IsOutOfScreenY() const { return OutOfScreenY != 0; }
  };

  // Compares the box shifted by offset with the camera's orthographic view; the right (top) side
  // is tested before the left (bottom).
  static Status CheckBounds(engine::Rect bounds, engine::Vec2 offset, const engine::Camera& camera);
};

}  // namespace Kuv
