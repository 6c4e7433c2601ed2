/*
 * Covers the screen with an animated figure while something is awaited. The overlay object starts
 * hidden, and Show switches it on, building the figure the first time. UpdateSystem counts down an
 * optional timeout and hides the overlay through the same Show, while a back gate tied to
 * _isShowing follows its state.
 */
#include "services/KuvLoading.h"

#include "core/Assert.h"
#include "engine/AppEvents.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "platform/OverlayKit.h"

namespace Kuv {

void KuvLoadingObject::Init() {
  engine::Resources& resources = GetWorld().GetResources();
  _sprites.clear();
  // Frames are numbered from 1, so the default loads frame_1 to frame_15. A missing one is
  // reported and left out, and the rest still play.
  for (int i = 1; i <= maxFrame; ++i) {
    auto sprite = resources.LoadSprite(resourcePath + "/frame_" + std::to_string(i));
    Zelmo::Assert::Null(sprite, &Object(), "KuvLoadingObject: a frame of the busy figure is missing");
    if (sprite) _sprites.push_back(sprite);
  }
  if (_sprites.empty()) return;
  imgActor->sprite = _sprites.front();
  // Both ends of the frame time are equal, which gives a steady pace: 15 frames at 0.06 seconds
  // make a loop of 0.9 seconds.
  Zelmo::Anim::AnimData anim{animId, _sprites, {duration, duration}, {0, 0}, -1, false};
  _animController = std::make_unique<Zelmo::Anim::CAnimations>(std::vector<Zelmo::Anim::AnimData>{anim});
  _animController->CurSprite = [this](const std::shared_ptr<engine::Sprite>& sprite) { imgActor->sprite = sprite; };
  _animController->Play(animId);
}

void KuvLoadingObject::Update(float dt) {
  if (_animController) _animController->Update(dt);
}

engine::Prefab KuvLoading::MakePrefab() {
  return {"KuvLoading", [](engine::SceneObject& object) {
            auto* loading = object.AddComponent<KuvLoading>();
            // Placed below the parental gate, which sits at kOverlayOrder + 30.
            object.AddComponent<engine::Canvas>()->sortingOrder = platform::kOverlayOrder - 10;
            platform::AddBackdrop(object, engine::Color::Hex(0x00000090, true));
            loading->templateLoadingObj = {
                "KuvLoadingObject", [](engine::SceneObject& o) {
                  o.AddComponent<engine::RectTransform>();
                  auto* figure = o.AddComponent<KuvLoadingObject>();
                  figure->resourcePath = "sprites/loading";
                  figure->imgActor = platform::AddPicture(o, "Actor", "", {0, 40}, {420, 420});
                  figure->imgActor->raycastTarget = false;
                }};
          }};
}

void KuvLoading::StartSystem(Zelmo::Core::ZEngine& /*engine*/) {
  Object().SetActive(false);
  _backGate = GetWorld().GetAppEvents().AddBackGate([this] { return _isShowing; });
}

// The gate's lambda holds `this`, so it must be removed before the component goes.
void KuvLoading::OnDestroy() { GetWorld().GetAppEvents().RemoveBackGate(_backGate); }

void KuvLoading::UpdateSystem(float dt) {
  if (_timer && !_timer->UpdateTimer(dt)) {
    _timer.reset();
    Show(false);
  }
}

void KuvLoading::Show(bool flag, float timeout) {
  // A repeated call with the same flag does nothing, so showing again with a new timeout doesn't
  // alter the one running.
  if (flag == _isShowing) return;
  _isShowing = flag;
  Object().SetActive(flag);
  if (!flag) {
    // Clears the countdown so that a leftover timeout can't close a later showing.
    _timer.reset();
    return;
  }
  if (!_obj) {
    _obj = GetWorld().Instantiate(templateLoadingObj, &Object());
    if (auto* figure = _obj->GetComponent<KuvLoadingObject>()) figure->Init();
  }
  // With no timeout, or one of 0.1 or less, the overlay stays until Show(false) is called.
  if (timeout > 0.1f) _timer = std::make_unique<Zelmo::Chrono::ObservableTimer>(timeout);
}

}  // namespace Kuv
