#pragma once
// The clear panel: the "clear" picture drops in with a burst, the objective counts up, the
// level's coins join the player's total, and a rewarded advert can double them. An advert that
// fails, is refused or is closed early still brings the buttons, so the panel never locks.
#include <memory>
#include <vector>

#include "app/play/KTWEndingBase.h"
#include "engine/Prefab.h"
#include "tween/Interpolations.h"

namespace engine {
class Image;
}
namespace Zelmo::Ads {
class IAdSystem;
}
namespace Kuv {
class ISceneAudioController;
class KuvIconMoreGames;
}  // namespace Kuv
namespace Kuv::Cook {
class KCICGameHudEarnedCoins;
}

namespace Kuv::Cook::IceCream {

class KCICSystem;
class KCICRewardCoins;
class KCICEndingHudServe;
class KCICEndingNavBtn;

class KCICEndingClear : public KTWEndingBase {
 public:
  static constexpr float kDropHeight = 200, kDropDuration = 0.5f, kNavStagger = 0.1f;

  // --- designer-set ----------------------------------------------------------------------------
  engine::Image* imgClear = nullptr;
  engine::Prefab templateFx;  // the burst, a ParticleEffect
  KCICGameHudEarnedCoins* hudCurCoins = nullptr;
  KCICRewardCoins* hudRewardCoins = nullptr;
  KCICEndingHudServe* hudServe = nullptr;
  KCICEndingNavBtn* btnDoubleCoins = nullptr;
  std::vector<KCICEndingNavBtn*> navBtns;
  KuvIconMoreGames* moreGames = nullptr;

  void Init(IKuvCookGameController& gc, const KCICEndingStat& stat) override;
  // Bound to the double-coins button.
  void WatchAdToDoubleCoins();
  bool IsRewardedAdReady() const;
  void Update(float dt) override;

 private:
  void DropClearPicture();
  void AnimateHud();
  void InitButtons();
  void ShowNavBtns();
  void OnAdCompleted();
  void OnAdFailed();
  // Watches the advert shown: one that closes without its reward (closed early or refused)
  // reports nothing, so its end takes the error path.
  void WatchAdvertEnd();
  bool IsAdvertShowing() const;
  void PlaySfx(const char* name);

  engine::SceneObject* _fx = nullptr;
  ISceneAudioController* _sfx = nullptr;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
  Zelmo::Ads::IAdSystem* _ads = nullptr;
  int _earnedCoins = 0;
  KCICSystem* _sys = nullptr;
  enum class AdWatch { None, Asked, Showing } _adWatch = AdWatch::None;
};

}  // namespace Kuv::Cook::IceCream
