#pragma once
// The scene loader: a task queue behind a full-screen cover. Load fades the cover in (0.5 s), then
// queues the steps (the last of them asks the world to load the next scene); once every step has
// run, the cover fades out (0.5 s) and hides. It is a system on the engine object, so it survives
// the scene change and its fade-out plays over the newly loaded scene.
//
// Changing scenes through it (after the engine booted with MakePrefab() among its systems):
//
//   auto* loader = engine.GetSystem<Kuv::KuvSceneLoader>();
//   Zelmo::Core::ZCoreExt::LoadScene(*loader, "Game");                  // by name
//   Zelmo::Core::ZCoreExt::LoadScene(*loader, 2);                       // by build index
//   Zelmo::Core::ZCoreExt::RestartScene(*loader);                       // the active scene again
#include <cstdint>
#include <memory>

#include "core/OverlaySortingOrders.h"
#include "core/ZEvent.h"
#include "core/ZTaskQueue.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "tween/Interpolations.h"

namespace engine {
class CanvasGroup;
}

namespace Kuv {

class KuvSceneLoader : public Zelmo::Tasks::ZTaskQueue {
 public:
  static constexpr float kFadeDuration = 0.5f;
  static constexpr int kCoverSortingOrder = Zelmo::Core::kSceneCoverSortingOrder;  // above every scene's canvases

  // Designer-set: the cover whose alpha is animated.
  engine::CanvasGroup* canvasGroup = nullptr;

  // The standard system template: a canvas above every scene holding a full-screen image of
  // coverColor, faded through its canvas group. While shown it takes every tap, so nothing below
  // can be pressed during a change.
  static engine::Prefab MakePrefab(engine::Color coverColor = engine::Color::Hex(0xFFE3EE),
                                   std::string name = "SceneLoader");

  // Hides the cover and watches the progress: when every step has run, the cover fades out.
  // Back requests are refused while the cover shows (from Load until it has faded out).
  void InitSystem() override;
  void OnDestroy() override;
  // The queue, then the fade.
  void UpdateSystem(float dt) override;
  // Shows the cover, keeps the steps and fades the cover in; the steps are queued when it is fully
  // shown. A Load during the fade-in replaces the kept steps and restarts the fade from 0.
  void Load(Tasks tasks) override;

  bool IsFading() const { return _fade != nullptr; }

 private:
  // A 0.5 s fade of the cover's alpha; OutExpo towards a positive value, InExpo towards 0.
  void Fade(float from, float to, std::function<void()> onDone);
  void SetAlpha(float v);
  void Hide();

  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _fade;  // none when idle
  Tasks _waiting;                                           // the steps waiting for the cover to be fully shown
  Zelmo::Generic::ZScopedSubscription _progressWatch;
  std::uint64_t _backGate = 0;
};

}  // namespace Kuv
