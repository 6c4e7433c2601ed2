// The input as the preference store's file, which holds the save files on the web player.
#include "SaveFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::Scratch scratch("fuzz-prefs");
  fuzz::QuietLog();
  const std::filesystem::path file = scratch.Fresh() / "prefs.json";
  fuzz::Check(engine::WriteFileAtomic(file, fuzz::Text(data, size)));
  {
    engine::Preferences prefs(file);
    Zelmo::Serialization::PlayerPrefsSerializer serializer(prefs);
    fuzz::LoadEverySave(serializer);
  }
  // The next start reads the store as it was left and sets nothing aside.
  std::optional<std::string> saved = engine::ReadFile(file);
  engine::Preferences prefs(file);
  Zelmo::Serialization::PlayerPrefsSerializer serializer(prefs);
  fuzz::LoadEverySave(serializer);
  fuzz::Check(engine::ReadFile(file) == saved);
  return 0;
}
