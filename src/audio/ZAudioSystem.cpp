/*
 * Forwards engine calls to a list of managers gathered once in InitSystem. Scene changes, frame
 * updates and GetManager all read that list, so a manager added to the hierarchy later is not
 * served.
 */
#include "audio/ZAudioSystem.h"

#include "core/ZEngine.h"
#include "engine/SceneObject.h"

namespace Zelmo::Audio {

void ZAudioSystem::InitSystem() {
  _managers = Object().GetComponentsInChildren<IAudioManager>(true);
  for (IAudioManager* manager : _managers) manager->InitAudioManager();
}

void ZAudioSystem::StartSystem(Core::ZEngine& gameEngine) {
  _onChangeScene = gameEngine.OnChangeScene.Add([this](const Core::ZEngine::ChangeSceneEv& ev) {
    for (IAudioManager* manager : _managers) manager->OnChangeScene(ev.Scene);
  });
}

void ZAudioSystem::UpdateSystem(float dt) {
  for (IAudioManager* manager : _managers) manager->UpdateAudio(dt);
}

}  // namespace Zelmo::Audio
