/*
 * Runs a particle emitter on a single list of live particles. Each Update first ages and moves the
 * existing ones and then emits the new ones, so a newborn stays at its origin until the next
 * frame. Whether the effect is emitting is kept apart from the particles, which can outlive the
 * cycle. Bounds and Draw both size particles through ExtentOf, so they agree.
 */
#include "engine/ParticleEffect.h"

#include "engine/DrawBatch.h"
#include "engine/SceneObject.h"

namespace engine {

float ParticleEffect::Pick(FloatRange range) {
  // A range without width returns min and uses up no random number, so widening a range changes
  // the later choices for the same seed.
  if (range.max <= range.min) return range.min;
  return std::uniform_real_distribution<float>(range.min, range.max)(_random);
}

void ParticleEffect::Play() {
  if (_emitting) return;
  _emitting = true;
  _cycleTime = 0;
  _emissionDebt = 0;
  Emit(burstCount);
}

void ParticleEffect::Stop(bool clear) {
  _emitting = false;
  if (clear) Clear();
}

void ParticleEffect::Emit(int n) {
  Vec2 origin = Object().Position().XY();
  for (int i = 0; i < n; ++i) {
    // Half the spread to either side: a direction of 90 with a spread of 90 gives angles from 45
    // to 135.
    float angle = (direction + Pick({-spread * 0.5f, spread * 0.5f})) * kDeg2Rad;
    float speed = Pick(startSpeed);
    Particle p;
    p.position = origin;
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.lifetime = Pick(lifetime);
    p.size = Pick(startSize);
    p.spin = Pick(rotationSpeed);
    _particles.push_back(p);
  }
}

void ParticleEffect::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() { Stop(true); }

void ParticleEffect::Update(float dt) {
  Simulate(dt);
  if (_emitting) RunCycle(dt);
}

void ParticleEffect::Simulate(float dt) {
  for (Particle& p : _particles) {
    p.age += dt;
    // Velocity changes before position: from rest, with gravity -10 and dt 0.1, the first step
    // already moves by -0.1.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEffect::RunCycle(float dt) {
  _cycleTime += dt;
  // _cycleTime already includes this frame, so dt is subtracted to find where the frame began, and
  // only time within the duration emits. With duration 1, 0.9 elapsed, dt 0.3 and rate 10, 0.1
  // seconds count and one particle is due.
  _emissionDebt += emissionRate * std::min(dt, std::max(duration - (_cycleTime - dt), 0.0f));
  int due = static_cast<int>(_emissionDebt);
  // Keeps the fraction for later frames; at half a particle per frame, one appears every second
  // frame.
  _emissionDebt -= static_cast<float>(due);
  Emit(due);
  if (_cycleTime < duration) return;
  if (!loop) {
    _emitting = false;
    return;
  }
  // Carries the overshoot into the next cycle, 1.2 of 1 second becoming 0.2. The test avoids fmod
  // by zero; with no duration, a looping effect bursts on every update.
  _cycleTime = duration > 0 ? std::fmod(_cycleTime, duration) : 0;
  Emit(burstCount);
}

Vec2 ParticleEffect::ExtentOf(const Particle& p) const {
  float across = SizeOf(p);
  Vec2 s = sprite ? sprite->UnitSize() : Vec2{1, 1};
  // The wider side gets the full size: a 2 by 1 sprite at size 0.5 covers 0.5 by 0.25.
  float wider = std::max(s.x, s.y);
  return wider > 0 ? Vec2{across * s.x / wider, across * s.y / wider} : Vec2{};
}

Rect ParticleEffect::Bounds() const {
  if (_particles.empty()) {
    Vec3 p = Object().Position();
    return {p.x, p.y, 0, 0};
  }
  Vec2 mn = _particles.front().position, mx = mn;
  for (const Particle& p : _particles) {
    // The half-diagonal covers the particle at any rotation.
    float reach = ExtentOf(p).Length() * 0.5f;
    mn = {std::min(mn.x, p.position.x - reach), std::min(mn.y, p.position.y - reach)};
    mx = {std::max(mx.x, p.position.x + reach), std::max(mx.y, p.position.y + reach)};
  }
  return Rect::FromMinMax(mn, mx);
}

void ParticleEffect::Draw(DrawBatch& batch, const Affine2& worldToScreen) const {
  if (_particles.empty()) return;
  Mesh& mesh = batch.MeshFor(sprite ? sprite->GetBitmap() : nullptr);
  for (const Particle& p : _particles) {
    Color c = ColorOf(p);
    if (c.a <= 0) continue;
    Vec2 extent = ExtentOf(p);
    // Particle positions are already in world space, so the effect's own transform is not applied.
    // The scale is 1 because the extent holds the size.
    Affine2 toScreen = worldToScreen * Affine2::TRS(p.position, p.rotation, {1, 1});
    mesh.AddQuad({-extent.x * 0.5f, -extent.y * 0.5f, extent.x, extent.y}, toScreen, UVRect::Full(), c);
  }
}

}  // namespace engine
