#pragma once
// Short-hands for sprite renderers. Position, scale and rotation short-hands are those of
// TransformExt (inherited), applied to the renderer's object; the rest speak of the sprite's
// picture, colour and box. Setters return the renderer so calls chain.
#include <memory>
#include <vector>

#include "core/TransformExt.h"
#include "engine/SpriteRenderer.h"

namespace engine {
class Camera;
}

namespace Zelmo {

class SpriteRendererExtensions : public TransformExt {
 public:
  using SR = engine::SpriteRenderer;

  // The union of the renderers' boxes, starting from an empty box at the origin.
  static engine::Rect MaxBounds(const std::vector<SR*>& renderers);
  // Puts the renderer at the world point of a viewport point (z kept).
  static SR& AnchorToCamera(SR& sr, const engine::Camera& camera, engine::Vec2 viewportPoint);
  // The point just outside a screen edge: the edge's middle moved outwards by half the sprite's
  // size, so a sprite placed there sits wholly off screen.
  static engine::Vec3 MidLeftCameraPos(const SR& sr, const engine::Camera& camera);
  static engine::Vec3 TopCenterCameraPos(const SR& sr, const engine::Camera& camera);
  static engine::Vec3 BottomCenterCameraPos(const SR& sr, const engine::Camera& camera);
  static engine::Vec3 MidRightCameraPos(const SR& sr, const engine::Camera& camera);
  // The sign of the world x and y as -1, 0 or 1 (0 when approximately zero).
  static engine::Vec2Int SignedPos(const SR& sr);
  static bool IsVisibleFrom(const SR& sr, const engine::Camera& camera);
  static bool Intersects(const SR& a, const SR& b);
  static bool Contains(const SR& sr, engine::Vec2 point) { return sr.Bounds().Contains(point); }
  // Any renderer contains the point, skipping inactive ones when asked.
  static bool Contains(const std::vector<SR*>& renderers, engine::Vec2 point, bool shouldActive);

  static SR& SetSprite(SR& sr, std::shared_ptr<engine::Sprite> sprite) {
    sr.sprite = std::move(sprite);
    return sr;
  }
  static float Alpha(const SR& sr) { return sr.color.a; }
  static SR& SetAlpha(SR& sr, float a) {
    sr.color.a = a;
    return sr;
  }
  static SR& AddAlpha(SR& sr, float d) { return SetAlpha(sr, sr.color.a + d); }
  static engine::Color Color(const SR& sr) { return sr.color; }
  static SR& SetColor(SR& sr, engine::Color c) {
    sr.color = c;
    return sr;
  }
  static SR& SetParent(SR& sr, engine::SceneObject* parent, bool keepWorld = true) {
    sr.Object().SetParent(parent, keepWorld);
    return sr;
  }
  static SR& SetSortingOrder(SR& sr, int order) {
    sr.sortingOrder = order;
    return sr;
  }
  // The box's size in world units.
  static engine::Vec2 Size(const SR& sr) { return sr.Bounds().Size(); }
  static float Width(const SR& sr) { return Size(sr).x; }
  static float Height(const SR& sr) { return Size(sr).y; }
  // Turns the z rotation towards point, plus angleOffset degrees.
  static SR& LookAt(SR& sr, engine::Vec2 point, float angleOffset = 0);
  static bool IsWithinDistance(const SR& sr, engine::Vec2 point, float max) {
    return engine::Vec2::Distance(sr.Object().Position().XY(), point) < max;
  }
};

}  // namespace Zelmo
