/*
 * Runs scene-change steps behind a cover: Load activates the object and fades in, the fade's end
 * queues the steps, and full progress calls Hide, whose fade ends by deactivating the object. The
 * active state thus marks a change in progress, and the back gate reads it. One fade is held at a
 * time, and replacing it drops its end action.
 */
#include "ui/KuvSceneLoader.h"

#include "engine/AppEvents.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Kuv {

engine::Prefab KuvSceneLoader::MakePrefab(engine::Color coverColor, std::string name) {
  return {std::move(name), [coverColor](engine::SceneObject& object) {
            auto* canvas = object.AddComponent<engine::Canvas>();
            canvas->sortingOrder = kCoverSortingOrder;
            auto* group = object.AddComponent<engine::CanvasGroup>();
            group->alpha = 0;
            engine::SceneObject* cover = object.AddChild("Cover");
            auto* rect = cover->AddComponent<engine::RectTransform>();
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            rect->sizeDelta = {0, 0};
            cover->AddComponent<engine::Image>()->color = coverColor;
            object.AddComponent<KuvSceneLoader>()->canvasGroup = group;
          }};
}

void KuvSceneLoader::InitSystem() {
  Object().SetActive(false);
  _progressWatch = Progress().Subscribe([this](const std::shared_ptr<Zelmo::CapacityData>& progress) {
    if (progress && progress->IsFull()) Hide();
  });
  _backGate = GetWorld().GetAppEvents().AddBackGate([this] { return Object().ActiveSelf(); });
}

// The gate's lambda holds this, so it must be gone before the loader is.
void KuvSceneLoader::OnDestroy() { GetWorld().GetAppEvents().RemoveBackGate(_backGate); }

void KuvSceneLoader::UpdateSystem(float dt) {
  ZTaskQueue::UpdateSystem(dt);
  if (_fade) _fade->Run(dt);
}

void KuvSceneLoader::Load(Tasks tasks) {
  Object().SetActive(true);
  _waiting = std::move(tasks);
  Fade(0, 1, [this] { AddTasks(std::exchange(_waiting, {})); });
}

void KuvSceneLoader::Hide() {
  Fade(1, 0, [this] { Object().SetActive(false); });
}

// A Load during the fade-out replaces that fade together with its end action, so the cover is not
// deactivated under the new steps.
void KuvSceneLoader::Fade(float from, float to, std::function<void()> onDone) {
  auto easing = to > 0 ? Zelmo::Tween::Easing::OutExpo : Zelmo::Tween::Easing::InExpo;
  _fade = std::make_unique<Zelmo::Tween::InterpolationFloat>(
      std::make_shared<Zelmo::Tween::Timing>(kFadeDuration, easing), from, to);
  _fade->OnLerp = [this](float v) { SetAlpha(v); };
  // The fade is dropped inside its own OnDone (which runs from a copy); onDone may start the next.
  _fade->OnDone = [this, onDone = std::move(onDone)] {
    _fade.reset();
    onDone();
  };
}

// Snaps the last tenth to opaque: 0.95 becomes 1, 0.85 stays. With the expo easings the cover is
// thus solid for most of both fades.
void KuvSceneLoader::SetAlpha(float v) {
  if (canvasGroup) canvasGroup->alpha = v > 0.9f ? 1.0f : v;
}

}  // namespace Kuv
