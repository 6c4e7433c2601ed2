/*
 * Moves points round a circle, along a wave and along an arc, with tick lengths that land on
 * easily computed positions. The circle and the projectile build up time from Update, whereas the
 * wave takes its sideways swing from a clock's absolute time and uses the tick just for drifting
 * forward. The projectile does not move until Launch is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Time.h"
#include "tween/ZTweenCircular.h"
#include "tween/ZTweenProjectile.h"
#include "tween/ZTweenWavy.h"

namespace {
using namespace Zelmo::Tween;
using engine::Vec2;

TEST(ZTweenCircularTest, GoesRoundTheCentreAtItsSpeed) {
  // The angle starts at 0, to the right of the centre, and grows anticlockwise: a quarter turn
  // after 0.5 s gives (1, 1 + 2), a half turn after 1 s gives (1 - 2, 1).
  ZTweenCircular circle({1, 1}, 2.0f, engine::kPi);  // half a turn per second
  Vec2 at;
  circle.OnLerp = [&](Vec2 p) { at = p; };
  circle.Update(0.5f);
  EXPECT_NEAR(at.x, 1.0f, 1e-5);
  EXPECT_NEAR(at.y, 3.0f, 1e-5);
  circle.Update(0.5f);
  EXPECT_NEAR(at.x, -1.0f, 1e-5);
  EXPECT_NEAR(at.y, 1.0f, 1e-5);
}

TEST(ZTweenWavyTest, DriftsAlongItsDirectionAndWavesAcross) {
  engine::Time clock;
  clock.time = 0.1;  // with the default Frequency 5 the wave is sin(0.5) x Magnitude
  Vec2 pos{1, 1};
  ZTweenWavy::Options options;
  options.Speed = 2;
  options.Magnitude = 0.5f;
  // Read on each update and written back by CurPos, so the drift adds to the position the owner
  // really has.
  options.Pos = [&] { return pos; };
  ZTweenWavy horizontal(options, clock);
  horizontal.CurPos = [&](Vec2 p) { pos = p; };
  horizontal.Update(0.5f);
  // Forward movement is speed times tick: 1 + 2 x 0.5 = 2.
  EXPECT_FLOAT_EQ(pos.x, 2.0f);
  EXPECT_FLOAT_EQ(pos.y, 1.0f + std::sin(0.5f) * 0.5f);

  options.Dir = ZTweenWavy::Direction::Vertical;
  pos = {0, 0};
  ZTweenWavy vertical(options, clock);
  vertical.CurPos = [&](Vec2 p) { pos = p; };
  vertical.Update(0.5f);
  EXPECT_FLOAT_EQ(pos.y, 1.0f);
  EXPECT_FLOAT_EQ(pos.x, std::sin(0.5f) * 0.5f);

  // A value outside the enum is neither horizontal nor vertical; the update then reports no
  // position at all.
  options.Dir = static_cast<ZTweenWavy::Direction>(7);
  ZTweenWavy invalid(options, clock);
  bool moved = false;
  invalid.CurPos = [&](Vec2) { moved = true; };
  invalid.Update(0.5f);
  EXPECT_FALSE(moved);
}

TEST(ZTweenProjectileTest, FliesAlongAnArcHighestHalfWayAndLaunchesOnceAtATime) {
  std::vector<ZTweenProjectile::LaunchEv> points;
  int starts = 0, dones = 0;
  ZTweenProjectile::Options options;
  options.From = {0, 0};
  options.To = {4, 0};
  options.Duration = 1.0f;
  options.ArcHeight = 2.0f;
  options.OnLaunching = [&](const ZTweenProjectile::LaunchEv& ev) { points.push_back(ev); };
  options.OnStart = [&] { ++starts; };
  options.OnDone = [&] { ++dones; };
  ZTweenProjectile projectile(options);
  projectile.Launch().Update(0.5f);
  EXPECT_EQ(starts, 1);  // also without a start delay
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].Pos, Vec2(2, 2));
  EXPECT_FLOAT_EQ(points[0].LerpProgress, 0.5f);
  // By symmetry a restarted flight would also be at height 1.5 after 0.25 s. The landing shows the
  // difference: 0.5 + 0.25 + 0.3 passes 1 s, while a restart would stand at 0.55.
  projectile.Launch();  // ignored while flying
  projectile.Update(0.25f);
  EXPECT_FLOAT_EQ(points.back().Pos.y, 1.5f);  // (1 - 4 * 0.25^2) * 2
  projectile.Update(0.3f);
  EXPECT_EQ(dones, 1);
  EXPECT_EQ(points.back().Pos, Vec2(4, 0));
  EXPECT_FALSE(projectile.IsLaunching());
  EXPECT_FALSE(projectile.IsPlaying().Value());
  // Landing frees the projectile for another Launch, which raises OnStart again; no new object is
  // needed.
  projectile.Launch().Update(0.1f);  // a new flight after landing
  EXPECT_EQ(starts, 2);
}

}  // namespace
