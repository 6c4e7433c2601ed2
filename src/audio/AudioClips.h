#pragma once
// Loading sound clips by folder and name, shared by the audio managers.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AudioClip.h"
#include "engine/ResourcePath.h"

namespace engine {
class World;
}

namespace Zelmo::Audio {

using ClipPtr = std::shared_ptr<engine::AudioClip>;

// "folder/name" (just name when folder is empty).
engine::ResourcePath JoinPath(std::string_view folder, std::string_view name);
// The file (without extension) that holds the sound of a name, and back. Names are case-sensitive
// ("tap" and "Tap" are two sounds) but many file systems are not (macOS, Windows, phones), so the
// few names that differ from another only in case live in files named apart; every other sound's
// file carries its name.
std::string SoundFileName(std::string_view soundName);
std::string SoundNameOfFile(std::string_view fileName);
// The clip of the sound `name` in folder, named `name`, or nullptr when it is missing (the engine
// logs that once).
ClipPtr LoadClip(engine::World& world, std::string_view folder, std::string_view name);
// Every clip directly in folder, by sound name.
std::map<std::string, ClipPtr> LoadFolder(engine::World& world, std::string_view folder);

}  // namespace Zelmo::Audio
