#include "audio/AudioClips.h"

#include "engine/Resources.h"
#include "engine/World.h"

namespace Zelmo::Audio {

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string path(folder);
  if (path.back() != '/') path += '/';
  return path + std::string(name);
}

ClipPtr LoadClip(engine::World& world, std::string_view folder, std::string_view name) {
  return world.GetResources().LoadAudioClip(JoinPath(folder, name));
}

std::map<std::string, ClipPtr> LoadFolder(engine::World& world, std::string_view folder) {
  std::map<std::string, ClipPtr> clips;
  for (const std::string& name : world.GetResources().List(folder, {"wav", "ogg"}))
    if (ClipPtr clip = LoadClip(world, folder, name)) clips[clip->Name()] = clip;
  return clips;
}

}  // namespace Zelmo::Audio
