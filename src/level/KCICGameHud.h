#pragma once
// The in-game heads-up display of a level: the objective counter with its kind's icon and check
// mark, the coins earned in the level, and the candy jar that refills a waiting customer.
#include <memory>
#include <optional>
#include <vector>

#include "cook/KuvCookHudProgressBar.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Pointer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "level/ServeIcon.h"
#include "records/KCIceCreamLevelModel.h"
#include "tween/Interpolations.h"
#include "tween/KuvPulser.h"

namespace Kuv {
class ISceneAudioController;
}

namespace Kuv::Cook {

class KuvCookIceCreamController;

class KCICGameHudServe : public KuvCookHudProgressBar {
 public:
  engine::Image* imgIcon = nullptr;  // the objective's kind
  std::vector<ServeIcon> sprIcons;   // designer-set
  engine::Image* imgCheck = nullptr;

  // The bar, with the check mark hidden until it is full.
  void Init(int maxStep, int initStep) override;
  // A coins objective counts coins, not steps: "earned/target", the bar filling as they come.
  void SetType(ServeType type);
  void ShowCoins(int coins);
  void SetChecked(bool checked);

 private:
  Zelmo::Generic::ZScopedSubscription _fullSubscription;
};

class KCICGameHudEarnedCoins : public engine::Component {
 public:
  static constexpr float kCountDuration = 0.3f;

  engine::Text* txtCoins = nullptr;  // designer-set

  void Init(int defaultCoins);
  // Counts from the number shown to next in 0.3 s, with a pulse.
  void Change(int next);
  void SetText(int coins);
  int Shown() const { return _cur; }
  void Update(float dt) override;

 private:
  int _cur = 0;
  int _next = 0;
  // The count-up, kept in place with its timing: coins change at every serve.
  std::optional<Zelmo::Tween::InterpolationInt> _tw;
  std::shared_ptr<Zelmo::Tween::Timing> _countTiming;
  std::unique_ptr<KuvPulser> _pulser;
};

class KCICGameCandyJar : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Text* txtCount = nullptr;              // designer-set
  int lvlToShow = 0;                             // the jar shows from this level index on
  std::vector<engine::SpriteRenderer*> candies;  // the candy pictures in the jar

  void Init(KuvCookIceCreamController& gc);
  void SetCount(int count);
  int Count() const { return _curCount; }

  // Uses a candy on the waiting customer with the least patience; "bomb" when none can be used.
  void OnPointerClick(engine::PointerEventData& e) override;
  void Update(float dt) override;

 private:
  KuvCookIceCreamController* _gc = nullptr;
  ISceneAudioController* _sfx = nullptr;
  std::unique_ptr<KuvPulser> _pulser;
  int _curCount = 0;
};

}  // namespace Kuv::Cook
