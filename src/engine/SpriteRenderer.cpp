/*
 * Works out where a sprite lies, in local and world space, and adds its quad or gauge shape to the
 * batch's mesh for its bitmap. Bounds, hit test and drawing all start from LocalBounds, so they
 * agree on flips and pivot.
 */
#include "engine/SpriteRenderer.h"

#include "engine/DrawBatch.h"
#include "engine/SceneObject.h"

namespace engine {

Rect TransformedBounds(Rect local, const Affine2& toWorld) {
  Vec2 corners[] = {local.Min(), {local.x + local.w, local.y}, local.Max(), {local.x, local.y + local.h}};
  Vec2 mn = toWorld.Apply(corners[0]), mx = mn;
  // Under rotation any corner can be the outermost, so all four are tried: a unit square turned by
  // 45 degrees gives a box about 1.41 wide.
  for (Vec2 c : corners) {
    Vec2 p = toWorld.Apply(c);
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  return Rect::FromMinMax(mn, mx);
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  Rect r = sprite->Bounds();
  // Mirrors around the pivot, not the centre: a span from -0.25 to 0.75 becomes -0.75 to 0.25.
  if (flipX) r.x = -(r.x + r.w);
  if (flipY) r.y = -(r.y + r.h);
  return r;
}

Rect SpriteRenderer::Bounds() const {
  if (!sprite) {
    Vec3 p = Object().Position();
    return {p.x, p.y, 0, 0};
  }
  return TransformedBounds(LocalBounds(), Object().LocalToWorldMatrix());
}

bool SpriteRenderer::ContainsPoint(Vec2 world) const {
  // A scale of zero has no inverse, so this is checked before the point is taken into local space.
  return sprite && Object().LocalToWorldMatrix().IsInvertible() &&
         LocalBounds().Contains(Object().InverseTransformPoint(world));
}

void SpriteRenderer::Draw(DrawBatch& batch, const Affine2& worldToScreen) const {
  if (!sprite || color.a <= 0) return;
  UVRect uv = UVRect::Full();
  if (flipX) uv = uv.FlippedX();
  if (flipY) uv = uv.FlippedY();
  Affine2 toScreen = worldToScreen * Object().LocalToWorldMatrix();
  Mesh& mesh = batch.MeshFor(sprite->GetBitmap());
  Rect local = LocalBounds();
  switch (material ? material->Kind() : MaterialKind::None) {
    case MaterialKind::None:
      mesh.AddQuad(local, toScreen, uv, color);
      break;
    case MaterialKind::Fill:
      mesh.AddLinearFill(local, toScreen, uv, color, FillOrigin::Left, material->GetFloat(Material::kFill, 1));
      break;
    case MaterialKind::Arc2:
      mesh.AddRadialFill(local, toScreen, uv, color, {material->GetFloat(Material::kArc, 360), 90, true});
      break;
  }
}

}  // namespace engine
