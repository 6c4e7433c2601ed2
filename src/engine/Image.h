#pragma once
// A UI picture: a sprite stretched over the object's rectangle, tinted by color. Without a sprite
// it draws a plain rectangle in its colour. Filled images show a part of the picture (a gauge):
// horizontally, vertically or as a radial sweep around the centre, cropped rather than squeezed.
#include <memory>

#include "engine/Graphic.h"

namespace engine {

class Sprite;
struct Mesh;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Values of fillOrigin per method.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  // Fits the picture inside the rectangle at its own aspect ratio, aligned by the pivot.
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1;  // 0..1
  bool fillClockwise = true;

  // Sizes the rectangle to the sprite's design size.
  void SetNativeSize();
  // The area drawn in local space (the rectangle, narrowed when preserving the aspect).
  Rect DrawnRect() const;
  // Appends this image's triangles to mesh.
  void BuildMesh(Mesh& mesh, const Affine2& toScreen, Color multiply) const;
  void Draw(DrawBatch& batch, const Affine2& toScreen, Color multiply) override;
};

}  // namespace engine
