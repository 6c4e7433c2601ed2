#pragma once
// Bursts of small sprites: each play cycle emits burstCount particles at once and then
// emissionRate per second until the cycle's duration ends (again and again when looping). Particles
// live in world space from where the effect was when they were born, fly with a random speed in a
// spray around `direction`, fall with gravity, spin, grow or shrink and change colour (by default
// they fade out) over their lifetime. Simulated in Update with the world's scaled frame time; drawn
// in the effect's sorting layer and order.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

struct FloatRange {
  float min = 0, max = 0;
};

struct Particle {
  Vec2 position;                 // world units
  Vec2 velocity;                 // world units per second
  float age = 0, lifetime = 1;   // seconds
  float size = 1;                // world units across at birth
  float rotation = 0, spin = 0;  // degrees, degrees per second

  float LifeFraction() const { return lifetime > 0 ? std::min(age / lifetime, 1.0f) : 1.0f; }
};

class ParticleEffect : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;  // nullptr: plain squares in the particle colour
  int burstCount = 10;
  float emissionRate = 0;  // particles per second after the burst, while a cycle runs
  float duration = 1;      // seconds of one cycle
  bool loop = false;
  bool playOnAwake = true;  // plays whenever it becomes enabled
  FloatRange lifetime{1, 1};
  FloatRange startSpeed{1, 2};         // world units per second
  float direction = 90;                // degrees counter-clockwise from +x: the middle of the spray
  float spread = 360;                  // degrees of the spray around direction
  Vec2 gravity;                        // world units per second squared
  FloatRange startSize{0.25f, 0.25f};  // world units across the sprite's wider side
  float endSizeScale = 1;              // size at the end of life, as a multiple of the birth size
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  FloatRange rotationSpeed{0, 0};  // degrees per second

  // Starts a cycle with its burst; nothing when already emitting. Living particles carry on.
  void Play();
  // Ends emission; living particles finish their lives unless clear is asked.
  void Stop(bool clear = false);
  void Clear() { _particles.clear(); }
  // Emits n particles now, playing or not.
  void Emit(int n);
  bool IsEmitting() const { return _emitting; }
  // Emitting, or particles still alive.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& Particles() const { return _particles; }
  // Makes the random choices repeatable.
  void SetSeed(std::uint32_t seed) { _random.seed(seed); }

  // The particle's colour and size now.
  Color ColorOf(const Particle& p) const { return Color::Lerp(startColor, endColor, p.LifeFraction()); }
  float SizeOf(const Particle& p) const { return p.size * Lerp(1, endSizeScale, p.LifeFraction()); }

  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;
  Rect Bounds() const override;
  void Draw(DrawBatch& batch, const Affine2& worldToScreen) const override;

 private:
  float Pick(FloatRange range);
  void Simulate(float dt);
  void RunCycle(float dt);
  Vec2 ExtentOf(const Particle& p) const;

  std::vector<Particle> _particles;
  std::mt19937 _random{std::random_device{}()};
  bool _emitting = false;
  float _cycleTime = 0;
  float _emissionDebt = 0;
};

}  // namespace engine
