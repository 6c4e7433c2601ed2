#pragma once
// The save files as the game data system reads them at start and writes them back: from the
// persistent data folder on the desktop, from the preference store on the web player.
#include <set>

#include "FuzzSupport.h"
#include "engine/Preferences.h"
#include "progress/ProgressModel.h"
#include "storage/JsonSerializer.h"
#include "storage/PlayerPrefsSerializer.h"

namespace fuzz {

inline std::set<std::string> Listing(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// Loads the record T or takes its defaults, saves it, and loads it again: what was saved must come
// back as it was, and a clean save is never set aside.
template <class T>
T LoadSaveAndReload(Zelmo::Serialization::IDataSerializer& serializer, const std::string& path) {
  std::optional<T> loaded = serializer.Load<T>(path);
  if (!loaded) Check(!serializer.Exists(path));  // unreadable content is set aside, not left
  T record = loaded.value_or(T{});
  Check(serializer.Save(record, path));
  std::optional<T> again = serializer.Load<T>(path);
  Check(again && engine::ToJson(*again) == engine::ToJson(record));
  return record;
}

// Every save file read from the same text, as the game data system reads them at start.
inline void LoadEverySave(Zelmo::Serialization::IDataSerializer& serializer) {
  using namespace Kuv::Cook::IceCream;
  LoadSaveAndReload<ProgressModel>(serializer, "ktw.json");
  LoadSaveAndReload<SettingsModel>(serializer, "sts.json");
  LoadSaveAndReload<KCICTutorModel>(serializer, "tutor.json");
}

}  // namespace fuzz
