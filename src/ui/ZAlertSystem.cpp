/*
 * Relays alert requests to listening views, storing the options before raising OnShow so that
 * CurShowOptions already matches inside a listener.
 */
#include "ui/ZAlertSystem.h"

#include "core/ZEngine.h"
#include "engine/SceneObject.h"

namespace Zelmo::UI {

engine::Prefab ZAlertSystem::MakePrefab() {
  return {"ZAlertSystem", [](engine::SceneObject& o) { o.AddComponent<ZAlertSystem>(); }};
}

void ZAlertSystem::Show(ShowOptions options) {
  _curShowOptions = std::move(options);
  OnShow.Invoke(_curShowOptions);
}

void ZAlertSystem::Hide() { OnHide.Invoke(); }

void ZAlertSystem::StartSystem(Core::ZEngine& gameEngine) {
  _onChangeScene = gameEngine.OnChangeScene.Add([this](const Core::ZEngine::ChangeSceneEv& ev) {
    // The initial scene change drops nothing, so listeners added before it stay.
    if (ev.IsInitial()) return;
    OnShow.Clear();
    OnHide.Clear();
  });
}

}  // namespace Zelmo::UI
