/*
 * Runs the panel after a won level as a chain of steps. Init sets the counters to their starting
 * values and starts the picture's drop and the buttons; when the drop ends, AnimateHud counts the
 * objective and then the coins. The rewarded advert runs beside this: its callbacks and a
 * per-frame watch on the full-screen state share _adWatch, and either way it ends the offer button
 * is hidden. Update must run for both the drop and the watch to progress.
 */
#include "app/play/KCICEndingClear.h"

#include "app/play/KCICEndingWidgets.h"
#include "audio/ISceneAudioController.h"
#include "cook/IKuvCookGameController.h"
#include "core/ZEngine.h"
#include "engine/Image.h"
#include "engine/ParticleEffect.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "level/KCICGameHud.h"
#include "level/KuvCookIceCreamController.h"
#include "progress/KCICSystem.h"
#include "services/KuvIconMoreGames.h"
#include "services/ZAdSystem.h"

namespace Kuv::Cook::IceCream {

using Zelmo::Ads::AdType;

void KCICEndingClear::Init(IKuvCookGameController& gc, const KCICEndingStat& stat) {
  KTWEndingBase::Init(gc, stat);
  // The stat must hold a win status; std::get throws for any other ending.
  const auto& win = std::get<KuvCookEndingWinStatus>(stat);
  if (auto* engineObject = gc.Engine()) {
    _ads = engineObject->GetSystem<Zelmo::Ads::IAdSystem>(false);
    _sys = engineObject->RequireSystem<KCICSystem>();
  }
  if (auto* starter = gc.SceneStarter()) _sfx = starter->GetController<ISceneAudioController>(false);
  DropClearPicture();
  _earnedCoins = win.EarnedCoins;
  // The player's total already includes this level's pay, so the counter starts without it and
  // AnimateHud raises it. With 120 coins of which 20 were just earned, it shows 100 and then
  // counts to 120.
  const int total = _sys ? _sys->Coins() : _earnedCoins;
  if (hudCurCoins) hudCurCoins->Init(total - _earnedCoins);
  if (hudRewardCoins) {
    hudRewardCoins->Init();
    if (_earnedCoins > 0) hudRewardCoins->Set(_earnedCoins);
  }
  if (hudServe) {
    hudServe->Init();
    hudServe->SetIcon(win.ServeType)->SetValue(0, win.MaxServeValue);
  }
  InitButtons();
}

void KCICEndingClear::DropClearPicture() {
  if (!imgClear) return;
  engine::SceneObject& picture = imgClear->Object();
  const engine::Vec3 place = picture.LocalPosition();
  _tw = SlideIn(picture, place, kDropHeight, kDropDuration, 0, {}, [this] {
    if (templateFx) {
      _fx = Object().GetWorld().Instantiate(templateFx);
      _fx->SetName("");
      if (auto* burst = _fx->GetComponent<engine::ParticleEffect>()) burst->Play();
    }
    AnimateHud();
  });
  _tw->GetTiming()->easing = Zelmo::Tween::Easing::OutQuad;
}

void KCICEndingClear::AnimateHud() {
  PlaySfx("pop");
  if (!hudServe) return;
  // The coins wait for the objective's count to finish, and a level that paid nothing skips their
  // sound and animation.
  hudServe->Animate([this] {
    if (_earnedCoins <= 0) return;
    PlaySfx("coins");
    if (hudRewardCoins) hudRewardCoins->Animate({});
    if (hudCurCoins && _sys) hudCurCoins->Change(_sys->Coins());
  });
}

// The way on comes first: next, replay and menu slide in at once, and an advert's offer only
// after the last of them has started, so it is never the first or the only thing to tap.
void KCICEndingClear::InitButtons() {
  if (btnDoubleCoins) btnDoubleCoins->Init();
  for (KCICEndingNavBtn* btn : navBtns) btn->Init();
  ShowNavBtns();
  // Placed one stagger after the last navigation button: with three of them starting at 0, 0.1 and
  // 0.2 seconds, the offer starts at 0.3. Readiness is checked here once, so an advert that loads
  // later brings no button.
  if (IsRewardedAdReady() && btnDoubleCoins) btnDoubleCoins->Show(static_cast<float>(navBtns.size()) * kNavStagger, {});
  // With nothing to promote the icon stays hidden rather than showing an empty frame.
  if (moreGames && _gc && _gc->SceneStarter()) {
    moreGames->Init(*_gc->SceneStarter());
    if (!moreGames->models.empty()) moreGames->Show(true);
  }
}

void KCICEndingClear::ShowNavBtns() {
  PlaySfx("pop");
  for (std::size_t i = 0; i < navBtns.size(); ++i) navBtns[i]->Show(static_cast<float>(i) * kNavStagger, {});
}

bool KCICEndingClear::IsRewardedAdReady() const { return _ads && _ads->IsAvailable(AdType::Rewarded); }

void KCICEndingClear::WatchAdToDoubleCoins() {
  // Asked again at the tap, since the advert may have gone since the button was shown.
  if (!IsRewardedAdReady()) return;
  const bool shown = _ads->Show(
      AdType::Rewarded, [this] { OnAdCompleted(); }, [this] { OnAdFailed(); });
  // An advert that did not even start still gives the player the way on.
  if (!shown) return OnAdFailed();
  if (_adWatch == AdWatch::None) _adWatch = AdWatch::Asked;
}

bool KCICEndingClear::IsAdvertShowing() const {
  // Only ZAdSystem can tell whether an advert covers the screen. With another ad system, or none,
  // this stays false, the watch never leaves Asked, and the outcome comes from the callbacks
  // alone.
  auto* system = dynamic_cast<Zelmo::Ads::ZAdSystem*>(_ads);
  return system && system->IsShowingFullScreen();
}

// Asked covers the frames between the request and the advert appearing; without that state, the
// first frame with nothing on screen would count as a closed advert.
void KCICEndingClear::WatchAdvertEnd() {
  const bool showing = IsAdvertShowing();
  if (_adWatch == AdWatch::Asked && showing) _adWatch = AdWatch::Showing;
  if (_adWatch == AdWatch::Showing && !showing) OnAdFailed();
}

void KCICEndingClear::OnAdCompleted() {
  // Ends the watch, so the advert closing after its reward is not taken for a failure.
  _adWatch = AdWatch::None;
  if (btnDoubleCoins) btnDoubleCoins->Object().SetActive(false);
  PlaySfx("coins");
  if (_sys) {
    // The level's pay is in the total already, so adding it once more doubles it: 20 earned takes
    // 120 to 140, and the level's own counter goes to 40.
    _sys->ChangeCoins(_earnedCoins, true);
    if (hudCurCoins) hudCurCoins->Change(_sys->Coins());
  }
  if (hudRewardCoins) hudRewardCoins->DoubleCurrent({});
  // The level's own coin counter behind the panel tells the same doubled pay.
  auto* level = dynamic_cast<KuvCookIceCreamController*>(_gc);
  if (level && level->hudEarnedCoins) level->hudEarnedCoins->Change(2 * _earnedCoins);
}

// Only the offer goes; the navigation buttons were shown in Init and do not depend on the advert.
void KCICEndingClear::OnAdFailed() {
  _adWatch = AdWatch::None;
  if (btnDoubleCoins) btnDoubleCoins->Object().SetActive(false);
}

void KCICEndingClear::PlaySfx(const char* name) {
  if (_sfx) _sfx->Play(name);
}

void KCICEndingClear::Update(float dt) {
  if (_tw) _tw->Run(dt);
  if (_adWatch != AdWatch::None) WatchAdvertEnd();
}

}  // namespace Kuv::Cook::IceCream
