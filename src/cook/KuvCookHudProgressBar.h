#pragma once
// A stepped bar with a "current/maximum" label (the level objective); each step pulses the bar
// and fills it over durationAdd seconds. Steps past the maximum are refused.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ZObservable.h"
#include "engine/Component.h"
#include "tween/Interpolations.h"
#include "tween/KuvPulser.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Kuv::Cook {

class KuvCookHudProgressBar : public engine::Component {
 public:
  Zelmo::Generic::ZObservable<bool>& IsFull() { return _isFull; }
  engine::Image* imgFill = nullptr;      // designer-set: drawn with a fill amount
  engine::Text* txtIndicator = nullptr;  // designer-set
  float durationAdd = 0.3f;              // designer-set: seconds of the fill per step

  virtual ~KuvCookHudProgressBar() = default;
  virtual void Init(int maxStep, int initStep);
  // One step more (nothing on a full bar); onDone when the fill has caught up.
  void AddStep(std::function<void()> onDone = {});
  void SetText(const std::string& txt);
  // Fills to a share (0 to 1) over durationAdd seconds, with a pulse; onDone when it has.
  void FillTo(float fill, std::function<void()> onDone = {});

  float CurFill() const { return _curFill; }
  void SetCurFill(float fill);
  int CurValue() const { return _curStep; }

  void Update(float dt) override;

 protected:
  int _maxStep = 0;
  std::unique_ptr<KuvPulser> _pulser;

 private:
  void UpdateLabel();
  float FillOf(int step) const { return step == 0 || _maxStep == 0 ? 0.0f : static_cast<float>(step) / _maxStep; }

  Zelmo::Generic::ZObservable<bool> _isFull{false};
  int _curStep = 0;
  float _curFill = 0;
  // The fill, kept in place with its timing and callback: the bar fills at every serve.
  std::optional<Zelmo::Tween::InterpolationFloat> _tw;
  std::shared_ptr<Zelmo::Tween::Timing> _twTiming;
  std::function<void()> _onFilled;
};

}  // namespace Kuv::Cook
