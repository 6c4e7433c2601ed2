#pragma once
// Draws a sprite at its object's transform: tinted by color (alpha included), mirrored by
// flipX/flipY, sorted by sortingLayer and sortingOrder. With a material of kind Fill or Arc2 it
// draws the gauge forms of the sprite (see Material.h). Without a sprite it draws nothing.
#include <memory>

#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  // Shared so that a component holding the same material changes what is drawn; nullptr draws
  // the plain sprite.
  std::shared_ptr<Material> material;

  // The sprite's rectangle in the object's local space (world units, flips applied).
  Rect LocalBounds() const;
  // World-space box around the transformed sprite; known without a window.
  Rect Bounds() const override;
  // Whether a world point lies on the sprite's rectangle (rotation respected).
  bool ContainsPoint(Vec2 world) const;
  void Draw(DrawBatch& batch, const Affine2& worldToScreen) const override;
};

// The box around the four corners of a local rectangle under a transform.
Rect TransformedBounds(Rect local, const Affine2& toWorld);

}  // namespace engine
