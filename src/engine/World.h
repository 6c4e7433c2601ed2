#pragma once
// The world owns the scene tree and runs frames. One frame (Frame) reads, in this order:
//   time (and the audio output's voices) → input dispatch → frame hooks (the framework's systems) →
//   component Start/Update → LateUpdate → routines → deferred destroys → deferred scene load.
// Drawing is separate (a Renderer reads the tree after Frame). Everything runs on the main thread.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

class Input;
struct DrawCache;
class Resources;
class Preferences;
class AudioOutput;
class AppEvents;

struct WorldOptions {
  std::filesystem::path assetDir;  // resources packed with the app
  std::filesystem::path dataDir;   // the persistent data folder
  Vec2Int screenSize{1280, 720};
  // Screen pixels per inch, when the display tells (0: unknown, kDefaultDpi is assumed).
  float dpi = 0;
};

// A phone-like density, for displays that do not report theirs.
inline constexpr float kDefaultDpi = 160;

using HookId = std::uint64_t;

class World {
 public:
  explicit World(WorldOptions options);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // --- objects ---------------------------------------------------------------------------------
  // A new empty object under parent (nullptr: a scene root).
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  // A fresh copy of the prefab under parent; its components wake after the whole tree is built.
  SceneObject* Instantiate(const Prefab& prefab, SceneObject* parent = nullptr);
  std::size_t RootCount() const { return _roots.size(); }
  SceneObject* Root(std::size_t i) const { return _roots[i].get(); }
  // First object with this name, depth-first over active objects of all roots.
  SceneObject* FindObject(std::string_view name) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (auto& r : _roots)
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& r : _roots)
      for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
  }
  // Visits all objects depth-first in sibling order (the drawing and ray-cast order).
  template <class F>
  void VisitAll(bool includeInactive, F&& visit) const {
    for (auto& r : _roots)
      if (!r->VisitSubtree(includeInactive, visit)) return;
  }

  // --- prefabs by name (resources loaded as objects) ------------------------------------------
  void RegisterPrefab(Prefab prefab);
  const Prefab* FindPrefab(const std::string& name) const;

  // --- scenes ----------------------------------------------------------------------------------
  void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  // Asks for a scene load at the end of the frame; the old scene's objects (except those kept on
  // load) are destroyed first. Returns false for an unknown scene.
  bool LoadScene(const std::string& name);
  bool LoadScene(int buildIndex);
  // Loads now, outside any frame (the first scene at start-up).
  bool LoadSceneImmediate(const std::string& name);
  const Scene& ActiveScene() const { return _activeScene; }
  std::optional<Scene> SceneAt(int buildIndex) const;
  int SceneCount() const { return static_cast<int>(_scenes.size()); }
  // Every registered scene, in registration order.
  std::vector<Scene> RegisteredScenes() const;
  // Scene loads so far: what a caller keeps of a scene's objects is valid while it stays the same.
  std::uint64_t SceneLoads() const { return _sceneLoads; }
  // Called after each load, with the loaded scene.
  HookId AddSceneLoadedHandler(std::function<void(const Scene&)> handler);
  void RemoveSceneLoadedHandler(HookId id);

  // --- frames ----------------------------------------------------------------------------------
  // Runs one frame of dt seconds (before scaling).
  void Frame(float dt);
  // Called every frame with the scaled dt after input and before components update.
  HookId AddFrameHook(std::function<void(float)> hook);
  void RemoveFrameHook(HookId id);
  Time& GetTime() { return _time; }
  const Time& GetTime() const { return _time; }

  // Routines not owned by a component run until they finish.
  RoutineId StartRoutine(Routine routine, Component* owner = nullptr);
  void StopRoutine(RoutineId id);
  void StopRoutinesOf(const Component* owner);

  // --- services --------------------------------------------------------------------------------
  Input& GetInput() { return *_input; }
  Resources& GetResources() { return *_resources; }
  Preferences& GetPreferences() { return *_preferences; }
  // Audio output; a silent recording backend unless the app installs a device.
  AudioOutput& GetAudio() { return *_audio; }
  void SetAudio(std::unique_ptr<AudioOutput> audio);
  // Back requests, focus and quitting, as the platform reports them (see AppEvents.h).
  AppEvents& GetAppEvents() { return *_appEvents; }
  // What drawing keeps from frame to frame (the world's draw order, reused buffers).
  DrawCache& GetDrawCache() { return *_drawCache; }
  // Changes whenever objects come or go, move in the hierarchy, or an object or component turns on
  // or off; what is derived from the tree (the draw order) is rebuilt when it differs.
  std::uint64_t StructureVersion() const { return _structureVersion; }
  const std::filesystem::path& PersistentDataPath() const { return _options.dataDir; }
  Vec2Int ScreenSize() const { return _options.screenSize; }
  void SetScreenSize(Vec2Int size) { _options.screenSize = size; }
  void SetDpi(float dpi) { _options.dpi = dpi; }
  // Screen pixels in one millimetre of the display.
  float PixelsPerMillimetre() const { return (_options.dpi > 0 ? _options.dpi : kDefaultDpi) / 25.4f; }

 private:
  friend class SceneObject;
  friend class Component;
  struct RoutineEntry {
    RoutineId id;
    Component* owner;
    std::unique_ptr<Routine> routine;
  };
  struct SceneEntry {
    Scene scene;
    SceneBuilder builder;
  };
  // Boxed so that a hook stays put while it runs, whatever hooks it adds.
  struct FrameHook {
    HookId id;  // 0: removed while the hooks ran, dropped after them
    std::function<void(float)> run;
  };
  bool Waking() const { return _buildDepth == 0; }
  void WakeTree(SceneObject& root);
  void StructureChanged() { ++_structureVersion; }
  void RunFrameHooks(float dt);
  void UpdateComponents(float dt);
  void RunRoutines();
  void FlushDestroyed();
  void ApplySceneLoad(const SceneEntry& entry);
  const SceneEntry* FindScene(const std::string& name) const;
  std::vector<std::unique_ptr<SceneObject>>& Roots() { return _roots; }

  WorldOptions _options;
  Time _time;
  std::vector<std::unique_ptr<SceneObject>> _roots;
  std::vector<SceneObject*> _pendingDestroy;
  std::vector<Component*> _pendingComponentDestroy;
  std::map<std::string, Prefab> _prefabs;
  std::vector<SceneEntry> _scenes;
  Scene _activeScene;
  std::uint64_t _sceneLoads = 0;
  std::optional<std::string> _pendingScene;
  std::vector<std::pair<HookId, std::function<void(const Scene&)>>> _sceneLoaded;
  std::vector<std::unique_ptr<FrameHook>> _frameHooks;
  bool _runningFrameHooks = false;
  std::vector<Component*> _updating;  // this frame's live components, kept for its capacity
  std::uint64_t _structureVersion = 0;
  std::vector<RoutineEntry> _routines;
  HookId _nextId = 1;
  int _buildDepth = 0;
  std::unique_ptr<Input> _input;
  std::unique_ptr<Resources> _resources;
  std::unique_ptr<Preferences> _preferences;
  std::unique_ptr<AudioOutput> _audio;
  std::unique_ptr<DrawCache> _drawCache;
  std::unique_ptr<AppEvents> _appEvents;
};

}  // namespace engine
