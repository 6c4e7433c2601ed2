#pragma once
// One-shot particle effects played from a per-scene pool of copies made at scene start, so that
// playing an effect makes no objects during play unless an id runs dry (and its config allows
// more copies). A copy goes back to the pool on the first frame after its effect has stopped.
//
//   pool->templates.push_back({SparklePrefab(), "sparkle", 4, true});
//   ... the scene starter calls InitSceneController ...
//   pool->Activate("sparkle", engine::Vec3{3, 4, 0});
#include <memory>
#include <string>
#include <vector>

#include "core/ISceneStarter.h"
#include "core/ZObjectPool.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Prefab.h"

namespace engine {
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace Zelmo::TwoDee {

// One pooled copy of an effect template.
class ZParticleObject : public Generic::IPoolObject {
 public:
  ZParticleObject(engine::ParticleEffect& particle, std::string id) : _particle(&particle), _id(std::move(id)) {}

  std::string ObjId() const override { return _id; }
  // Stops and hides the copy.
  void InitPoolObject(Generic::ZObjectPool& pool) override;
  // Shows the copy and plays it.
  void OnActivated() override;
  // Stops and hides the copy.
  void OnReleased() override;
  // Returns the copy to its pool now.
  void Release();
  // Returns the copy to its pool when it was playing and its effect has stopped.
  void UpdateObject(float dt);

  // The effect (or one of its children's) still emits or has living particles.
  bool IsPlaying() const;
  // Handed out and not yet returned.
  bool IsHandedOut() const { return _playing; }
  engine::Vec3 Position() const;
  // Moves the copy. A burst started this frame is started again where the copy now is, so an
  // effect handed out and placed at once plays at its place.
  void SetPosition(engine::Vec3 world);
  engine::ParticleEffect& Particle() const { return *_particle; }

 private:
  void PlayAll();
  void StopAll();

  engine::ParticleEffect* _particle;
  std::string _id;
  Generic::ZObjectPool* _pool = nullptr;
  bool _playing = false;
  bool _justStarted = false;  // played, and no frame has run since
};

class ZParticlePool : public engine::Component, public Core::ISceneController {
 public:
  struct TemplateConfig {
    engine::Prefab template_;  // the effect copied: a prefab whose root carries a ParticleEffect
    std::string id;            // the key callers use
    int initCount = 1;         // copies made at scene start, and each time the pool refills
    bool cloneWhenEmpty = false;
  };

  std::vector<TemplateConfig> templates;  // designer-set

  // Makes every config's copies and lets exhausted ids refill when their config allows.
  void InitSceneController(Core::ISceneStarter& starter) override;

  // Hands out and plays a copy of the effect at x and y of worldPos (the copy keeps its z); none
  // when the id is unknown or exhausted.
  ZParticleObject* Activate(const std::string& id, engine::Vec3 worldPos);
  // At the transform's world position; for a UI element, the world point under its screen place.
  ZParticleObject* Activate(const std::string& id, const engine::SceneObject& transform);
  // Returns the first playing copy of id (standard comparison) to the pool now; false when none.
  bool Stop(const std::string& id);

  // Every copy ever made.
  const std::vector<std::unique_ptr<ZParticleObject>>& Objects() const { return _objects; }
  std::size_t CountOf(const std::string& id) const;

  void Update(float dt) override;

 private:
  void MakeCopies(const TemplateConfig& config);
  bool Refill(const std::string& id);

  Generic::ZObjectPool _pool;
  std::vector<std::unique_ptr<ZParticleObject>> _objects;
};

}  // namespace Zelmo::TwoDee
