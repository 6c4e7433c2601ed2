#pragma once
// Loading sound clips by folder and name, shared by the audio managers.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AudioClip.h"

namespace engine {
class World;
}

namespace Zelmo::Audio {

using ClipPtr = std::shared_ptr<engine::AudioClip>;

// "folder/name" (just name when folder is empty).
std::string JoinPath(std::string_view folder, std::string_view name);
// The clip at folder/name, or nullptr when it is missing (the engine logs that once).
ClipPtr LoadClip(engine::World& world, std::string_view folder, std::string_view name);
// Every clip directly in folder, by clip name.
std::map<std::string, ClipPtr> LoadFolder(engine::World& world, std::string_view folder);

}  // namespace Zelmo::Audio
