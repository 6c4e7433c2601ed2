/*
 * Turns an image's settings into triangles: Draw picks the batch mesh for the sprite's bitmap,
 * then BuildMesh tints, fits the rectangle and adds a full quad, a radial sweep or a linear crop.
 * Fills work on the fitted rectangle, so a gauge spans the picture and not its margins.
 */
#include "engine/Image.h"

#include "engine/DrawBatch.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

float RadialStartAngle(int origin) {
  switch (static_cast<Origin360>(origin)) {
    case Origin360::Bottom:
      return 270;
    case Origin360::Right:
      return 0;
    case Origin360::Top:
      return 90;
    case Origin360::Left:
      return 180;
  }
  // An origin outside the enum's values starts at the bottom.
  return 270;
}

FillOrigin LinearOrigin(FillMethod method, int origin) {
  if (method == FillMethod::Horizontal) return origin == 1 ? FillOrigin::Right : FillOrigin::Left;
  return origin == 1 ? FillOrigin::Top : FillOrigin::Bottom;
}

}  // namespace

void Image::SetNativeSize() {
  auto* rt = Object().GetComponent<RectTransform>();
  if (!rt || !sprite) return;
  rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, sprite->PixelSize().x);
  rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, sprite->PixelSize().y);
}

Rect Image::DrawnRect() const {
  Rect r = GetRect();
  // These checks also keep the divisions below from dividing by zero.
  if (!preserveAspect || !sprite || sprite->PixelSize().x <= 0 || sprite->PixelSize().y <= 0 || r.h <= 0) return r;
  float spriteAspect = sprite->PixelSize().x / sprite->PixelSize().y;
  // The local origin sits at the pivot, so the rectangle's offset gives it back as a fraction.
  Vec2 pivot = r.w > 0 ? Vec2{-r.x / r.w, -r.y / r.h} : Vec2{0.5f, 0.5f};
  // A 200x100 sprite in a 100x100 rectangle centred on its pivot has aspect 2 > 1: h becomes 50
  // and y moves from -50 to -25.
  if (spriteAspect > r.w / r.h) {
    float h = r.w / spriteAspect;
    r.y += (r.h - h) * pivot.y;
    r.h = h;
  } else {
    float w = r.h * spriteAspect;
    r.x += (r.w - w) * pivot.x;
    r.w = w;
  }
  return r;
}

void Image::BuildMesh(Mesh& mesh, const Affine2& toScreen, Color multiply) const {
  Color c = color * multiply;
  if (c.a <= 0) return;
  Rect r = DrawnRect();
  UVRect uv = UVRect::Full();
  if (type == ImageType::Simple) {
    mesh.AddQuad(r, toScreen, uv, c);
  } else if (fillMethod == FillMethod::Radial360) {
    mesh.AddRadialFill(r, toScreen, uv, c, {360 * Clamp01(fillAmount), RadialStartAngle(fillOrigin), fillClockwise});
  } else {
    mesh.AddLinearFill(r, toScreen, uv, c, LinearOrigin(fillMethod, fillOrigin), fillAmount);
  }
}

void Image::Draw(DrawBatch& batch, const Affine2& toScreen, Color multiply) {
  BuildMesh(batch.MeshFor(sprite ? sprite->GetBitmap() : nullptr), toScreen, multiply);
}

}  // namespace engine
