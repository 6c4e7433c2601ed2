// The input as "settings.json" in the persistent data folder, read by the settings system at start.
#include "FuzzSupport.h"
#include "engine/SceneObject.h"
#include "settings/KuvSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::AssetWorld assets("fuzz-settings");
  static Kuv::KuvSettings* settings = assets.World().CreateObject("Settings")->AddComponent<Kuv::KuvSettings>();
  const std::filesystem::path& dir = assets.FreshData();
  fuzz::Check(engine::WriteFileAtomic(dir / Kuv::KuvSettings::SaveFile, fuzz::Text(data, size)));
  settings->InitSystem();
  Kuv::KuvSettings::SaveModel loaded{settings->IsSfxOn(), settings->IsBgmOn(), settings->Language()};
  // Whatever was read is what the file holds now, and reading it again keeps it as it is.
  settings->Save();
  settings->InitSystem();
  fuzz::Check(settings->IsSfxOn() == loaded.sfxOn && settings->IsBgmOn() == loaded.bgmOn &&
              settings->Language() == loaded.lang);
  fuzz::CheckRoundTrip(loaded);
  return 0;
}
