/*
 * Draws one frame through a backend: DrawFrame clears it, then runs the world pass and the
 * canvases over it.
 */
#include "engine/WorldDraw.h"

#include "engine/Camera.h"
#include "engine/DrawBatch.h"
#include "engine/DrawCache.h"
#include "engine/Renderer.h"
#include "engine/UIDraw.h"
#include "engine/World.h"

namespace engine {

Affine2 ScreenToOutput(const World& world, const RenderBackend& backend) {
  Vec2Int screen = world.ScreenSize(), output = backend.OutputSize();
  // Equal sizes need no scaling, and an empty one must not reach the divisions below. A 1280x720
  // screen on a 2560x1440 output scales by 2 both ways.
  if (screen.x <= 0 || screen.y <= 0 || output.x <= 0 || output.y <= 0 || screen == output) return {};
  return {static_cast<float>(output.x) / screen.x, 0, 0, static_cast<float>(output.y) / screen.y, 0, 0};
}

void DrawWorld(World& world, RenderBackend& backend) {
  Camera* camera = Camera::Main(world);
  if (!camera) return;
  Affine2 worldToScreen = ScreenToOutput(world, backend) * camera->WorldToScreenMatrix();
  DrawCache& cache = world.GetDrawCache();
  DrawBatch batch(backend, cache.batch);
  for (const DrawItem& item : cache.order.Items(world))
    if (item.renderer) item.renderer->Draw(batch, worldToScreen);
}

void DrawFrame(World& world, RenderBackend& backend) {
  Camera* camera = Camera::Main(world);
  // Without a camera the frame still begins, in black, and the canvases are still drawn.
  backend.BeginFrame(camera ? camera->backgroundColor : Color::Black());
  DrawWorld(world, backend);
  DrawCanvases(world, backend);
}

}  // namespace engine
