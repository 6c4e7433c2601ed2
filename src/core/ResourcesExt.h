#pragma once
// Loading resources packed with the app, by path without extension ("icecream/cone_1").
//
//   auto sprite = Zelmo::ResourcesExt::LoadResource<engine::Sprite>(world, "icecream/cone_1");
//   auto config = Zelmo::ResourcesExt::LoadJSON<GameConfig>(world, "config/game");
//
// Kinds: engine::Sprite, engine::AudioClip (shared handles), std::string (text, shared) and
// engine::Prefab (a template registered under the path). A missing resource comes back empty; the
// caller decides what to show instead.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Assert.h"
#include "engine/AudioClip.h"
#include "engine/Json.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/World.h"

namespace Zelmo {

template <class T>
struct ResourceKind;
template <>
struct ResourceKind<engine::Sprite> {
  using Handle = std::shared_ptr<engine::Sprite>;
  static Handle Load(engine::Resources& r, std::string_view path) { return r.LoadSprite(path); }
};
template <>
struct ResourceKind<engine::AudioClip> {
  using Handle = std::shared_ptr<engine::AudioClip>;
  static Handle Load(engine::Resources& r, std::string_view path) { return r.LoadAudioClip(path); }
};
template <>
struct ResourceKind<std::string> {
  using Handle = std::shared_ptr<const std::string>;
  static Handle Load(engine::Resources& r, std::string_view path) { return r.LoadText(path); }
};
template <>
struct ResourceKind<engine::Prefab> {
  using Handle = const engine::Prefab*;
  static Handle Load(engine::Resources& r, std::string_view path) { return r.LoadPrefab(path); }
};

template <class T>
using ResourceHandle = typename ResourceKind<T>::Handle;

class ResourcesExt {
 public:
  // The resource of kind T at path, or an empty handle. With assertIfNull a missing one fails the
  // check "Can't load Resources from path = <path>".
  template <class T>
  static ResourceHandle<T> LoadResource(engine::World& world, std::string_view path, bool assertIfNull = true) {
    ResourceHandle<T> resource = ResourceKind<T>::Load(world.GetResources(), path);
    if (assertIfNull) Assert::Null(resource, "Can't load Resources from path = " + std::string(path));
    return resource;
  }

  // The text resource at path read as a record (its field names are the keys). No record when the
  // text is missing (checked as "Can't load JSON from path = <path>" with assertIfNull) or is not
  // valid JSON (logged).
  template <class T>
  static std::optional<T> LoadJSON(engine::World& world, std::string_view path, bool assertIfNull = true) {
    auto text = world.GetResources().LoadText(path);
    if (assertIfNull) Assert::Null(text, "Can't load JSON from path = " + std::string(path));
    if (!text) return std::nullopt;
    return engine::FromJson<T>(*text, path);
  }

  // Drops the loaded art nothing holds any more, so that what a screen stopped showing (an old
  // customer's look, a drawing of an earlier order, an upgrade tab left) does not stay in memory;
  // what is needed again is loaded again. Sounds stay loaded.
  static void UnloadUnusedAssets(engine::World& world) { world.GetResources().ReleaseUnusedSprites(); }
};

}  // namespace Zelmo
