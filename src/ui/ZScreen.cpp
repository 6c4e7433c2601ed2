/*
 * Default behaviour of a screen: visibility is the object's own active flag, changed at once, and
 * init and update are passed on to the child components.
 */
#include "ui/ZScreen.h"

#include "engine/SceneObject.h"

namespace Zelmo::UI {

bool ZScreen::IsVisible() const { return Object().ActiveSelf(); }

void ZScreen::SetVisible(bool visible) { Object().SetActive(visible); }

void ZScreen::SetShow(bool flag, std::function<void()> onDone) {
  SetVisible(flag);
  if (onDone) onDone();
}

void ZScreen::InitScreen(Core::ISceneStarter* sceneStarter, ZScreenManager& controller) {
  _sceneStarter = sceneStarter;
  _screenManager = &controller;
  // Gathered once, inactive children included; components added later are not updated.
  _components = Object().GetComponentsInChildren<IScreenComponent>(true);
  for (IScreenComponent* component : _components) component->InitScreenComponent(*this);
}

void ZScreen::UpdateScreen(float dt) {
  for (IScreenComponent* component : _components) component->UpdateScreenComponent(dt);
}

}  // namespace Zelmo::UI
