#pragma once
// 2D shapes that make an object a target of world ray casts (taps). A collider sorts with its
// object: by the object's renderer when it has one, else as a Default-layer renderer at order 0.
// A size or radius of zero follows the object's sprite, as a collider dropped on a sprite would.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Collider2D : public Component {
 public:
  Vec2 offset;  // local units from the object's origin

  // Whether a world point lies inside the shape.
  virtual bool OverlapPoint(Vec2 world) const = 0;
  // The world-space box around the shape.
  virtual Rect Bounds() const = 0;
  // How far a world point lies outside the shape (0 on or inside it); negative when the shape
  // covers nothing (scaled to nothing, or of no size).
  virtual float Distance(Vec2 world) const = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size;  // local units; zero: the sprite's rectangle

  // The box in the object's local space.
  Rect LocalBox() const;
  bool OverlapPoint(Vec2 world) const override;
  Rect Bounds() const override;
  float Distance(Vec2 world) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0;  // local units, scaled by the larger of the object's scales; zero: half the sprite's larger side

  float LocalRadius() const;
  Vec2 WorldCentre() const;
  float WorldRadius() const;
  bool OverlapPoint(Vec2 world) const override;
  Rect Bounds() const override;
  float Distance(Vec2 world) const override;
};

}  // namespace engine
