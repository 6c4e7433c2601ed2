#pragma once
// The opening logo scene: after a short pause the jingle plays and the two word marks of the
// game's name come in one after the other along curves, fading in; a moment later the next scene
// loads. It runs by itself from the scene's first frame; a tap anywhere (on its release) goes on
// to the next scene at once. The word marks start hidden; the logo stays as the scene shows it.
#include <functional>
#include <memory>

#include "core/ObservableTimer.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "tween/Interpolations.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace Kuv {

class KuvIntroController : public engine::Component {
 public:
  static constexpr float kStartDelay = 0.5f;  // seconds before the jingle
  static constexpr float kComeIn = 0.5f;      // seconds each word mark takes to come in
  static constexpr float kHold = 1.0f;        // seconds the whole name shows before the next scene

  // Designer-set.
  engine::AudioSource* audioSource = nullptr;  // the jingle
  int nextSceneIdx = 1;                        // build index of the scene to load
  engine::SpriteRenderer* logo = nullptr;
  engine::SpriteRenderer* firstWord = nullptr;
  engine::SpriteRenderer* secondWord = nullptr;

  void Start() override;
  // Runs the tween, then ticks the timer, with the frame time.
  void Update(float dt) override;

 private:
  void Wait(float seconds, std::function<void()> then);
  void PlayIntro();
  // Brings a word mark from 1 unit below its place to its place, fading it in.
  void ComeIn(engine::SpriteRenderer* word, engine::Vec2 controlOffset, std::function<void()> then);
  void LoadNextScene();
  // A finger (or the mouse) lifted anywhere skips the rest.
  void SkipOnTap();

  std::unique_ptr<Zelmo::Chrono::ObservableTimer> _timer;    // none when not waiting
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tween;  // none when nothing comes in
  bool _leaving = false;                                     // the next scene is asked for
};

}  // namespace Kuv
