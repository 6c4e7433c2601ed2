/*
 * Checks how a particle effect emits, ages, stops and draws its particles, by stepping the scene
 * through simulated time. MakeEffect builds an effect with a fixed seed and a burst of 20, each
 * test adjusts its fields before calling Play or Emit, and Run moves time on in small steps. Most
 * checks read the live particles directly, while the last one draws a frame and measures the
 * recorded triangles.
 */
#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "engine/ParticleEffect.h"
#include "engine/WorldDraw.h"
#include "support/SceneDriver.h"

namespace {

using engine::ParticleEffect;

class ParticleEffectTest : public draw_test::DrawTest {
 protected:
  ParticleEffect* MakeEffect(bool playOnAwake = false) {
    engine::SceneObject* o = world.CreateObject("Sparkle");
    // The object stays inactive until the fields are set, because activation is what triggers
    // playOnAwake. Otherwise the effect would wake with its default settings.
    o->SetActive(false);
    auto* fx = o->AddComponent<ParticleEffect>();
    fx->SetSeed(7);
    fx->playOnAwake = playOnAwake;
    fx->burstCount = 20;
    fx->lifetime = {0.5f, 1.0f};
    o->SetActive(true);
    return fx;
  }
  void Run(float seconds, float dt = 0.05f) { driver.Seconds(seconds, dt); }
  testing_support::SceneDriver driver{world};
};

TEST_F(ParticleEffectTest, BurstLivesItsLifetimeAndThenTheEffectStops) {
  ParticleEffect* fx = MakeEffect();
  EXPECT_FALSE(fx->IsPlaying());
  fx->Play();
  EXPECT_EQ(fx->ParticleCount(), 20);
  fx->Emit(5);
  EXPECT_EQ(fx->ParticleCount(), 25);
  // 0.45 s is just below the shortest lifetime of 0.5 s. The next run brings the total to 1.55 s,
  // past the longest lifetime of 1 s even for the particles added by Emit.
  Run(0.45f);
  EXPECT_EQ(fx->ParticleCount(), 25) << "none outlives less than its shortest lifetime";
  Run(1.1f);
  EXPECT_EQ(fx->ParticleCount(), 0);
  EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(ParticleEffectTest, ParticlesFadeShrinkAndFallWithGravity) {
  ParticleEffect* fx = MakeEffect();
  fx->lifetime = {2, 2};
  fx->startSpeed = {0, 0};
  fx->gravity = {0, -4};
  fx->endSizeScale = 0.5f;
  fx->Object().SetPosition({1, 2, 0});
  fx->Play();
  // One second is half of the 2 s lifetime, so alpha has gone from 1 to 0.5 and the size from 0.25
  // halfway to half of that, a factor of 0.75.
  Run(1.0f);
  ASSERT_EQ(fx->ParticleCount(), 20);
  for (const engine::Particle& p : fx->Particles()) {
    EXPECT_NEAR(p.position.x, 1, 1e-4f);
    EXPECT_LT(p.position.y, 2 - 1.5f);  // about 2 - 0.5 * 4 * 1^2
    EXPECT_NEAR(fx->ColorOf(p).a, 0.5f, 1e-3f);
    EXPECT_NEAR(fx->SizeOf(p), 0.25f * 0.75f, 1e-4f);
  }
}

TEST_F(ParticleEffectTest, SpeedAndDirectionStayInTheirRanges) {
  ParticleEffect* fx = MakeEffect();
  fx->startSpeed = {2, 3};
  fx->direction = 0;
  fx->spread = 60;
  fx->Emit(200);
  for (const engine::Particle& p : fx->Particles()) {
    float speed = p.velocity.Length();
    float angle = std::atan2(p.velocity.y, p.velocity.x) * engine::kRad2Deg;
    EXPECT_GE(speed, 2 - 1e-4f);
    EXPECT_LE(speed, 3 + 1e-4f);
    // The spread is the full width of the cone, so 60 degrees allows 30 to either side of the
    // direction.
    EXPECT_LE(std::fabs(angle), 30 + 1e-3f);
  }
}

TEST_F(ParticleEffectTest, LoopingAndRateKeepEmittingUntilStopped) {
  ParticleEffect* fx = MakeEffect();
  fx->burstCount = 0;
  fx->emissionRate = 10;
  fx->duration = 1;
  fx->loop = true;
  fx->lifetime = {10, 10};
  fx->Play();
  Run(3.0f);
  // 10 particles per second for 3 s make 30, give or take one for the stepping. The duration is
  // only 1 s, so looping is needed to get there, and the 10 s lifetime keeps any from dying during
  // the test.
  EXPECT_NEAR(fx->ParticleCount(), 30, 1);
  fx->Stop();
  Run(1.0f);
  EXPECT_NEAR(fx->ParticleCount(), 30, 1);
  EXPECT_TRUE(fx->IsPlaying()) << "still playing while particles live";
  // A plain Stop only ends the emission; passing true also removes the living particles, so the
  // effect is over at once.
  fx->Stop(true);
  EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(ParticleEffectTest, PlaysOnActivationAndClearsWhenDeactivated) {
  ParticleEffect* fx = MakeEffect(true);
  EXPECT_EQ(fx->ParticleCount(), 20);
  fx->Object().SetActive(false);
  EXPECT_FALSE(fx->IsPlaying());
  fx->Object().SetActive(true);
  // 20 and not 40: deactivating dropped the first burst, and activating again started a new one.
  EXPECT_EQ(fx->ParticleCount(), 20);
}

TEST_F(ParticleEffectTest, DrawnAsOneQuadPerVisibleParticleInItsSortingOrder) {
  auto spark = draw_test::SolidSprite(engine::Color::White(), 8);
  auto backdrop = draw_test::SolidSprite(engine::Color::White(), 8);
  ParticleEffect* fx = MakeEffect();
  fx->sprite = spark;
  fx->sortingOrder = -1;
  AddSprite("backdrop", backdrop);
  fx->Play();
  engine::DrawFrame(world, backend);
  ASSERT_EQ(backend.draws.size(), 2u);
  EXPECT_EQ(backend.draws[0].bitmapId, spark->GetBitmap()->Id());
  EXPECT_EQ(backend.draws[0].TriangleCount(), 40);
  // 0.25 units across at 72 pixels per unit.
  EXPECT_NEAR(draw_test::CoveredArea(backend.draws[0].vertices, backend.draws[0].indices), 20 * 18 * 18, 1);
}

}  // namespace
