#pragma once
// A node of the scene tree: a name, an active flag, a parent and ordered children, a 2D transform
// (local position with z for ordering ties, z rotation in degrees, scale) and the components it
// owns. Objects are created through World::CreateObject, World::Instantiate or AddChild; the world
// owns root objects and every object owns its children. Destroy is deferred to the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class World;

class SceneObject {
 public:
  SceneObject(World& world, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  World& GetWorld() const { return *_world; }

  // --- hierarchy -------------------------------------------------------------------------------
  SceneObject* Parent() const { return _parent; }
  // Moves this object under parent (nullptr: a root of the scene) as its last child. With
  // keepWorld the world position, rotation and scale stay as they were.
  void SetParent(SceneObject* parent, bool keepWorld = false);
  SceneObject* AddChild(std::string name);
  std::size_t ChildCount() const { return _children.size(); }
  SceneObject* Child(std::size_t index) const { return _children[index].get(); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Finds a descendant by a "/"-separated path of names ("Panel/Title"), or nullptr.
  SceneObject* Find(std::string_view path) const;
  // Depth-first search of the subtree below this object for a name.
  SceneObject* FindDeep(std::string_view name) const;
  bool IsChildOf(const SceneObject* ancestor) const;

  // --- activity --------------------------------------------------------------------------------
  bool ActiveSelf() const { return _activeSelf; }
  void SetActive(bool active);
  bool IsActiveInHierarchy() const;

  // --- transform -------------------------------------------------------------------------------
  Vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 p) { _localPosition = p; }
  float LocalRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees) { _localRotation = degrees; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vec3 s) { _localScale = s; }
  // World values through the parent chain.
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  Vec3 LossyScale() const;
  Affine2 LocalMatrix() const;
  Affine2 LocalToWorldMatrix() const;
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorldMatrix().Inverse().Apply(world); }

  // --- components ------------------------------------------------------------------------------
  // Adds a component; it wakes at once when the object is live (see Component).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    return FirstComponent<T>([](const T&) { return true; });
  }
  // The first live T for which pred holds, or nullptr; builds no list.
  template <class T, class Pred>
  T* FirstComponent(Pred&& pred) const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed() && pred(*t)) return t;
    return nullptr;
  }
  // Calls visit with each live T in order; builds no list. visit must not add or remove components.
  template <class T, class F>
  void ForEachComponent(F&& visit) const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) visit(*t);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&](T& t) { out.push_back(&t); });
    return out;
  }
  // This object first, then descendants depth-first; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const SceneObject& o) {
      if (!found) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachComponentInChildren<T>(includeInactive, [&](T& t) { out.push_back(&t); });
    return out;
  }
  // Calls visit with each live T of this object and its descendants, in the order above; builds
  // no list. visit must not add or remove components or objects.
  template <class T, class F>
  void ForEachComponentInChildren(bool includeInactive, F&& visit) const {
    VisitSubtree(includeInactive, [&](const SceneObject& o) {
      o.ForEachComponent<T>(visit);
      return true;
    });
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->_parent)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  std::size_t ComponentCount() const { return _components.size(); }
  Component* ComponentAt(std::size_t i) const { return _components[i].get(); }

  // --- life ------------------------------------------------------------------------------------
  // Destroys this object and its subtree at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return _destroyed; }
  // Kept (as a root) when a new scene is loaded.
  void SetDontDestroyOnLoad(bool keep = true) { _dontDestroyOnLoad = keep; }
  bool DontDestroyOnLoad() const { return _dontDestroyOnLoad; }

  // Visits this object and its descendants depth-first while visit returns true.
  template <class F>
  bool VisitSubtree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !_activeSelf) return true;
    if (!visit(*this)) return false;
    for (auto& child : _children)
      if (!child->VisitSubtree(includeInactive, visit)) return false;
    return true;
  }

 private:
  friend class World;
  friend class Component;
  void Attach(std::unique_ptr<Component> component);
  void Wake(Component& c);
  // Delivers OnEnable/OnDisable and Awake to this subtree after a change of liveness.
  void RefreshLiveness();
  void MarkDestroyed();
  void DestroyNow();  // OnDisable/OnDestroy of the subtree, children first
  std::unique_ptr<SceneObject> Detach();
  std::vector<std::unique_ptr<SceneObject>>& SiblingList();
  const std::vector<std::unique_ptr<SceneObject>>& SiblingList() const;

  World* _world;
  std::string _name;
  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec3 _localPosition{};
  float _localRotation = 0;
  Vec3 _localScale{1, 1, 1};
  bool _activeSelf = true;
  bool _destroyed = false;
  bool _dontDestroyOnLoad = false;
};

}  // namespace engine
