#pragma once
// The UI pass of a frame: every active canvas in sort order, drawn after the world.
namespace engine {

class World;
class RenderBackend;

void DrawCanvases(World& world, RenderBackend& backend);

}  // namespace engine
