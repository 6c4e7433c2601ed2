/*
 * Plays a won level's panel as a chain of timed steps that advance only through Update. The
 * picture's slide ends in AnimateHud, whose objective count ends in the coin animations. The
 * navigation buttons follow their own path: at once, or after a delay when a rewarded advert is on
 * offer. Taking the offer cancels that delay, and from then on the advert's outcome brings the
 * buttons.
 */
#include "app/KCICEndingClear.h"

#include "app/KCICEndingWidgets.h"
#include "audio/ISceneAudioController.h"
#include "cook/IKuvCookGameController.h"
#include "core/ZEngine.h"
#include "engine/Image.h"
#include "engine/ParticleEffect.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/KCICGameHud.h"
#include "gamedata/KCICSystem.h"
#include "services/KuvIconMoreGames.h"
#include "services/ZAdSystem.h"

namespace Kuv::Cook::IceCream {

using Zelmo::Ads::AdType;

void KCICEndingClear::Init(IKuvCookGameController& gc, const KCICEndingStat& stat) {
  KTWEndingBase::Init(gc, stat);
  // std::get throws if the status holds anything but a win, so the caller must pick this panel
  // only for won levels.
  const auto& win = std::get<KuvCookEndingWinStatus>(stat);
  if (auto* engineObject = Zelmo::Core::ZEngine::Instance()) {
    _ads = engineObject->GetSystem<Zelmo::Ads::IAdSystem>(false);
    _sys = engineObject->RequireSystem<KCICSystem>();
  }
  if (auto* starter = gc.SceneStarter()) _sfx = starter->GetController<ISceneAudioController>(false);
  DropClearPicture();
  _earnedCoins = win.EarnedCoins;
  const int total = _sys ? _sys->Coins() : _earnedCoins;
  // The system's total already includes this level's coins, so the counter starts below it: a
  // total of 120 with 20 earned shows 100 and later counts to 120.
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
  // Read before SlideIn lifts the picture, because this is where it has to land.
  const engine::Vec3 place = picture.LocalPosition();
  _tw = SlideIn(picture, place, kDropHeight, kDropDuration, 0, {}, [this] {
    if (templateFx) {
      _fx = Object().GetWorld().Instantiate(templateFx);
      _fx->SetName("");
      if (auto* burst = _fx->GetComponent<engine::ParticleEffect>()) burst->Play();
    }
    AnimateHud();
  });
  // Set before the first Run, so the easing covers the whole slide.
  _tw->GetTiming()->easing = Zelmo::Tween::Easing::OutQuad;
}

void KCICEndingClear::AnimateHud() {
  PlaySfx("pop");
  if (!hudServe) return;
  hudServe->Animate([this] {
    if (_earnedCoins <= 0) return;
    PlaySfx("coins");
    if (hudRewardCoins) hudRewardCoins->Animate({});
    if (hudCurCoins && _sys) hudCurCoins->Change(_sys->Coins());
  });
}

void KCICEndingClear::InitButtons() {
  if (btnDoubleCoins) btnDoubleCoins->Init();
  for (KCICEndingNavBtn* btn : navBtns) btn->Init();
  // With an advert ready, the offer stands alone for kNavDelay seconds before the other buttons
  // join it.
  if (IsRewardedAdReady() && btnDoubleCoins) {
    btnDoubleCoins->Show(0, {});
    _delay = std::make_unique<Zelmo::Chrono::ObservableTimer>(kNavDelay);
    _delay->OnDone = [this] { ShowNavBtns(true); };
  } else {
    ShowNavBtns(true);
  }
  // With nothing to promote the icon stays hidden rather than showing an empty frame.
  if (moreGames && _gc && _gc->SceneStarter()) {
    moreGames->Init(*_gc->SceneStarter());
    if (!moreGames->models.empty()) moreGames->Show(true);
  }
}

void KCICEndingClear::ShowNavBtns(bool animated) {
  PlaySfx("pop");
  for (std::size_t i = 0; i < navBtns.size(); ++i) {
    // Each button starts kNavStagger after the one before, so the third waits 0.2 seconds.
    if (animated)
      navBtns[i]->Show(static_cast<float>(i) * kNavStagger, {});
    else
      navBtns[i]->ShowImmediately();
  }
}

bool KCICEndingClear::IsRewardedAdReady() const { return _ads && _ads->IsAvailable(AdType::Rewarded); }

void KCICEndingClear::WatchAdToDoubleCoins() {
  if (!IsRewardedAdReady()) return;
  // Stops a pending delay from bringing the buttons in while the advert plays.
  _delay.reset();
  const bool shown = _ads->Show(
      AdType::Rewarded, [this] { OnAdCompleted(); }, [this] { OnAdFailed(); });
  // An advert that did not even start still gives the player the way on.
  if (!shown) return OnAdFailed();
  if (_adWatch == AdWatch::None) _adWatch = AdWatch::Asked;
}

bool KCICEndingClear::IsAdvertShowing() const {
  // With no advert system, or one of another type, the cast gives null and the answer is false.
  // The watch then never reaches Showing, and only the advert's callbacks can finish it.
  auto* system = dynamic_cast<Zelmo::Ads::ZAdSystem*>(_ads);
  return system && system->IsShowingFullScreen();
}

void KCICEndingClear::WatchAdvertEnd() {
  const bool showing = IsAdvertShowing();
  // The end counts only after the advert has been seen on screen, so the frames between asking and
  // opening aren't taken for a close.
  if (_adWatch == AdWatch::Asked && showing) _adWatch = AdWatch::Showing;
  if (_adWatch == AdWatch::Showing && !showing) OnAdFailed();
}

void KCICEndingClear::OnAdCompleted() {
  // Cleared first, so that the advert closing after its reward isn't handled as a failure.
  _adWatch = AdWatch::None;
  if (btnDoubleCoins) btnDoubleCoins->Object().SetActive(false);
  PlaySfx("coins");
  if (_sys) {
    // Adds the level's coins a second time: a total of 120 with 20 earned becomes 140.
    _sys->ChangeCoins(_earnedCoins, true);
    if (hudCurCoins) hudCurCoins->Change(_sys->Coins());
  }
  if (!hudRewardCoins) return ShowNavBtns(false);
  // The buttons wait for the doubled count to finish, then appear without sliding.
  hudRewardCoins->DoubleCurrent([this] { ShowNavBtns(false); });
}

void KCICEndingClear::OnAdFailed() {
  _adWatch = AdWatch::None;
  if (btnDoubleCoins) btnDoubleCoins->Object().SetActive(false);
  ShowNavBtns(false);
}

void KCICEndingClear::PlaySfx(const char* name) {
  if (_sfx) _sfx->Play(name);
}

void KCICEndingClear::Update(float dt) {
  if (_tw) _tw->Run(dt);
  if (_delay) _delay->UpdateTimer(dt);
  if (_adWatch != AdWatch::None) WatchAdvertEnd();
}

}  // namespace Kuv::Cook::IceCream
