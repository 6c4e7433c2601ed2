/*
 * Translates between sound names and file names and loads clips under their sound names.
 * LoadFolder turns a listed file back into its sound name, and LoadClip maps that to the file
 * again, so both loaders name clips alike.
 */
#include "audio/AudioClips.h"

#include "engine/Resources.h"
#include "engine/World.h"

namespace Zelmo::Audio {

engine::ResourcePath JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return engine::ResourcePath(name);
  // Adds a slash only where the folder lacks one: "sfx" and "sfx/" both give "sfx/tap". The empty
  // case must return earlier, as back() needs a character.
  return engine::ResourcePath::Of(folder, folder.back() == '/' ? "" : "/", name);
}

namespace {
struct SoundFile {
  std::string_view sound, file;
};
// The menu's list tap "Tap" beside the everyday "tap".
constexpr SoundFile kSoundFiles[] = {{"Tap", "tap_menu"}};
}  // namespace

std::string SoundFileName(std::string_view soundName) {
  for (const SoundFile& entry : kSoundFiles)
    if (entry.sound == soundName) return std::string(entry.file);
  return std::string(soundName);
}

std::string SoundNameOfFile(std::string_view fileName) {
  for (const SoundFile& entry : kSoundFiles)
    if (entry.file == fileName) return std::string(entry.sound);
  return std::string(fileName);
}

ClipPtr LoadClip(engine::World& world, std::string_view folder, std::string_view name) {
  const std::string file = SoundFileName(name);
  ClipPtr clip = world.GetResources().LoadAudioClip(JoinPath(folder, file));
  // When file and sound names differ, the caller gets a renamed clip: "Tap" loads "tap_menu" but
  // is called "Tap", the key LoadFolder stores it under.
  if (!clip || file == name) return clip;
  return std::make_shared<engine::AudioClip>(clip->WithName(std::string(name)));
}

std::map<std::string, ClipPtr> LoadFolder(engine::World& world, std::string_view folder) {
  std::map<std::string, ClipPtr> clips;
  for (const std::string& file : world.GetResources().List(folder, {"wav", "ogg"}))
    if (ClipPtr clip = LoadClip(world, folder, SoundNameOfFile(file))) clips[clip->Name()] = clip;
  return clips;
}

}  // namespace Zelmo::Audio
