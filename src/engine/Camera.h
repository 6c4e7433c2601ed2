#pragma once
// An orthographic world camera looking down -z at its object's x and y. The view is
// 2 x orthographicSize world units high and as wide as the viewport's aspect asks. Screen points
// are pixels with the origin at the bottom-left of the screen (World::ScreenSize); viewport points
// are 0..1 across the camera's viewport rectangle. z of a screen point is the distance in front
// of the camera, as the usual convention has it.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class World;

class Camera : public Component {
 public:
  float orthographicSize = 5;                    // half the view height, world units
  Color backgroundColor = Color::Hex(0x8FD3F4);  // the colour a frame is cleared to
  Rect rect{0, 0, 1, 1};                         // viewport, normalised over the screen

  // The first active and enabled camera in hierarchy order, or nullptr.
  static Camera* Main(World& world);

  // The viewport in screen pixels.
  Rect PixelRect() const;
  // Viewport width / height.
  float Aspect() const;
  // The world box the camera sees.
  Rect ViewBounds() const;
  // Maps world x,y to screen pixels (what the renderer draws with).
  Affine2 WorldToScreenMatrix() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;

 private:
  Vec3 Eye() const;
};

}  // namespace engine
