/*
 * Keeps ready-made copies of particle effects and lends them out by id. MakeCopies fills _objects,
 * which owns the copies, and _pool, which gets plain pointers to them; Activate takes one from the
 * pool and places it, and Update polls the copies so that one whose effect has ended is released.
 * Refill is installed as the pool's OnPoolEmpty callback and may add copies. InitSceneController
 * has to run before Activate can find anything.
 */
#include "ui/ZParticlePool.h"

#include "core/Print.h"
#include "engine/Camera.h"
#include "engine/ParticleEffect.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Zelmo::TwoDee {

// --- ZParticleObject ------------------------------------------------------------------------

// The effect's systems are visited in place: IsPlaying is asked every frame a copy is out.
void ZParticleObject::PlayAll() {
  _particle->Object().ForEachComponentInChildren<engine::ParticleEffect>(true, [](auto& system) { system.Play(); });
}

void ZParticleObject::StopAll() {
  _particle->Object().ForEachComponentInChildren<engine::ParticleEffect>(true, [](auto& system) { system.Stop(true); });
}

void ZParticleObject::InitPoolObject(Generic::ZObjectPool& pool) {
  _pool = &pool;
  StopAll();
  _particle->Object().SetActive(false);
}

void ZParticleObject::OnActivated() {
  _particle->Object().SetActive(true);
  PlayAll();
  _playing = true;
  // Lets a SetPosition before the next UpdateObject restart the burst at the new place; Activate
  // depends on this, since it moves the copy only after taking it from the pool.
  _justStarted = true;
}

void ZParticleObject::OnReleased() {
  _playing = false;
  StopAll();
  _particle->Object().SetActive(false);
}

void ZParticleObject::Release() {
  if (_pool) _pool->Release(this);
}

void ZParticleObject::UpdateObject(float) {
  _justStarted = false;
  // _playing keeps idle copies, whose effects are stopped too, from being released again.
  if (_playing && !IsPlaying()) Release();
}

bool ZParticleObject::IsPlaying() const {
  bool playing = false;
  _particle->Object().ForEachComponentInChildren<engine::ParticleEffect>(
      true, [&](const engine::ParticleEffect& system) { playing = playing || system.IsPlaying(); });
  return playing;
}

engine::Vec3 ZParticleObject::Position() const { return _particle->Object().Position(); }

void ZParticleObject::SetPosition(engine::Vec3 world) {
  _particle->Object().SetPosition(world);
  // Particles are born where their effect is: a burst begun before the move is begun again here.
  if (!_justStarted) return;
  StopAll();
  PlayAll();
}

// --- ZParticlePool --------------------------------------------------------------------------

void ZParticlePool::InitSceneController(Core::ISceneStarter&) {
  for (const TemplateConfig& config : templates) MakeCopies(config);
  _pool.OnPoolEmpty = [this](const std::string& id) { return Refill(id); };
  _pool.OnReleased = [](Generic::IPoolObject*) {};
}

void ZParticlePool::MakeCopies(const TemplateConfig& config) {
  if (!config.template_) {
    Print::Warn("ZParticlePool: effect", config.id, "has no template; it will play nothing");
    return;
  }
  for (int i = 0; i < config.initCount; ++i) {
    engine::SceneObject* copy = GetWorld().Instantiate(config.template_, &Object());
    copy->SetName("");
    auto* particle = copy->GetComponent<engine::ParticleEffect>();
    if (!particle) {
      Print::Warn("ZParticlePool: the template of", config.id, "has no particle effect at its root");
      // Further copies of this template would lack the effect too, so this one is destroyed and
      // the loop ends.
      copy->Destroy();
      return;
    }
    auto& object = _objects.emplace_back(std::make_unique<ZParticleObject>(*particle, config.id));
    _pool.Add(object.get());
  }
}

// Exact ids here: only the config named by the request refills.
bool ZParticlePool::Refill(const std::string& id) {
  for (const TemplateConfig& config : templates) {
    if (config.id != id) continue;
    if (!config.cloneWhenEmpty) return false;
    std::size_t before = _objects.size();
    MakeCopies(config);
    // With initCount 4, a first refill takes four copies to eight and returns true; a missing
    // template or an initCount of 0 adds nothing and returns false.
    return _objects.size() > before;
  }
  return false;
}

ZParticleObject* ZParticlePool::Activate(const std::string& id, engine::Vec3 worldPos) {
  // MakeCopies adds only ZParticleObject instances to _pool, so this downcast holds.
  auto* object = static_cast<ZParticleObject*>(_pool.Get(id));
  if (!object) return nullptr;
  // A copy at z -2 activated at (3, 4, 0) lands at (3, 4, -2), so its depth survives reuse.
  object->SetPosition({worldPos.x, worldPos.y, object->Position().z});
  return object;
}

// A UI element's place in the world is where the main camera sees its spot on the screen.
ZParticleObject* ZParticlePool::Activate(const std::string& id, const engine::SceneObject& transform) {
  auto* rect = transform.GetComponent<engine::RectTransform>();
  // A plain object needs no camera; a UI element without a main camera also falls back to its
  // Position().
  engine::Camera* camera = rect ? engine::Camera::Main(GetWorld()) : nullptr;
  if (!camera) return Activate(id, transform.Position());
  return Activate(id, camera->ScreenToWorldPoint({rect->ScreenPosition(), 0}));
}

bool ZParticlePool::Stop(const std::string& id) { return _pool.TryRelease(id); }

std::size_t ZParticlePool::CountOf(const std::string& id) const {
  std::size_t n = 0;
  // Adds 1 for each match, so idle copies and handed-out ones are both counted.
  for (const auto& object : _objects) n += object->ObjId() == id;
  return n;
}

void ZParticlePool::Update(float dt) {
  // Releasing changes only the pool's queues, never this list.
  for (const auto& object : _objects) object->UpdateObject(dt);
}

}  // namespace Zelmo::TwoDee
