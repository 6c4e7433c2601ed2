#pragma once
// The cooking kit's view of the game controller: whether the game may progress, its state flags,
// the scene's starter and camera, and the commands that end a level.
#include "core/ISceneStarter.h"
#include "core/ZObservable.h"

namespace engine {
class Camera;
}

namespace Kuv::Cook {

class IKuvCookGameController {
 public:
  virtual ~IKuvCookGameController() = default;

  // Started and neither won, lost nor paused: customers, gauges and stations run.
  virtual bool CanUpdateGameProgress() const = 0;
  // Won or lost.
  virtual bool IsGameCompleteOrOver() const = 0;
  virtual Zelmo::Generic::ZObservable<bool>& IsPaused() = 0;
  virtual Zelmo::Generic::ZObservable<bool>& IsGameComplete() = 0;
  virtual Zelmo::Generic::ZObservable<bool>& IsGameOver() = 0;
  virtual Zelmo::Generic::ZObservable<bool>& IsGameStarted() = 0;
  virtual Zelmo::Core::ISceneStarter* SceneStarter() const = 0;
  // The engine object, through the scene's starter; nullptr before the scene starts.
  Zelmo::Core::ZEngine* Engine() const { return SceneStarter() ? SceneStarter()->Engine() : nullptr; }
  // The camera that draws the kitchen.
  virtual engine::Camera* RenderCamera() const = 0;

  // How fast the level's clocks run (customers, patience, machines): 1 normal, below 1 slower.
  virtual float GameSpeed() const { return 1; }
  // Relaxed play: patience never runs out and there is no time limit.
  virtual bool IsRelaxed() const { return false; }

  virtual void SetNextLevel() = 0;
  virtual void Restart() = 0;
  virtual void BackOut() = 0;
};

}  // namespace Kuv::Cook
