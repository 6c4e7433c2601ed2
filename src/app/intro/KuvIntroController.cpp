/*
 * Plays the opening as a chain of callbacks: a wait, the jingle with the first word, the second
 * word, a hold, then the next scene. At most one timer and one tween exist at a time, and Update
 * drives both. Left alone it takes about 0.5 + 0.5 + 0.5 + 1 = 2.5 seconds; a released pointer
 * jumps straight to the load.
 */
#include "app/intro/KuvIntroController.h"

#include <utility>

#include "core/Print.h"
#include "engine/AudioSource.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "tween/LerpModels.h"

namespace Kuv {

void KuvIntroController::Start() {
  Wait(kStartDelay, [this] { PlayIntro(); });
}

void KuvIntroController::Update(float dt) {
  SkipOnTap();
  // Both may be dropped by their own OnDone, which touches nothing of them afterwards.
  if (_tween) _tween->Run(dt);
  // Comes after the tween, so a hold begun by the second word's end in this same call is already
  // ticked with this frame's time.
  if (_timer) _timer->UpdateTimer(dt);
}

void KuvIntroController::Wait(float seconds, std::function<void()> then) {
  _timer = std::make_unique<Zelmo::Chrono::ObservableTimer>(seconds);
  _timer->OnDone = [this, then = std::move(then)] {
    _timer.reset();
    then();
  };
}

void KuvIntroController::PlayIntro() {
  if (audioSource)
    audioSource->Play();
  else
    Zelmo::Print::Warn("KuvIntroController: no jingle is set");
  ComeIn(firstWord, {-1, 0}, [this] {
    ComeIn(secondWord, {1, 0}, [this] { Wait(kHold, [this] { LoadNextScene(); }); });
  });
}

void KuvIntroController::ComeIn(engine::SpriteRenderer* word, engine::Vec2 controlOffset, std::function<void()> then) {
  if (!word) {
    Zelmo::Print::Warn("KuvIntroController: a word mark is not set; the intro goes on without it");
    // A missing word must still hand on to the next step, or the chain would stop here and the
    // next scene would load only on a tap.
    then();
    return;
  }
  engine::SceneObject& obj = word->Object();
  engine::Vec3 target = obj.Position();
  LerpBezierModel path({target.x, target.y - 1}, target.XY(), controlOffset);
  // Made transparent and moved to the path's start before it is switched on, so it never shows at
  // full strength in its final place first.
  word->color.a = 0;
  obj.SetPosition({path.From.x, path.From.y, target.z});
  obj.SetActive(true);
  _tween = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, kComeIn);
  _tween->OnLerp = [word, path, z = target.z](float t) {
    engine::Vec2 p = path.Cur(t);
    word->Object().SetPosition({p.x, p.y, z});
    word->color.a = t;
  };
  _tween->OnDone = [this, then = std::move(then)] {
    _tween.reset();
    then();
  };
}

void KuvIntroController::SkipOnTap() {
  for (const engine::PointerState& pointer : GetWorld().GetInput().Pointers())
    if (pointer.releasedThisFrame) return LoadNextScene();
}

// An unknown build index is reported by the world, and the intro stays on its last picture.
void KuvIntroController::LoadNextScene() {
  // Only the first call gets through. After a tap a running tween may still finish and start a new
  // hold, whose end lands here and is ignored.
  if (std::exchange(_leaving, true)) return;
  _timer.reset();
  GetWorld().LoadScene(nextSceneIdx);
}

}  // namespace Kuv
