/*
 * Turns extensionless resource paths into files under the asset folder and keeps what was loaded
 * in maps keyed by that path. Lookups go through Resolve, which tries the extensions in the
 * caller's order, and failures go to ReportMissing. The caches share ownership with callers, so
 * the release methods read the reference count to tell whether an entry is still in use elsewhere.
 */
#include "engine/Resources.h"

#include <algorithm>

#include "engine/FileIO.h"
#include "engine/Log.h"
#include "engine/PageAssets.h"
#include "engine/World.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The path made plain, unless it is absolute or climbs out of the asset folder.
std::optional<fs::path> RelativeInsideAssets(std::string_view path) {
  // Normalising gathers any climb at the front, so testing the first part is enough: "a/../b"
  // becomes "b" and passes, "a/../../b" becomes "../b" and is refused.
  fs::path relative = fs::path(path).lexically_normal();
  if (relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) return std::nullopt;
  return relative;
}

}  // namespace

Resources::Resources(World& world, fs::path assetDir) : _world(world), _assetDir(std::move(assetDir)) {}

Resources::~Resources() = default;

std::optional<fs::path> Resources::Resolve(std::string_view path,
                                           std::initializer_list<std::string_view> extensions) const {
  auto relative = RelativeInsideAssets(path);
  if (!relative) return std::nullopt;
  std::error_code ec;
  for (std::string_view ext : extensions) {
    fs::path candidate = _assetDir / *relative;
    // The extension is appended, not replaced, so a dot in the name survives: "v1.2" is tried as
    // "v1.2.json".
    candidate += ".";
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  AwaitedFromPage(_assetDir / *relative);  // in a browser, the file may be on its way
  return std::nullopt;
}

void Resources::ReportMissing(std::string_view kind, std::string_view path) {
  // The key joins kind and path, so one path can be reported once as text and once as a prefab.
  auto [it, inserted] = _reported.try_emplace(std::string(kind) + ":" + std::string(path), true);
  if (inserted) LogError("missing " + std::string(kind) + " resource '" + std::string(path) + "'");
}

std::shared_ptr<const std::string> Resources::LoadText(std::string_view path) {
  if (auto it = _texts.find(path); it != _texts.end()) return it->second;
  std::shared_ptr<const std::string> text;
  if (auto file = Resolve(path, {"json", "txt"}))
    if (auto content = ReadFile(*file)) text = std::make_shared<const std::string>(std::move(*content));
  if (!text) ReportMissing("text", path);
  // A miss is stored too, as a null pointer, so asking again does not go back to the disk.
  _texts.emplace(std::string(path), text);
  return text;
}

const Prefab* Resources::LoadPrefab(std::string_view path) {
  const Prefab* prefab = _world.FindPrefab(std::string(path));
  if (!prefab) ReportMissing("prefab", path);
  return prefab;
}

std::vector<std::string> Resources::List(std::string_view folder,
                                         std::initializer_list<std::string_view> extensions) const {
  std::vector<std::string> names;
  auto relative = RelativeInsideAssets(folder);
  if (!relative) return names;
  std::error_code ec;
  fs::path dir = _assetDir / *relative;
  for (auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file()) continue;
    std::string ext = entry.path().extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end())
      names.push_back(entry.path().stem().string());
  }
  // unique removes only neighbours, so the sort must come first. Duplicates arise when
  // "cone_1.svg" and "cone_1.png" both match and give the name "cone_1".
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

namespace {
void DropUnused(auto& cache) {
  // A count of 1 is the cache's own reference. A null entry counts 0 and goes too, so a missing
  // text is looked up again after ClearCache.
  std::erase_if(cache, [](auto& kv) { return kv.second.use_count() <= 1; });
}
}  // namespace

void Resources::ClearCache() {
  DropUnused(_texts);
  std::erase_if(_sprites, [](auto& kv) { return kv.second.sprite.use_count() <= 1; });
  DropUnused(_clips);
}

void Resources::ReleaseUnusedSprites() {
  std::erase_if(_sprites, [](auto& kv) { return !kv.second.asked && kv.second.sprite.use_count() <= 1; });
  // Clearing the marks after the erase gives each sprite a full interval: one loaded before this
  // call survives it, and goes at the next if nobody asked for it or holds it by then.
  for (auto& [path, cached] : _sprites) cached.asked = false;
}

}  // namespace engine
