/*
 * Builds, runs and tears down the scene tree. Frame drives everything in a fixed order: clock,
 * audio, input, hooks, components, routines, destroys, then a requested scene load. Changes asked
 * for while that runs are mostly recorded and applied later: destroys wait in queues for
 * FlushDestroyed, scene loads in _pendingScene, and stopped routines and hooks are marked with id
 * 0 and erased after their loop. _buildDepth holds back waking until a prefab or scene is
 * completely built.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/AppEvents.h"
#include "engine/AudioOutput.h"
#include "engine/DrawCache.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"

namespace engine {

// The services read their folders from _options, not from the parameter, which has been moved
// from; _options is declared before them and so is ready.
World::World(WorldOptions options)
    : _options(std::move(options)),
      _input(std::make_unique<Input>()),
      _resources(std::make_unique<Resources>(*this, _options.assetDir)),
      _preferences(std::make_unique<Preferences>(_options.dataDir / "prefs.json")),
      _audio(std::make_unique<NullAudioOutput>()),
      _drawCache(std::make_unique<DrawCache>()),
      _appEvents(std::make_unique<AppEvents>()) {}

World::~World() {
  // Tear the scene down with its hooks, while the services still exist.
  for (auto& r : _roots) r->MarkDestroyed();
  // Starts only once every root is marked, so the hooks of one tree already find the others marked
  // as destroyed.
  for (auto& r : _roots) r->DestroyNow();
  _roots.clear();
  _routines.clear();
}

void World::SetAudio(std::unique_ptr<AudioOutput> audio) {
  // Null installs the silent output, so _audio can be dereferenced without a check.
  _audio = audio ? std::move(audio) : std::make_unique<NullAudioOutput>();
}

// --- objects -----------------------------------------------------------------------------------

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
  // The parent's child list, or _roots, owns the object; the returned pointer does not.
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* raw = owned.get();
  raw->_parent = parent;
  (parent ? parent->_children : _roots).push_back(std::move(owned));
  StructureChanged();
  return raw;
}

SceneObject* World::Instantiate(const Prefab& prefab, SceneObject* parent) {
  // A counter rather than a flag, because builders may instantiate further prefabs. A nested call
  // goes from 1 to 2 and back to 1 without waking; the outermost reaches 0 and wakes the whole
  // tree.
  ++_buildDepth;
  SceneObject* object = CreateObject(prefab.name, parent);
  if (prefab.build) {
    prefab.build(*object);
  } else {
    LogError("Instantiate: prefab '" + prefab.name + "' has no builder; an empty object was made");
  }
  --_buildDepth;
  if (Waking()) WakeTree(*object);
  return object;
}

void World::WakeTree(SceneObject& root) { root.RefreshLiveness(); }

SceneObject* World::FindObject(std::string_view name) const {
  SceneObject* found = nullptr;
  VisitAll(false, [&](const SceneObject& o) {
    if (o.Name() == name && !o.IsDestroyed()) found = const_cast<SceneObject*>(&o);
    return found == nullptr;
  });
  return found;
}

void World::RegisterPrefab(Prefab prefab) {
  // Copied before the move below empties prefab.name. A prefab registered under a known name
  // replaces the earlier one.
  std::string key = prefab.name;
  _prefabs[key] = std::move(prefab);
}

const Prefab* World::FindPrefab(const std::string& name) const {
  auto it = _prefabs.find(name);
  return it == _prefabs.end() ? nullptr : &it->second;
}

// --- scenes ------------------------------------------------------------------------------------

void World::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
  _scenes.push_back({Scene{std::move(name), buildIndex}, std::move(builder)});
}

// With duplicate names the first one registered is found.
const World::SceneEntry* World::FindScene(const std::string& name) const {
  for (auto& s : _scenes)
    if (s.scene.name == name) return &s;
  return nullptr;
}

bool World::HasScene(const std::string& name) const { return FindScene(name) != nullptr; }

std::optional<Scene> World::SceneAt(int buildIndex) const {
  for (auto& s : _scenes)
    if (s.scene.buildIndex == buildIndex) return s.scene;
  return std::nullopt;
}

std::vector<Scene> World::RegisteredScenes() const {
  std::vector<Scene> out;
  for (auto& s : _scenes) out.push_back(s.scene);
  return out;
}

bool World::LoadScene(const std::string& name) {
  if (!FindScene(name)) {
    LogError("LoadScene: no scene named '" + name + "'");
    return false;
  }
  // Only the name is noted; Frame does the load. A second request in the same frame replaces the
  // first.
  _pendingScene = name;
  return true;
}

bool World::LoadScene(int buildIndex) {
  auto scene = SceneAt(buildIndex);
  if (!scene) {
    LogError("LoadScene: no scene at build index " + std::to_string(buildIndex));
    return false;
  }
  return LoadScene(scene->name);
}

bool World::LoadSceneImmediate(const std::string& name) {
  const SceneEntry* entry = FindScene(name);
  if (!entry) {
    LogError("LoadScene: no scene named '" + name + "'");
    return false;
  }
  ApplySceneLoad(*entry);
  return true;
}

void World::ApplySceneLoad(const SceneEntry& entry) {
  for (auto& r : _roots)
    if (!r->DontDestroyOnLoad()) r->Destroy();
  FlushDestroyed();
  _activeScene = entry.scene;
  ++_sceneLoads;
  // Counted after the flush, when only the surviving roots are left, so the roots the builder adds
  // start at this index.
  std::size_t kept = _roots.size();
  ++_buildDepth;
  entry.builder(*this);
  --_buildDepth;
  // Wake the new roots only; hooks may add further roots, which wake on creation.
  std::size_t built = _roots.size();
  for (std::size_t i = kept; i < built && i < _roots.size(); ++i) WakeTree(*_roots[i]);
  // Handlers run from a copy, so they may add or remove handlers. One added here first hears of
  // the next load; one removed here is still called this time.
  auto handlers = _sceneLoaded;
  for (auto& [id, handler] : handlers) handler(_activeScene);
}

HookId World::AddSceneLoadedHandler(std::function<void(const Scene&)> handler) {
  // Handlers, frame hooks and routines share one counter, which starts at 1 and leaves 0 free as
  // the mark for removed entries.
  _sceneLoaded.emplace_back(_nextId, std::move(handler));
  return _nextId++;
}

void World::RemoveSceneLoadedHandler(HookId id) {
  std::erase_if(_sceneLoaded, [id](auto& h) { return h.first == id; });
}

// --- frames ------------------------------------------------------------------------------------

HookId World::AddFrameHook(std::function<void(float)> hook) {
  _frameHooks.push_back(std::make_unique<FrameHook>(FrameHook{_nextId, std::move(hook)}));
  return _nextId++;
}

void World::RemoveFrameHook(HookId id) {
  if (!_runningFrameHooks) {
    std::erase_if(_frameHooks, [id](auto& h) { return h->id == id; });
    return;
  }
  // Erasing now could free the hook that is running and shift the indexes of the loop, so the hook
  // is only marked.
  for (auto& h : _frameHooks)
    if (h->id == id) h->id = 0;
}

void World::RunFrameHooks(float dt) {
  // Hooks added meanwhile wait for the next frame; hooks removed meanwhile do not run.
  _runningFrameHooks = true;
  std::size_t count = _frameHooks.size();
  for (std::size_t i = 0; i < count; ++i) {
    FrameHook* hook = _frameHooks[i].get();
    if (hook->id != 0) hook->run(dt);
  }
  _runningFrameHooks = false;
  std::erase_if(_frameHooks, [](auto& h) { return h->id == 0; });
}

void World::Frame(float dt) {
  _time.Advance(dt);
  // Audio gets unscaled time, so timeScale does not slow it down.
  _audio->Update(_time.unscaledDeltaTime);
  _input->Dispatch(*this);
  RunFrameHooks(_time.deltaTime);
  UpdateComponents(_time.deltaTime);
  RunRoutines();
  FlushDestroyed();
  if (_pendingScene) {
    // The request is cleared before loading, so a LoadScene made by the builder or a handler is
    // kept for the next frame.
    std::string name = *std::exchange(_pendingScene, std::nullopt);
    if (const SceneEntry* entry = FindScene(name)) ApplySceneLoad(*entry);
  }
}

void World::UpdateComponents(float dt) {
  // The list is walked as it was when the frame began; taken out while walked, so it holds.
  std::vector<Component*> live = std::move(_updating);
  // Empties the list but keeps its memory, which goes back to _updating at the end.
  live.clear();
  VisitAll(false, [&](const SceneObject& o) {
    for (auto& c : o._components)
      if (c->_live && !c->_destroyed) live.push_back(c.get());
    return true;
  });
  // Three passes: every Start runs before any Update, and every Update before any LateUpdate. The
  // active test is repeated each time because an earlier hook may have turned the component off.
  // Components added meanwhile are not in the list and wait for the next frame.
  for (Component* c : live)
    if (!c->_started && c->IsActiveAndEnabled()) {
      c->_started = true;
      c->Start();
    }
  for (Component* c : live)
    if (c->_started && c->IsActiveAndEnabled()) c->Update(dt);
  for (Component* c : live)
    if (c->_started && c->IsActiveAndEnabled()) c->LateUpdate(dt);
  _updating = std::move(live);
}

// --- routines ----------------------------------------------------------------------------------

RoutineId World::StartRoutine(Routine routine, Component* owner) {
  RoutineId id = _nextId++;
  auto owned = std::make_unique<Routine>(std::move(routine));
  // A routine that finishes in Begin is never stored, though its id is still returned. It joins
  // the list only after Begin, which may itself start routines.
  if (!owned->Begin()) _routines.push_back({id, owner, std::move(owned)});
  return id;
}

void World::StopRoutine(RoutineId id) {
  for (auto& r : _routines)
    if (r.id == id) r.owner = nullptr, r.id = 0;
}

void World::StopRoutinesOf(const Component* owner) {
  // A null owner stops nothing; otherwise it would match every routine without an owner.
  for (auto& r : _routines)
    if (r.owner == owner && owner) r.owner = nullptr, r.id = 0;
}

void World::RunRoutines() {
  // Entries stopped while running are marked (id 0) and dropped afterwards, never freed mid-run.
  std::size_t count = _routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& e = _routines[i];
    if (e.id == 0) continue;
    // An inactive owner ends its routine for good rather than pausing it.
    if (e.owner && (e.owner->IsDestroyed() || !e.owner->Object().IsActiveInHierarchy())) {
      e.id = 0;
      continue;
    }
    Routine* routine = e.routine.get();
    // Tick may start routines and so move the entries, which would leave e dangling. The routine
    // itself is boxed and stays put, and the entry is looked up again by index.
    if (routine->Tick(_time.deltaTime, _time.unscaledDeltaTime)) _routines[i].id = 0;
  }
  std::erase_if(_routines, [](auto& e) { return e.id == 0; });
}

// --- deferred destroys -------------------------------------------------------------------------

void World::FlushDestroyed() {
  // Repeats because the hooks called below may queue more destroys; each batch is taken out first,
  // so new requests go into a fresh list.
  while (!_pendingDestroy.empty() || !_pendingComponentDestroy.empty()) {
    auto components = std::exchange(_pendingComponentDestroy, {});
    for (Component* c : components) {
      SceneObject& owner = c->Object();
      if (owner.IsDestroyed()) continue;  // goes with its object below
      // OnDisable comes before OnDestroy and only for a live component; one that never awoke gets
      // neither a wake nor an OnDestroy.
      if (c->_live) {
        c->_live = false;
        c->OnDisable();
      }
      if (c->_awoken) c->OnDestroy();
      StopRoutinesOf(c);
      std::erase_if(owner._components, [c](auto& p) { return p.get() == c; });
      StructureChanged();
    }
    auto objects = std::exchange(_pendingDestroy, {});
    // An object queued together with one of its ancestors goes with the ancestor.
    std::vector<SceneObject*> tops;
    for (SceneObject* o : objects) {
      // With A, its child B and A again in the queue, tops holds A once. Handling B separately
      // could touch it after A had taken it along.
      bool underQueued = std::any_of(objects.begin(), objects.end(),
                                     [o](SceneObject* other) { return other != o && o->IsChildOf(other); });
      if (!underQueued && std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
    }
    // All the trees run their teardown before any is detached, so their hooks can still reach each
    // other. Input forgets an object while it still exists.
    for (SceneObject* o : tops) o->DestroyNow();
    for (SceneObject* o : tops) {
      _input->Forget(*o);
      o->Detach();
    }
  }
}

}  // namespace engine
