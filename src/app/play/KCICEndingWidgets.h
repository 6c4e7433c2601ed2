#pragma once
// The pieces of the end screen's panels: the buttons that slide in, the reward counter, the
// objective counter, and the fail panel's reason box and mascot.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "level/ServeIcon.h"
#include "tween/Interpolations.h"
#include "tween/KuvPulser.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Kuv::Cook::IceCream {

// Moves an object from dy units off its place back to it over duration after delay, with the
// position clamped to the way and the alpha given the interpolation's value as it is.
std::unique_ptr<Zelmo::Tween::InterpolationFloat> SlideIn(engine::SceneObject& object, engine::Vec3 place, float dy,
                                                          float duration, float delay,
                                                          std::function<void(float)> setAlpha,
                                                          std::function<void()> onDone);

class KCICEndingNavBtn : public engine::Component {
 public:
  static constexpr float kDuration = 0.3f, kDrop = 50;

  // Takes its canvas group, remembers its place and hides.
  void Init();
  // Shown, sliding up 50 units to its place and fading in over 0.3 s after delay; then onDone.
  void Show(float delay, std::function<void()> onDone);
  bool IsArriving() const { return _tw != nullptr; }
  void Update(float dt) override;

 private:
  engine::CanvasGroup* _cg = nullptr;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
  engine::Vec3 _initPos{};
};

class KCICRewardCoins : public engine::Component {
 public:
  static constexpr float kDuration = 0.3f;

  engine::Text* txt = nullptr;  // designer-set

  void Init();
  // Shown at "0", counting up to coins later.
  void Set(int coins);
  // Counts from the current value to the target in 0.3 s; then onDone.
  void Animate(std::function<void()> onDone);
  // The target doubled, counted up to.
  void DoubleCurrent(std::function<void()> onDone);
  int Target() const { return _max; }
  void Update(float dt) override;

 private:
  std::unique_ptr<Zelmo::Tween::InterpolationInt> _tw;
  int _max = 0;
  int _cur = 0;
};

class KCICEndingHudServe : public engine::Component {
 public:
  static constexpr float kDuration = 0.2f, kDelay = 0.5f;

  engine::Image* imgIcon = nullptr;  // designer-set
  engine::Text* txt = nullptr;       // designer-set
  std::vector<ServeIcon> sprIcons;   // designer-set

  // Hidden, with a pulser.
  void Init();
  // The icon of the first entry of that kind, or none.
  KCICEndingHudServe* SetIcon(ServeType type);
  // Shown at "0/max" (cur is not shown: the count starts at 0).
  void SetValue(int cur, int max);
  // Counts 0 → max after 0.5 s, pulsing as it starts; then onDone.
  void Animate(std::function<void()> onDone);
  void Update(float dt) override;

 private:
  void ShowValue(int value);

  std::unique_ptr<Zelmo::Tween::InterpolationInt> _tw;
  std::unique_ptr<KuvPulser> _pulser;
  int _max = 0;
};

class KCICEndingFailHudReason : public engine::Component {
 public:
  static constexpr float kDuration = 0.3f, kDelay = 1, kDrop = 50;

  engine::CanvasGroup* cg = nullptr;  // designer-set

  // Rises 50 units into place and fades in after 1 s; then onDone.
  void Init(std::function<void()> onDone);
  void Update(float dt) override;

 private:
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
};

class KCICEndingFailRedPanda : public engine::Component {
 public:
  static constexpr float kDuration = 0.3f, kDelay = 0.1f, kLift = 50;

  engine::Image* imgTarget = nullptr;  // designer-set

  // Drops 50 units into place and fades in after 0.1 s.
  void Init();
  void Update(float dt) override;

 private:
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
};

}  // namespace Kuv::Cook::IceCream
