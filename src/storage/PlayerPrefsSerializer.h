#pragma once
// Records as compact JSON strings in the engine's key-value preference store (the web player,
// which has no files). A path is a key.
#include "storage/IDataSerializer.h"

namespace engine {
class Preferences;
}

namespace Zelmo::Serialization {

class PlayerPrefsSerializer : public IDataSerializer {
 public:
  explicit PlayerPrefsSerializer(engine::Preferences& prefs) : _prefs(prefs) {}

  bool Exists(const std::string& path) override;
  void Delete(const std::string& path) override;

 protected:
  // isPrettyPrint does not apply: the store keeps compact text.
  bool SaveJson(const std::string& path, const engine::Json& value, bool isPrettyPrint, bool keepPrevious) override;
  engine::FileRead LoadText(const std::string& path) override;
  std::string MoveAside(const std::string& path) override;

 private:
  engine::Preferences& _prefs;
};

}  // namespace Zelmo::Serialization
