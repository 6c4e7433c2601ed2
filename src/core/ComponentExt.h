#pragma once
// Short-hands for components and scene objects. Copies are made from templates (prefabs): this
// engine copies templates, not live objects.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Zelmo {

class ComponentExt {
 public:
  // Destroys c (at the end of the frame) and adds a T to its object.
  template <class T>
  static T* ReplaceWith(engine::Component& c) {
    engine::SceneObject& o = c.Object();
    c.Destroy();
    return o.AddComponent<T>();
  }
  // Both present and on the same scene object.
  static bool Same(const engine::Component* a, const engine::Component* b) {
    return a && b && &a->Object() == &b->Object();
  }
  template <class C>
  static C& SetVisible(C& c, bool visible) {
    c.Object().SetActive(visible);
    return c;
  }
  static bool IsVisible(const engine::Component& c) { return c.Object().ActiveSelf(); }
  // The T components below c's object, not counting those on the object itself.
  template <class T>
  static std::vector<T*> GetComponentsWithoutSelf(const engine::Component& c, bool includeInactive = false) {
    std::vector<T*> found;
    engine::SceneObject& self = c.Object();
    for (T* t : self.GetComponentsInChildren<T>(includeInactive))
      if (&t->Object() != &self) found.push_back(t);
    return found;
  }
  // A copy of the template under parent, named name when one is given; its T component.
  template <class T>
  static T* Clone(engine::World& world, const engine::Prefab& prefab, engine::SceneObject* parent,
                  const std::string& name = {}) {
    engine::SceneObject* copy = world.Instantiate(prefab, parent);
    if (!name.empty()) copy->SetName(name);
    return copy->GetComponent<T>();
  }
  static engine::Vec3 WorldPos(const engine::Component& c) { return c.Object().Position(); }
  static engine::Vec3 LocalPos(const engine::Component& c) { return c.Object().LocalPosition(); }
  // count more copies of the template under the parent of the list's first item, appended to the
  // list; onClone(copy, index in the list) for each.
  template <class T, class F>
  static void CloneToParent(std::vector<T*>& list, const engine::Prefab& prefab, int count, F&& onClone) {
    if (list.empty() || !list.front()) return;
    engine::SceneObject* parent = list.front()->Object().Parent();
    for (int i = 0; i < count; ++i) {
      T* copy = Clone<T>(list.front()->GetWorld(), prefab, parent);
      if (!copy) continue;
      list.push_back(copy);
      onClone(copy, static_cast<int>(list.size()) - 1);
    }
  }
  // A new object named name under parent carrying a T.
  template <class T>
  static T* CreateComponent(engine::World& world, const std::string& name, engine::SceneObject* parent = nullptr) {
    return world.CreateObject(name, parent)->AddComponent<T>();
  }
  // A copy of the template registered under path; nullptr (logged) when there is none.
  template <class T>
  static T* CreateFromResource(engine::World& world, const std::string& path, engine::SceneObject* parent = nullptr,
                               const std::string& name = {}) {
    const engine::Prefab* prefab = world.GetResources().LoadPrefab(path);
    return prefab ? Clone<T>(world, *prefab, parent, name) : nullptr;
  }
  // Walks up from object's parent while callback(parent) returns true.
  template <class F>
  static void IterateParent(const engine::SceneObject& object, F&& callback) {
    for (engine::SceneObject* p = object.Parent(); p; p = p->Parent())
      if (!callback(*p)) return;
  }
  // Adds a T to every direct child of object.
  template <class T>
  static std::vector<T*> AddComponentsInChildren(engine::SceneObject& object) {
    std::vector<T*> added;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) added.push_back(object.Child(i)->AddComponent<T>());
    return added;
  }
  // The item whose world position is nearest to pos in x and y (the earlier on ties); nullptr
  // when the list is empty.
  template <class T>
  static T* GetNearestDistance(const std::vector<T*>& list, engine::Vec2 pos) {
    T* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (T* item : list) {
      if (!item) continue;
      float d = engine::Vec2::Distance(item->Object().Position().XY(), pos);
      if (d < best) {
        best = d;
        nearest = item;
      }
    }
    return nearest;
  }
  // The items nearer to pos than max, in order.
  template <class T>
  static std::vector<T*> FindAllWithinDistance(const std::vector<T*>& list, engine::Vec2 pos, float max) {
    std::vector<T*> found;
    for (T* item : list)
      if (item && engine::Vec2::Distance(item->Object().Position().XY(), pos) < max) found.push_back(item);
    return found;
  }
};

class SceneObjectExt {
 public:
  // callback(object) only when object is active in the hierarchy.
  template <class F>
  static void ExecOnActive(engine::SceneObject& object, F&& callback) {
    if (object.IsActiveInHierarchy()) callback(object);
  }
  static bool Same(const engine::SceneObject* a, const engine::SceneObject* b) { return a && b && a == b; }
  template <class T>
  static bool HasComponent(const engine::SceneObject& object) {
    return object.GetComponent<T>() != nullptr;
  }
  // Destroys every child, the last first.
  static void DestroyChildren(engine::SceneObject& object) {
    for (std::size_t i = object.ChildCount(); i-- > 0;) object.Child(i)->Destroy();
  }
  // callback(child, index) for each direct child.
  template <class F>
  static void IterateChildren(engine::SceneObject& object, F&& callback) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) callback(*object.Child(i), static_cast<int>(i));
  }
  // callback(object), then depth first into each child for which callback returned true.
  template <class F>
  static void IterateSelfAndChildren(engine::SceneObject& object, F&& callback) {
    if (!callback(object)) return;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) IterateSelfAndChildren(*object.Child(i), callback);
  }
  static engine::SceneObject* Clone(engine::World& world, const engine::Prefab& prefab,
                                    engine::SceneObject* parent = nullptr) {
    return world.Instantiate(prefab, parent);
  }
  static engine::SceneObject* CreateSceneObject(engine::World& world, const std::string& name,
                                                engine::SceneObject* parent = nullptr) {
    return world.CreateObject(name, parent);
  }
  // Destroys the object's first T, if any.
  template <class T>
  static void DestroyComponent(engine::SceneObject& object) {
    if (T* t = object.GetComponent<T>()) t->Destroy();
  }
  // each(t) for every T in the subtree.
  template <class T, class F>
  static void GetComponentsInChildrenWithCallback(const engine::SceneObject& object, bool includeInactive, F&& each) {
    for (T* t : object.GetComponentsInChildren<T>(includeInactive)) each(t);
  }
};

}  // namespace Zelmo
