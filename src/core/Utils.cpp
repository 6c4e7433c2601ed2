/*
 * Relates a reference aspect ratio to the screen's.
 */
#include "core/Utils.h"

#include "engine/World.h"

namespace Zelmo {

float Utils::AspectRatioScaler(const engine::World& world, engine::Vec2 referenceResolution) {
  engine::Vec2Int screen = world.ScreenSize();
  // A size that cannot give a ratio yields the neutral factor 1.
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.y == 0) return 1.0f;
  float reference = referenceResolution.x / referenceResolution.y;
  float actual = static_cast<float>(screen.x) / static_cast<float>(screen.y);
  // 1920x1080 on a 1080x1080 screen gives about 1.78.
  return reference / actual;
}

}  // namespace Zelmo
