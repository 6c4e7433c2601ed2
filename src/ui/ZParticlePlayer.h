#pragma once
// Plays a designer-chosen pooled effect wherever a finger moves on a touch surface (a trail under
// the dragging finger), and plays effects by id at screen or world points for others.
#include <string>

#include "core/ISceneStarter.h"
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}

namespace Zelmo::UI {
class ZTouchSurface;
}

namespace Zelmo::TwoDee {

class ZParticlePool;

class ZParticlePlayer : public engine::Component, public Core::ISceneController {
 public:
  engine::Camera* renderCamera = nullptr;     // designer-set (the main camera when none)
  UI::ZTouchSurface* touchSurface = nullptr;  // designer-set
  std::string swipeParticleId;                // designer-set

  ZParticlePool* ParticlePool() const { return _particlePool; }

  // Once the scene's controllers are all initialised: finds the pool and follows the surface.
  void InitSceneController(Core::ISceneStarter& starter) override;

  // Plays id at a screen point (pixels, origin bottom-left); nothing for an empty id.
  void PlayParticle(const std::string& id, engine::Vec2 screenPos);
  // Plays id at a world point; nothing for an empty id.
  void PlayParticle(const std::string& id, engine::Vec3 worldPos);

 private:
  void OnStart(Core::ISceneStarter& starter);

  ZParticlePool* _particlePool = nullptr;
  Generic::ZScopedSubscription _onStart;
  Generic::ZScopedSubscription _onMovingTouch;
};

}  // namespace Zelmo::TwoDee
