/*
 * Edits the scene tree, derives world transforms from the parent chain and tells components when
 * they go live or stop. A node is owned by its sibling list, and moving it passes that ownership
 * through a local variable. Changes of parent, activity, enabling or attachment lead to Wake,
 * which compares the wanted state with the component's live flag and calls the hooks. Destruction
 * has two steps: Destroy marks the subtree and queues it on the world, and DestroyNow later runs
 * the last hooks.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

// --- hierarchy ---------------------------------------------------------------------------------

std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
  // The answer follows _parent, so SetParent must detach from the old list before it changes
  // _parent and asks again.
  return _parent ? _parent->_children : _world->Roots();
}

const std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() const {
  return _parent ? _parent->_children : _world->_roots;
}

// Moves ownership out before the erase, which would otherwise delete this object. The caller must
// keep the result; _parent is left unchanged.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& list = SiblingList();
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  list.erase(it);
  _world->StructureChanged();
  return self;
}

// Starts at the parent, so an object is not its own child, and a null ancestor gives false.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = _parent; o; o = o->_parent)
    if (o == ancestor) return true;
  return false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == _parent) return;
  // A cycle would make the subtree own itself, and walks up the parent chain would never end.
  if (parent == this || (parent && parent->IsChildOf(this))) {
    LogError("SetParent: " + _name + " cannot become a child of its own subtree");
    return;
  }
  // Read while the old parent is still in place, since these values come through it.
  Vec3 worldPos = Position();
  float worldRot = Rotation();
  Vec3 worldScale = LossyScale();
  auto self = Detach();
  _parent = parent;
  SiblingList().push_back(std::move(self));
  if (keepWorld) {
    // The setters convert through _parent, so they must run after it has changed.
    SetPosition(worldPos);
    SetRotation(worldRot);
    // World scale 6 under a parent scale of 2 gives local scale 3. Where the parent's scale is
    // near zero, the world scale is stored undivided.
    Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
    auto safeDiv = [](float a, float b) { return std::fabs(b) > kEpsilon ? a / b : a; };
    _localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
  // The new ancestors may differ in activity from the old ones.
  RefreshLiveness();
}

SceneObject* SceneObject::AddChild(std::string name) { return _world->CreateObject(std::move(name), this); }

int SceneObject::SiblingIndex() const {
  auto& list = SiblingList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

// The index counts places after removal: moving A to 2 in A, B, C leaves B, C, and the insert
// gives B, C, A. The clamp uses the shortened list, so SetAsLastSibling may pass the full size.
void SceneObject::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  auto self = Detach();
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

// Takes the first child of each matching name and does not backtrack: if the first "Panel" has no
// "Title", a second "Panel" is not tried. An empty path gives nullptr; inactive objects are found
// too.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty() && current) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (auto& c : current->_children)
      if (c->_name == part) {
        next = c.get();
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(current == this ? nullptr : current);
}

// Checks a child, then its whole subtree, before the next sibling, so a deep match can win over a
// later direct child.
SceneObject* SceneObject::FindDeep(std::string_view name) const {
  for (auto& c : _children) {
    if (c->_name == name) return c.get();
    if (auto* found = c->FindDeep(name)) return found;
  }
  return nullptr;
}

// --- activity ----------------------------------------------------------------------------------

bool SceneObject::IsActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->_parent)
    if (!o->_activeSelf || o->_destroyed) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  _world->StructureChanged();
  RefreshLiveness();
}

// Awake needs an active object and a waking world, but not an enabled component. _awoken is set
// before the call, so a nested Wake cannot repeat it.
void SceneObject::Wake(Component& c) {
  bool active = IsActiveInHierarchy();
  if (active && !c._awoken && _world->Waking() && !c._destroyed) {
    c._awoken = true;
    c.Awake();
  }
  // _enabled is read after Awake, so a component that disables itself there gets no OnEnable.
  bool shouldLive = active && c._awoken && c._enabled && !c._destroyed;
  if (shouldLive == c._live) return;
  // What is derived from the tree (the draw order, the main camera) asks whether a component is live.
  _world->StructureChanged();
  // Set before the hook, so a hook that leads back here does not get the same call twice.
  c._live = shouldLive;
  if (shouldLive)
    c.OnEnable();
  else
    c.OnDisable();
}

// An object's own components are handled before its children, the reverse of DestroyNow.
void SceneObject::RefreshLiveness() {
  // Index loops: hooks may add components or children while we walk.
  for (std::size_t i = 0; i < _components.size(); ++i) Wake(*_components[i]);
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshLiveness();
}

// --- transform ---------------------------------------------------------------------------------

Affine2 SceneObject::LocalMatrix() const {
  return Affine2::TRS(_localPosition.XY(), _localRotation, {_localScale.x, _localScale.y});
}

Affine2 SceneObject::LocalToWorldMatrix() const {
  return _parent ? _parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

// Parent rotation and scale affect x and y only; z simply adds up, so 1 above 0.5 gives 1.5.
Vec3 SceneObject::Position() const {
  if (!_parent) return _localPosition;
  Vec2 p = _parent->LocalToWorldMatrix().Apply(_localPosition.XY());
  return {p, _parent->Position().z + _localPosition.z};
}

void SceneObject::SetPosition(Vec3 world) {
  if (!_parent) {
    _localPosition = world;
    return;
  }
  Vec2 p = _parent->InverseTransformPoint(world.XY());
  _localPosition = {p, world.z - _parent->Position().z};
}

float SceneObject::Rotation() const { return _parent ? _parent->Rotation() + _localRotation : _localRotation; }

// Inverse of Rotation: 90 degrees in the world under a parent at 30 stores 60. Angles are not
// wrapped.
void SceneObject::SetRotation(float worldDegrees) {
  _localRotation = _parent ? worldDegrees - _parent->Rotation() : worldDegrees;
}

// Multiplies scales axis by axis and ignores rotation in the chain.
Vec3 SceneObject::LossyScale() const { return _parent ? Vec3::Scale(_parent->LossyScale(), _localScale) : _localScale; }

// --- components and life -------------------------------------------------------------------------

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Must precede Wake, whose hooks may reach the world through the object.
  c._object = this;
  _components.push_back(std::move(component));
  _world->StructureChanged();
  Wake(c);
}

void SceneObject::Destroy() {
  if (_destroyed) return;
  MarkDestroyed();
  _world->StructureChanged();
  _world->_pendingDestroy.push_back(this);
}

// Marking descendants as well makes a later Destroy on one of them return early, so it is not
// queued again.
void SceneObject::MarkDestroyed() {
  _destroyed = true;
  for (auto& c : _children) c->MarkDestroyed();
}

void SceneObject::DestroyNow() {
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->DestroyNow();
  // Index loop: OnDestroy may add components. Routines stop after it, so none it starts survive.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    if (c->_live) {
      c->_live = false;
      c->OnDisable();
    }
    // A component that never awoke gets no OnDestroy.
    if (c->_awoken) c->OnDestroy();
    _world->StopRoutinesOf(c);
    c->_destroyed = true;
  }
}

// --- Component members that need the object ----------------------------------------------------

World& Component::GetWorld() const { return _object->GetWorld(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Before attachment only the flag is kept; Attach calls Wake, which reads it.
  if (!_object) return;
  _object->_world->StructureChanged();
  _object->Wake(*this);
}

// _live can stay true between Destroy and the final hooks, hence the further checks.
bool Component::IsActiveAndEnabled() const { return _live && !_destroyed && _object && _object->IsActiveInHierarchy(); }

void Component::Destroy() {
  if (_destroyed || !_object) return;
  _destroyed = true;
  _object->_world->StructureChanged();
  // On an object already going, the component goes with it (its hooks still run then).
  if (_object->IsDestroyed()) return;
  _object->_world->_pendingComponentDestroy.push_back(this);
}

// Registered under this component, which lets DestroyNow stop it. The component must already be
// attached, as GetWorld goes through its object.
RoutineId Component::StartRoutine(Routine routine) { return GetWorld().StartRoutine(std::move(routine), this); }
void Component::StopRoutine(RoutineId id) { GetWorld().StopRoutine(id); }
void Component::StopAllRoutines() { GetWorld().StopRoutinesOf(this); }

}  // namespace engine
