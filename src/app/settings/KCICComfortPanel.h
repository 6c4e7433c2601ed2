#pragma once
// The comfort settings of the parents' corner: a slider for each of voice, music and effects, the
// voice switch, relaxed play, the three game speeds, the left-handed layout and the play-time
// reminder. It writes the sound settings and the comfort settings (which store themselves); the
// music and sound switches move with their sliders.
#include <array>
#include <functional>
#include <vector>

#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Pointer.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Zelmo {
class ZLocale;
}
namespace Zelmo::Core {
class ZEngine;
}
namespace Zelmo::Audio {
class SoundSettings;
}

namespace Kuv::Cook::IceCream {

class KCICComfort;
class KCICSettingsBtnToggle;

// A level from 0 (left) to 1 (right): pressing or dragging along the track sets it.
class KCICVolumeSlider : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler {
 public:
  engine::RectTransform* track = nullptr;  // designer-set: the press area, as wide as the travel
  engine::Image* fill = nullptr;           // designer-set: filled (horizontal fill) up to the level
  engine::RectTransform* knob = nullptr;   // designer-set

  // Raised with the level under the finger.
  std::function<void(float)> OnSlide;

  // Shows a level without raising OnSlide.
  void Show(float level);
  float Level() const { return _level; }
  // The level at a screen point: its place along the track, held within 0..1.
  float LevelAt(engine::Vec2 screenPoint) const;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;

 private:
  void Slide(engine::Vec2 screenPoint);
  float _level = 0;
};

// One of the game speeds; the chosen one wears a frame and a check mark.
struct KCICSpeedChoice {
  float speed = 1;
  engine::Image* button = nullptr;
  engine::Image* mark = nullptr;
};

class KCICComfortPanel : public engine::Component {
 public:
  KCICVolumeSlider* sliderVoice = nullptr;  // designer-set
  KCICVolumeSlider* sliderMusic = nullptr;
  KCICVolumeSlider* sliderEffects = nullptr;
  KCICSettingsBtnToggle* btnVoice = nullptr;
  KCICSettingsBtnToggle* btnRelaxed = nullptr;
  KCICSettingsBtnToggle* btnMirrored = nullptr;
  std::vector<KCICSpeedChoice> speeds;
  engine::Text* txtReminder = nullptr;  // the play-time reminder's choice: off or its minutes

  // Wires every control to the comfort settings; tap plays the answer of a control, saveSwitches
  // stores the game's music and sound switches after a slider moved one. Without comfort settings
  // the panel hides.
  void Init(Zelmo::Core::ZEngine& engine, std::function<void()> tap, std::function<void()> saveSwitches);
  // The speed buttons are bound to this.
  void ChooseSpeed(float speed);
  // The reminder's button is bound to this: off, 15, 30, 45, 60 minutes a day, and round again.
  void NextReminder();

 private:
  void WireSound(const std::function<void()>& tapped);
  void ShowSpeed();
  void ShowReminder();

  KCICComfort* _comfort = nullptr;
  Zelmo::Audio::SoundSettings* _sound = nullptr;
  Zelmo::ZLocale* _locale = nullptr;
  std::function<void()> _tap;
  std::function<void()> _saveSwitches;
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

}  // namespace Kuv::Cook::IceCream
