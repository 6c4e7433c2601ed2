/*
 * Runs the pause panel and keeps the game's paused state in step with it. Show records the request
 * in _wanted, starts the slide and sets the paused state at once; Update advances the slide and
 * catches up with a request that came during it. Init also ties the two sound switches to the
 * sound settings.
 */
#include "app/play/KCICScreenPause.h"

#include "app/play/KCICGameController.h"
#include "app/settings/KCICSettings.h"
#include "audio/ISceneAudioController.h"
#include "audio/SoundSettings.h"
#include "core/ISceneStarter.h"
#include "core/ZEngine.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "services/KuvConstants.h"
#include "services/KuvParentalGate.h"

namespace Kuv::Cook::IceCream {

void KCICScreenPause::Init(KCICGameController& gc) {
  _gc = &gc;
  if (auto* starter = gc.SceneStarter()) _sfxManager = starter->GetController<ISceneAudioController>(false);
  if (auto* engineObject = gc.Engine()) {
    _gate = engineObject->GetSystem<KuvParentalGate>(false);
    if (auto* sound = engineObject->GetSystem<Zelmo::Audio::SoundSettings>(false)) {
      WireToggle(btnBgm, sound->IsOn(Zelmo::Audio::SoundKind::Music));
      WireToggle(btnSfx, sound->IsOn(Zelmo::Audio::SoundKind::Effects));
    }
  }
  if (cg && panel) _tw.emplace(*cg, *panel);
  // Only the group's object is switched off, not this component, whose Update has to go on driving
  // the slide.
  if (cg) cg->Object().SetActive(false);
}

// The switch changes the setting at once; the file takes it at the next settings save.
void KCICScreenPause::WireToggle(KCICSettingsBtnToggle* toggle, Zelmo::Generic::ZObservable<bool>& setting) {
  if (!toggle) return;
  _subscriptions += toggle->Drive(setting, [this] { PlaySfx("tap"); });
}

void KCICScreenPause::Show(bool flag) {
  // Compared with the last request and not with what is on screen, so repeating a request neither
  // replays the sound nor restarts the slide.
  if (flag == _wanted) return;
  _wanted = flag;
  PlaySfx("pop");
  if (_tw) _tw->Show(flag);
  if (_gc && _gc->IsPaused().Value() != flag) _gc->IsPaused().Next(flag);
}

void KCICScreenPause::ToHome() {
  if (_gc) _gc->BackOut();
}

void KCICScreenPause::MoreGames() {
  if (_gate) _gate->OpenAddress(KuvConstants::MoreGamesUrl(GetWorld().GetResources()).Get());
}

void KCICScreenPause::Update(float dt) {
  if (!_tw) return;
  _tw->Update(dt);
  // If Show(false) arrives while the panel is opening, _wanted is false at once; when the slide
  // ends IsShowing is still true, the two differ, and the closing slide starts here.
  if (!_tw->IsAnimating() && _tw->IsShowing() != _wanted) _tw->Show(_wanted);
}

void KCICScreenPause::PlaySfx(const char* name) {
  if (_sfxManager) _sfxManager->Play(name);
}

}  // namespace Kuv::Cook::IceCream
