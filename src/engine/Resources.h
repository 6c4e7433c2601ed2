#pragma once
// Resources packed with the app, loaded by path without extension ("icecream/cone_1") from the
// asset folder, decoded once and cached. A missing resource is logged once and comes back as
// nullptr; callers fall back to something safe (an empty sprite, silence).
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
class Sprite;
class AudioClip;
struct Prefab;

class Resources {
 public:
  Resources(World& world, std::filesystem::path assetDir);
  ~Resources();

  const std::filesystem::path& AssetDir() const { return _assetDir; }
  // The file "<assetDir>/<path>.<ext>" for the first extension that exists, if any. Paths that
  // climb out of the asset folder are refused.
  std::optional<std::filesystem::path> Resolve(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) const;
  // Text resources (.json, .txt).
  std::shared_ptr<const std::string> LoadText(std::string_view path);
  // Sprites (.svg, .png), decoded without a window.
  std::shared_ptr<Sprite> LoadSprite(std::string_view path);
  // Sound clips (.wav, .ogg).
  std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
  // Templates registered with World::RegisterPrefab under a resource path.
  const Prefab* LoadPrefab(std::string_view path);
  // Names (without extension, sorted) of the files directly in a folder with one of the extensions.
  std::vector<std::string> List(std::string_view folder, std::initializer_list<std::string_view> extensions) const;
  // Drops cached resources that nobody else holds.
  void ClearCache();
  // Drops the sprites nobody else holds (what a screen no longer shows) and nobody asked for since
  // the previous call: art that comes and goes every few seconds (a machine's fill stages, the
  // pictures of the orders) is not read from disk again each time, while an old customer's look
  // or a tab left goes at the next call. Sounds and texts stay, since they are few, small and
  // played again and again.
  void ReleaseUnusedSprites();

 private:
  void ReportMissing(std::string_view kind, std::string_view path);

  World& _world;
  std::filesystem::path _assetDir;
  std::map<std::string, std::shared_ptr<const std::string>, std::less<>> _texts;
  struct CachedSprite {
    std::shared_ptr<Sprite> sprite;
    bool asked = true;  // loaded or asked for since the last ReleaseUnusedSprites
  };
  std::map<std::string, CachedSprite, std::less<>> _sprites;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _clips;
  std::map<std::string, bool, std::less<>> _reported;
};

}  // namespace engine
