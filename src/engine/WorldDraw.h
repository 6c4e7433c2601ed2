#pragma once
// Drawing a frame: the world pass through the main camera, then the UI pass.
#include "engine/Math.h"

namespace engine {

class World;
class RenderBackend;

// Screen points are in World::ScreenSize pixels; a backend whose output differs (a high-density
// display) gets them scaled to its own pixels by this.
Affine2 ScreenToOutput(const World& world, const RenderBackend& backend);
// Draws every active renderer through the main camera in draw order (nothing without a camera),
// batching consecutive geometry that shares a bitmap.
void DrawWorld(World& world, RenderBackend& backend);
// Begins a frame cleared to the main camera's background, draws the world, then the canvases.
// The caller reads pixels back or ends the frame.
void DrawFrame(World& world, RenderBackend& backend);

}  // namespace engine
