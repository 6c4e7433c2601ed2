/*
 * Moves, scales and turns scene objects through small templates that keep no state of their own.
 * Each helper reaches its scene object through ObjectOf, directly or by way of another helper, and
 * the convenience forms funnel into a few writers for world position, local position, scale and
 * rotation. Forms that change one axis or add an amount read the current value, alter it and write
 * the whole value back, so the parts not named survive and consecutive calls build on each other.
 */
#pragma once
// Short-hands for an object's transform. Each works on a scene object or on any component (its
// object's transform); setters return what they were given, so calls chain:
//   TransformExt::SetScale(TransformExt::SetWorldPos(*sprite, {1, 2}), 0.5f);
// Rotations are the z angle of the world rotation, in degrees.
#include <concepts>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace Zelmo {

// The match on SceneObject is exact, so setters refuse a const scene object, while derived_from
// ignores const and a const component still passes.
template <class T>
concept TransformLike = std::same_as<T, engine::SceneObject> || std::derived_from<T, engine::Component>;

class TransformExt {
 public:
  static engine::SceneObject& ObjectOf(engine::SceneObject& o) { return o; }
  static const engine::SceneObject& ObjectOf(const engine::SceneObject& o) { return o; }
  // A const component still yields a mutable object, which is what lets the setters accept one.
  static engine::SceneObject& ObjectOf(const engine::Component& c) { return c.Object(); }

  // --- world position (2D setters keep z) ---
  template <TransformLike T>
  static T& SetWorldPos(T& t, engine::Vec2 p) {
    auto& o = ObjectOf(t);
    // The z read here goes straight back: (1, 2) on an object at (5, 6, 7) gives (1, 2, 7).
    o.SetPosition({p, o.Position().z});
    return t;
  }
  // (Vec3 overloads are templates so that a braced {x, y} always means the 2D form.)
  template <TransformLike T, std::same_as<engine::Vec3> V>
  static T& SetWorldPos(T& t, V p) {
    ObjectOf(t).SetPosition(p);
    return t;
  }
  template <TransformLike T>
  static T& SetWorldPos(T& t, float x, float y) {
    return SetWorldPos(t, engine::Vec2{x, y});
  }
  template <TransformLike T>
  static T& SetWorldPos(T& t, const engine::SceneObject& other) {
    // Position() is a Vec3, so this picks the Vec3 form and z is copied from other as well.
    return SetWorldPos(t, other.Position());
  }
  template <TransformLike T>
  static T& AddWorldPos(T& t, engine::Vec2 d) {
    return SetWorldPos(t, ObjectOf(t).Position() + engine::Vec3(d));
  }
  template <TransformLike T, std::same_as<engine::Vec3> V>
  static T& AddWorldPos(T& t, V d) {
    return SetWorldPos(t, ObjectOf(t).Position() + d);
  }
  template <TransformLike T>
  static engine::Vec3 WorldPos(const T& t) {
    return ObjectOf(t).Position();
  }
  template <TransformLike T>
  static float WorldX(const T& t) {
    return WorldPos(t).x;
  }
  template <TransformLike T>
  static float WorldY(const T& t) {
    return WorldPos(t).y;
  }
  template <TransformLike T>
  static T& SetWorldX(T& t, float x) {
    engine::Vec3 p = WorldPos(t);
    return SetWorldPos(t, engine::Vec3{x, p.y, p.z});
  }
  template <TransformLike T>
  static T& SetWorldY(T& t, float y) {
    engine::Vec3 p = WorldPos(t);
    return SetWorldPos(t, engine::Vec3{p.x, y, p.z});
  }
  template <TransformLike T>
  static T& AddWorldX(T& t, float x) {
    // Reads x for the sum, then SetWorldX reads the position again to keep y and z.
    return SetWorldX(t, WorldX(t) + x);
  }
  template <TransformLike T>
  static T& AddWorldY(T& t, float y) {
    return SetWorldY(t, WorldY(t) + y);
  }

  // --- local position ---
  template <TransformLike T>
  static engine::Vec3 LocalPos(const T& t) {
    return ObjectOf(t).LocalPosition();
  }
  template <TransformLike T, std::same_as<engine::Vec3> V>
  static T& SetLocalPos(T& t, V p) {
    ObjectOf(t).SetLocalPosition(p);
    return t;
  }
  template <TransformLike T>
  static T& SetLocalPos(T& t, engine::Vec2 p) {
    return SetLocalPos(t, engine::Vec3{p, LocalPos(t).z});
  }
  template <TransformLike T>
  static T& SetLocalPos(T& t, float x, float y) {
    return SetLocalPos(t, engine::Vec2{x, y});
  }
  template <TransformLike T>
  static float LocalX(const T& t) {
    return LocalPos(t).x;
  }
  template <TransformLike T>
  static float LocalY(const T& t) {
    return LocalPos(t).y;
  }
  template <TransformLike T>
  static T& SetLocalX(T& t, float x) {
    engine::Vec3 p = LocalPos(t);
    return SetLocalPos(t, engine::Vec3{x, p.y, p.z});
  }
  template <TransformLike T>
  static T& SetLocalY(T& t, float y) {
    engine::Vec3 p = LocalPos(t);
    return SetLocalPos(t, engine::Vec3{p.x, y, p.z});
  }

  // --- scale (x and y; z kept) ---
  template <TransformLike T>
  static engine::Vec3 Scale(const T& t) {
    return ObjectOf(t).LocalScale();
  }
  template <TransformLike T>
  static T& SetScale(T& t, engine::Vec2 s) {
    auto& o = ObjectOf(t);
    // Scale is read and written relative to the parent, unlike the world position and rotation
    // helpers.
    o.SetLocalScale({s, o.LocalScale().z});
    return t;
  }
  template <TransformLike T>
  static T& SetScale(T& t, float s) {
    return SetScale(t, engine::Vec2{s, s});
  }
  template <TransformLike T>
  static T& SetScaleX(T& t, float x) {
    return SetScale(t, engine::Vec2{x, Scale(t).y});
  }
  template <TransformLike T>
  static T& SetScaleY(T& t, float y) {
    return SetScale(t, engine::Vec2{Scale(t).x, y});
  }
  // Adds to x and y.
  template <TransformLike T>
  static T& AddScale(T& t, float d) {
    // The same amount goes onto both axes, so unequal scales change proportion: (1, 2) plus 0.5
    // becomes (1.5, 2.5).
    return SetScale(t, engine::Vec2{Scale(t).x + d, Scale(t).y + d});
  }
  template <TransformLike T>
  static T& FlipX(T& t) {
    // Negates the present value rather than setting a sign, so a second call undoes the first and
    // an object already mirrored turns back.
    return SetScaleX(t, -Scale(t).x);
  }
  template <TransformLike T>
  static T& FlipY(T& t) {
    return SetScaleY(t, -Scale(t).y);
  }

  // --- rotation (world z angle, degrees) ---
  template <TransformLike T>
  static float Rotation(const T& t) {
    return ObjectOf(t).Rotation();
  }
  template <TransformLike T>
  static T& SetRotation(T& t, float degrees) {
    ObjectOf(t).SetRotation(degrees);
    return t;
  }
  template <TransformLike T>
  static T& AddRotation(T& t, float degrees) {
    // Nothing is wrapped here: 350 plus 20 is handed on as 370.
    return SetRotation(t, Rotation(t) + degrees);
  }
};

}  // namespace Zelmo
