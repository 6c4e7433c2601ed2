/*
 * Shifts a box by an offset and compares its edges with the camera's orthographic rectangle, each
 * axis on its own.
 */
#include "core/KuvBoundsChecker.h"

#include "core/CameraExtensions.h"

namespace Kuv {

KuvBoundsChecker::Status KuvBoundsChecker::CheckBounds(engine::Rect bounds, engine::Vec2 offset,
                                                       const engine::Camera& camera) {
  engine::Rect view = Zelmo::CameraExtensions::OrthoBounds(camera);
  Status status;
  // Strict, so touching the edge counts as inside; a box past both sides reports 1.
  if (view.Max().x < bounds.Max().x + offset.x)
    status.OutOfScreenX = 1;
  else if (view.Min().x > bounds.Min().x + offset.x)
    status.OutOfScreenX = -1;
  if (view.Max().y < bounds.Max().y + offset.y)
    status.OutOfScreenY = 1;
  else if (view.Min().y > bounds.Min().y + offset.y)
    status.OutOfScreenY = -1;
  return status;
}

}  // namespace Kuv
