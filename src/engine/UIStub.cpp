// Placeholder until the UI exists; delete when RaycastUI and DrawCanvases are implemented.
#include "engine/Raycast.h"
#include "engine/UIDraw.h"
namespace engine {
SceneObject* RaycastUI(World&, Vec2) { return nullptr; }
void DrawCanvases(World&, RenderBackend&) {}
}  // namespace engine
