#pragma once
// A drink and the maker that fills a batch of drinks over a fixed time, shown by a ring. The
// generic kitchen parts; the milkshake forms derive from them.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ZEvent.h"
#include "core/ZResourcesCache.h"
#include "engine/Component.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "tween/KuvPulser.h"

namespace Kuv {
class ISceneAudioController;
}

namespace Kuv::Cook {

class IKuvCookGameController;
class KuvCookHudRadialProgress;

struct KuvCookDrinkModel {
  int lvl = 1;  // the drink ingredient's upgrade level
  explicit KuvCookDrinkModel(int level = 1) : lvl(level) {}
};

struct KuvCookDrinkMakerModel {
  int lvl = 1;       // the maker's upgrade level
  int duration = 0;  // seconds to fill a batch
};

class KuvCookDrink : public engine::Component {
 public:
  engine::SortingGroup* sortGroup = nullptr;  // designer-set
  engine::SpriteRenderer* srFill = nullptr;   // the drink itself
  engine::SpriteRenderer* srBack = nullptr;   // the glass behind it
  engine::SpriteRenderer* srFront = nullptr;  // the glass in front

  virtual void Init(const KuvCookDrinkModel& model);
  const KuvCookDrinkModel& Model() const { return _model; }
  // Shown empty, with a pulse.
  void StartFill();
  void SetFillSprite(std::shared_ptr<engine::Sprite> sprite);
  void Show();
  void DoneFill();
  void Update(float dt) override;

 protected:
  void Pulse();

 private:
  KuvCookDrinkModel _model;
  std::unique_ptr<KuvCookPulser> _pulser;
};

class KuvCookDrinkMaker : public engine::Component {
 public:
  std::function<void()> OnStart;
  std::function<void()> OnDone;  // a batch is done

  KuvCookHudRadialProgress* timer = nullptr;  // designer-set ring
  engine::SpriteRenderer* srFlow = nullptr;   // the pouring stream
  KuvCookDrink* fillTarget = nullptr;         // the glass under the maker
  std::string fillResourcePath;               // prefix of the fill stage sprites
  std::string sfxDone;

  virtual ~KuvCookDrinkMaker() = default;
  virtual void Init(IKuvCookGameController& gc, const KuvCookDrinkMakerModel& model,
                    const KuvCookDrinkModel& drinkModel);
  // Starts a batch unless one is filling.
  void Run();
  bool IsRunning() const;
  const KuvCookDrinkMakerModel& Model() const { return _model; }
  const KuvCookDrinkModel& DrinkModel() const { return _drinkModel; }

 protected:
  ISceneAudioController* _sfx = nullptr;
  IKuvCookGameController* _gc = nullptr;

 private:
  void OnFillProgress(float t);
  void OnBatchDone();

  KuvCookDrinkMakerModel _model;
  KuvCookDrinkModel _drinkModel;
  std::string _lastProgress;
  // The fill stages shown so far, held: a batch every few seconds shows them again, and a
  // release between two batches would read them from disk each time.
  std::optional<Zelmo::ZResourcesCache<engine::Sprite>> _stageArt;
};

}  // namespace Kuv::Cook
