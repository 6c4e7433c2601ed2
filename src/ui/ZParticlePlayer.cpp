/*
 * Connects a touch surface to the particle pool. Setup only subscribes to the scene start; OnStart
 * then looks up the pool and follows the surface, and a moving touch goes from screen point to
 * world point to ZParticlePool::Activate.
 */
#include "ui/ZParticlePlayer.h"

#include "core/Assert.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "ui/ZParticlePool.h"
#include "ui/ZTouchSurface.h"

namespace Zelmo::TwoDee {

void ZParticlePlayer::InitSceneController(Core::ISceneStarter& starter) {
  _onStart = starter.OnStartSceneController().Add(this, &ZParticlePlayer::OnStart);
}

void ZParticlePlayer::OnStart(Core::ISceneStarter& starter) {
  _particlePool = starter.GetController<ZParticlePool>();
  Assert::Null(_particlePool, &Object(), "ZParticlePlayer: the scene has no ZParticlePool controller");
  Assert::Null(touchSurface, &Object(), "ZParticlePlayer: set its touchSurface");
  // Without a surface only the finger trail is missing; PlayParticle still works.
  if (!touchSurface) return;
  _onMovingTouch = touchSurface->OnMovingTouch.Add(
      [this](const UI::ZTouchSurface::Touch& touch) { PlayParticle(swipeParticleId, touch.ScreenPos()); });
}

void ZParticlePlayer::PlayParticle(const std::string& id, engine::Vec2 screenPos) {
  if (id.empty()) return;
  engine::Camera* camera = renderCamera ? renderCamera : engine::Camera::Main(GetWorld());
  if (!camera) return;
  PlayParticle(id, camera->ScreenToWorldPoint({screenPos, 0}));
}

void ZParticlePlayer::PlayParticle(const std::string& id, engine::Vec3 worldPos) {
  // Calls made before OnStart has found the pool are ignored.
  if (id.empty() || !_particlePool) return;
  _particlePool->Activate(id, worldPos);
}

}  // namespace Zelmo::TwoDee
