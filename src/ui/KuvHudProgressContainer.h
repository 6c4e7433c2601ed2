#pragma once
// Progress buttons: each shows a picture with a fill that grows as amounts are added, a tick at
// full and a pulse on every addition; the container reports each button that completes and when
// all are done. Its owner calls InitContainer once and UpdateContainer every frame.
#include <memory>
#include <string>
#include <vector>

#include "core/ZEvent.h"
#include "core/ZObservable.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "tween/Interpolations.h"
#include "tween/ZTweenFactory.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Kuv {

struct SpriteModel {
  std::string id;
  std::shared_ptr<engine::Sprite> sprite;

  SpriteModel() = default;
  SpriteModel(std::string modelId, std::shared_ptr<engine::Sprite> modelSprite)
      : id(std::move(modelId)), sprite(std::move(modelSprite)) {}
};

class KuvHudProgress : public engine::Component {
 public:
  Zelmo::Generic::ZObservable<bool> IsComplete{false};
  Zelmo::Generic::ZObservable<float> Percentage{0};
  engine::Image* imgFilled = nullptr;   // designer-set: the fill (its amount follows Percentage)
  engine::Image* imgTick = nullptr;     // designer-set: shown at full
  engine::Image* imgContent = nullptr;  // designer-set: the model's picture
  std::string particleDone;             // designer-set
  float sizeScale = 0.8f;               // the picture's larger side, as a part of the button's

  const std::string& Id() const { return _model.id; }
  const SpriteModel& Model() const { return _model; }

  // Shows the model's picture and starts at p (0..1 and beyond).
  void InitProgress(const SpriteModel& model, float p);
  // Adds to the percentage with a pulse of the button.
  void Fill(float amount);
  void UpdateProgress(float dt);

 private:
  void OnPercentage(float value);

  engine::RectTransform* _rt = nullptr;
  SpriteModel _model;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _twAdd;  // none: additions are shown at once
  std::unique_ptr<Zelmo::Tween::Vec2Sequence> _twPulse;
  Zelmo::Generic::ZScopedSubscription _onPercentage;
};

class KuvHudProgressContainer : public engine::Component {
 public:
  Zelmo::Generic::ZObservable<bool> IsDone{false};
  Zelmo::Generic::ZEvent<const SpriteModel&> OnItemComplete;
  engine::Prefab templateProgress;  // designer-set: a prefab whose root carries a KuvHudProgress

  bool AllDone() const;
  // One button per model, each starting empty.
  void InitContainer(const std::vector<SpriteModel>& models);
  // Adds to the button of the model id (compared trimmed and lower-cased); false when there is
  // none. Once everything is done it answers true and does nothing.
  bool Fill(const std::string& id, float amount);
  void UpdateContainer(float dt);

  const std::vector<KuvHudProgress*>& Buttons() const { return _progressBtns; }

 private:
  std::vector<KuvHudProgress*> _progressBtns;
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

}  // namespace Kuv
