#pragma once
// A press-and-hold button: holding it for durationPress seconds taps it; releasing earlier, or
// sliding the finger off it, resets it without a tap. Its owner calls InitPress once and
// UpdatePress every frame (the hold is counted there).
#include <memory>
#include <string>

#include "core/ObservableTimer.h"
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Pointer.h"
#include "ui/InitCheck.h"

namespace engine {
class Image;
}

namespace Zelmo::Audio {
class ZSfxManager;
}
namespace Zelmo::Core {
class ISceneStarter;
}

namespace Kuv {

class KuvHudPressToTap : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
 public:
  Zelmo::Generic::ZEvent<> OnTap;
  Zelmo::Generic::ZEvent<> OnReset;
  Zelmo::Generic::ZEvent<float> Progress;  // 0..1 of the hold
  float durationPress = 1;                 // designer-set seconds of holding
  float scaleStart = 1;                    // the scale while held
  float scaleEnd = 1;                      // the scale after release
  std::string sfxPress;                    // designer-set sound, played while held

  // Finds the sound effects through the engine.
  virtual void InitPress(Zelmo::Core::ISceneStarter& starter);
  // Stops the hold without a tap.
  void Reset();
  void UpdatePress(float dt);
  bool IsHolding() const { return _timer != nullptr; }

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

 protected:
  Zelmo::Audio::ZSfxManager* _sfx = nullptr;

 private:
  // The engine reports no pointer leaving an object: the hold watches its pointer instead.
  bool PointerLeft() const;

  std::unique_ptr<Zelmo::Chrono::ObservableTimer> _timer;  // none unless held
  int _pointerId = 0;
  Zelmo::UI::InitCheck _init{"InitPress"};
};

// The UI form: an image fills and changes colour as the hold goes on.
class KuvHudPressToTapUI : public KuvHudPressToTap {
 public:
  engine::Image* target = nullptr;  // designer-set image with a fill
  engine::Color colStart = engine::Color::White();
  engine::Color colEnd = engine::Color::White();

  void InitPress(Zelmo::Core::ISceneStarter& starter) override;

 private:
  void ShowProgress(float t);
};

}  // namespace Kuv
