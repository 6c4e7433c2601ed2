#pragma once
// The framework's settings system: sound effects, music and language, kept in "settings.json" in
// the persistent data folder, with a view of two toggles, language buttons, a privacy-policy link
// and a restore-purchases button.
//
// Sound has one truth, the audio's SoundSettings (a system it requires): the two switches read
// them, follow their changes and write into them, and "settings.json" keeps a copy of the
// switches. The file is written when the view has closed; whoever stores the sound settings saves
// them (OnChangeSfx and OnChangeBgm tell when). A "settings.json" that cannot be read is set aside
// and defaults used.
#include <memory>
#include <string>

#include "core/ISystem.h"
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Prefab.h"

namespace Zelmo {
class ZLocaleSystem;
}
namespace Zelmo::Audio {
class SoundSettings;
class ZSfxManager;
enum class SoundKind;
}  // namespace Zelmo::Audio
namespace Zelmo::Serialization {
class IDataSerializer;
}
namespace Kuv {
class IGlobalAudioManager;
}

namespace Kuv {

class KuvSettingsView;

class KuvSettings : public engine::Component, public virtual Zelmo::Core::ISystem {
 public:
  static constexpr const char* SaveFile = "settings.json";

  struct SaveModel {
    bool sfxOn = true;
    bool bgmOn = true;
    std::string lang = "en";

    template <class V>
    void Fields(V& v) {
      v("sfxOn", sfxOn);
      v("bgmOn", bgmOn);
      v("lang", lang);
    }
  };

  // The system template: the settings system with its view on an overlay canvas, hidden.
  static engine::Prefab MakePrefab();

  Zelmo::Generic::ZEvent<bool> OnChangeSfx;
  Zelmo::Generic::ZEvent<bool> OnChangeBgm;
  KuvSettingsView* view = nullptr;  // designer-set
  std::string sfxTap = "tap";       // played on every change

  KuvSettings();
  ~KuvSettings() override;

  Zelmo::Core::ZEngine* Engine() const { return _engine; }
  Zelmo::ZLocaleSystem* LocaleSystem() const { return _locale; }
  Zelmo::Audio::ZSfxManager* Sfx() const { return _sfx; }

  // Loads "settings.json"; a missing one is written at once with the defaults.
  void InitSystem() override;
  // Selects the saved language, takes the switches from the sound settings, builds the view.
  void StartSystem(Zelmo::Core::ZEngine& engine) override;
  void UpdateSystem(float dt) override;

  void Show();
  void Hide();
  void Save();

  bool IsSfxOn() const { return _saveModel.sfxOn; }
  bool IsBgmOn() const { return _saveModel.bgmOn; }
  const std::string& Language() const { return _saveModel.lang; }
  // Each plays sfxTap and stores the value (sound and music through the sound settings, then
  // raising their event); the language selects the locale.
  void SetSfxOn(bool on);
  void SetBgmOn(bool on);
  void SetLanguage(const std::string& lang);

 protected:
  SaveModel _saveModel;

 private:
  void FollowSoundSettings();
  void SetSwitch(Zelmo::Audio::SoundKind kind, bool on);
  // The framework's effects manager plays at the effects' volume.
  void ApplySfxVolume(float volume);
  void PlayTap();

  std::unique_ptr<Zelmo::Serialization::IDataSerializer> _serializer;
  Zelmo::Core::ZEngine* _engine = nullptr;
  Zelmo::ZLocaleSystem* _locale = nullptr;
  Zelmo::Audio::ZSfxManager* _sfx = nullptr;
  Zelmo::Audio::SoundSettings* _sound = nullptr;
  IGlobalAudioManager* _tapPlayer = nullptr;
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

}  // namespace Kuv
