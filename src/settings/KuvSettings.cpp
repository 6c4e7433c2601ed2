/*
 * Keeps the player's sound, music and language choices between runs and applies them at start.
 * InitSystem has to come before StartSystem, since it loads the language StartSystem selects and
 * creates the serializer Save needs. A tapped switch goes through SetSwitch into the sound
 * settings and comes back through the subscriptions, which update the save model and the toggles,
 * while a language goes into the model directly. Either change is stored by the next Save, which
 * runs once the view has closed.
 */
#include "settings/KuvSettings.h"

#include "audio/IGlobalAudioManager.h"
#include "audio/SoundSettings.h"
#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "core/ZCoreExt.h"
#include "core/ZEngine.h"
#include "locale/ZLocaleSystem.h"
#include "settings/KuvSettingsView.h"
#include "storage/CrossPlatformSerializer.h"

namespace Kuv {

using Zelmo::Audio::SoundKind;

KuvSettings::KuvSettings() = default;
// Defined here because the header only forward-declares IDataSerializer, and destroying the
// unique_ptr needs the complete type.
KuvSettings::~KuvSettings() = default;

void KuvSettings::InitSystem() {
  _serializer = Zelmo::Serialization::CrossPlatformSerializer::Create(GetWorld());
  // A file that exists but cannot be read has been set aside by the serializer: defaults then.
  if (std::optional<SaveModel> saved = _serializer->Load<SaveModel>(SaveFile)) {
    _saveModel = std::move(*saved);
    return;
  }
  _saveModel = SaveModel{};
  Save();
}

void KuvSettings::StartSystem(Zelmo::Core::ZEngine& engine) {
  _engine = &engine;
  _locale = engine.RequireSystem<Zelmo::ZLocaleSystem>();
  if (_locale) _locale->SelectedLang().Next(_saveModel.lang);
  if (auto* audio = engine.GetSystem<Zelmo::Audio::ZAudioSystem>(false))
    _sfx = audio->GetManager<Zelmo::Audio::ZSfxManager>();
  _tapPlayer = engine.GetSystem<IGlobalAudioManager>(false);
  _sound = engine.RequireSystem<Zelmo::Audio::SoundSettings>();
  // Comes before InitView, so the view is handed a controller whose switches already match the
  // sound settings.
  FollowSoundSettings();
  if (!view) return;
  view->InitView(*this);
  view->Object().SetActive(false);
  _subscriptions += view->OnStartShow.Add([this](bool) { PlayTap(); });
  _subscriptions += view->OnEndShow.Add([this](bool showing) {
    // The event also ends the opening, with showing true; only a finished closing saves.
    if (!showing) Save();
  });
}

// The switches start from the sound settings and follow every change, wherever it was made.
void KuvSettings::FollowSoundSettings() {
  if (!_sound) return;
  // The sound settings win over the loaded file: a saved sfxOn of false becomes true here if
  // effects are on there.
  _saveModel.sfxOn = _sound->IsOn(SoundKind::Effects).Value();
  _saveModel.bgmOn = _sound->IsOn(SoundKind::Music).Value();
  ApplySfxVolume(_sound->Volume(SoundKind::Effects));
  _subscriptions += _sound->IsOn(SoundKind::Effects).Subscribe([this](const bool& on) {
    _saveModel.sfxOn = on;
    if (view && view->btnSfx) view->btnSfx->SetState(on);
  });
  _subscriptions += _sound->IsOn(SoundKind::Music).Subscribe([this](const bool& on) {
    _saveModel.bgmOn = on;
    if (view && view->btnBgm) view->btnBgm->SetState(on);
  });
  _sound->FollowVolume(
      SoundKind::Effects, [this](float volume) { ApplySfxVolume(volume); }, _subscriptions);
}

void KuvSettings::UpdateSystem(float dt) {
  if (view) view->UpdateView(dt);
}

void KuvSettings::Show() {
  if (view) view->Show(true);
}

void KuvSettings::Hide() {
  if (view) view->Show(false);
}

void KuvSettings::Save() {
  if (_serializer) _serializer->Save(_saveModel, SaveFile);
}

void KuvSettings::SetSfxOn(bool on) {
  PlayTap();
  SetSwitch(SoundKind::Effects, on);
  OnChangeSfx(on);
}

void KuvSettings::SetBgmOn(bool on) {
  PlayTap();
  SetSwitch(SoundKind::Music, on);
  OnChangeBgm(on);
}

void KuvSettings::SetSwitch(Zelmo::Audio::SoundKind kind, bool on) {
  // A value equal to the current one is not pushed again, though SetSfxOn and SetBgmOn still raise
  // their events.
  if (_sound && _sound->IsOn(kind).Value() != on) _sound->IsOn(kind).Next(on);
}

void KuvSettings::SetLanguage(const std::string& lang) {
  PlayTap();
  _saveModel.lang = lang;
  if (_locale) _locale->SelectedLang().Next(lang);
}

void KuvSettings::ApplySfxVolume(float volume) {
  if (_sfx) _sfx->SetVolume(volume);
}

void KuvSettings::PlayTap() {
  if (_tapPlayer) _tapPlayer->Play(sfxTap);
}

}  // namespace Kuv
