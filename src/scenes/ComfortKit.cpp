/*
 * Builds the comfort controls under one zero-size object at the panel's centre and hands them to
 * the KCICComfortPanel on that object. A slider is a bar whose track, fill and knob are its
 * children; a speed button carries its own click listener and is also entered in the panel's list.
 * Positions come from the shared row and column constants, which keeps a switch and its slider on
 * one line. The music and sound switches go back to the caller instead of into the panel.
 */
#include "scenes/ComfortKit.h"

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "progress/KCICComfort.h"
#include "scenes/SceneKit.h"
#include "scenes/SwitchKit.h"

namespace scenes {
namespace {

using Kuv::Cook::IceCream::KCICComfortPanel;
using Kuv::Cook::IceCream::KCICVolumeSlider;

constexpr float kLeft = -480, kRight = 450;  // where each column's switches stand, inside the frame
constexpr float kSliderX = -20, kSliderWidth = 240;
constexpr float kRows[] = {230, 60, -110};

KCICVolumeSlider* AddSlider(engine::SceneObject& panel, const std::string& name, float y) {
  engine::Image* back = AddImage(panel, name, "sprites/ui/bar_back", kCentre, {kSliderX, y}, {kSliderWidth + 40, 70});
  auto* slider = back->Object().AddComponent<KCICVolumeSlider>();
  // The press area runs between the knob's two end places, so the ends are 0 and 1.
  slider->track = AddRect(back->Object(), "Track", kCentre, {0, 0}, {kSliderWidth, 110});
  // The fill is 20 wider than the track, so it reaches 10 past the place of the knob's centre at
  // either end.
  slider->fill = AddIcon(back->Object(), "Fill", "sprites/ui/bar_fill", {0, 0}, {kSliderWidth + 20, 50});
  slider->fill->type = engine::ImageType::Filled;
  slider->fill->fillMethod = engine::FillMethod::Horizontal;
  slider->knob = AddIcon(back->Object(), "Knob", "sprites/ui/toggle_knob", {0, 0}, {kTapSize * 0.75f, kTapSize * 0.75f})
                     ->Object()
                     .GetComponent<engine::RectTransform>();
  // A finger presses the whole height round the bar, the knob at its ends included.
  GrowTapArea(back->Object(), {kSliderWidth + 120, kTapSize});
  return slider;
}

// More arrows, a faster game: a picture a child reads without numbers.
void AddSpeedChoice(engine::SceneObject& panel, KCICComfortPanel& comfort, float speed, int arrows, float x) {
  engine::Image* button = AddImage(panel, "Speed" + std::to_string(arrows), "sprites/ui/button_round_blue", kCentre,
                                   {x, kRows[1]}, {150, 150});
  // The listener keeps a reference to the panel component and a copy of the speed. The button
  // hangs under that component's object, and both must go together.
  button->Object().AddComponent<engine::Button>()->onClick.AddListener(
      [&comfort, speed] { comfort.ChooseSpeed(speed); });
  // Centres the row of arrows on the button: three stand at -34, 0 and 34, two at -17 and 17, one
  // at 0.
  for (int i = 0; i < arrows; ++i)
    AddIcon(button->Object(), "Arrow" + std::to_string(i), "sprites/ui/icon_play", {(i - (arrows - 1) / 2.0f) * 34, 0},
            {70, 70});
  engine::Image* mark = AddIcon(button->Object(), "Chosen", "sprites/ui/icon_check", {52, 52}, {64, 64});
  comfort.speeds.push_back({speed, button, mark});
}

}  // namespace

KCICComfortPanel* AddComfortControls(engine::SceneObject& panel, Kuv::Cook::IceCream::KCICSettingsBtnToggle*& bgm,
                                     Kuv::Cook::IceCream::KCICSettingsBtnToggle*& sfx) {
  engine::RectTransform* root = AddRect(panel, "Comfort", kCentre, {0, 0}, {0, 0});
  auto* comfort = root->Object().AddComponent<KCICComfortPanel>();
  engine::SceneObject& c = root->Object();
  bgm = AddSwitch(c, "Music", "sprites/ui/icon_music", kRows[0], kInk, kLeft);
  sfx = AddSwitch(c, "Sound", "sprites/ui/icon_sound", kRows[1], kInk, kLeft);
  comfort->btnVoice = AddSwitch(c, "Voice", "sprites/ui/icon_voice", kRows[2], engine::Color::White(), kLeft);
  comfort->sliderMusic = AddSlider(c, "MusicLevel", kRows[0]);
  comfort->sliderEffects = AddSlider(c, "SoundLevel", kRows[1]);
  comfort->sliderVoice = AddSlider(c, "VoiceLevel", kRows[2]);
  comfort->btnRelaxed = AddSwitch(c, "Relaxed", "sprites/ui/icon_relaxed", kRows[0], engine::Color::White(), kRight);
  const auto& speeds = Kuv::Cook::IceCream::KCICComfort::kSpeeds;
  // The first speed gets three arrows at x 250, the next two at 420, the last one at 590. For the
  // arrows to tell the truth, kSpeeds has to run from fastest to slowest and hold at least three
  // entries.
  for (int i = 0; i < 3; ++i) AddSpeedChoice(c, *comfort, speeds[i], 3 - i, kRight - 200 + i * 170.0f);
  comfort->btnMirrored =
      AddSwitch(c, "LeftHand", "sprites/ui/icon_left_hand", kRows[2], engine::Color::White(), kRight);
  return comfort;
}

}  // namespace scenes
