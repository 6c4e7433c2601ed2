// Pooled one-shot effects: copies made at scene start, handed out by id, back by themselves.
#include <gtest/gtest.h>

#include "core/SceneStarter.h"
#include "engine/Image.h"
#include "engine/ParticleEffect.h"
#include "ui/UiWorld.h"
#include "ui/ZParticlePlayer.h"
#include "ui/ZParticlePool.h"
#include "ui/ZTouchSurface.h"

namespace {

using Zelmo::TwoDee::ZParticlePool;

// A short effect of three particles with a glow child of one. It emits for 0.05 s and its
// particles live 0.2 s, so unless it loops it is over after 0.25 s at most.
engine::Prefab Effect(bool loop = false) {
  // The flag is captured by value because this function runs later, when the pool makes its
  // copies.
  return {"Puff", [loop](engine::SceneObject& o) {
            o.SetLocalPosition({0, 0, -1});
            auto* fx = o.AddComponent<engine::ParticleEffect>();
            // Copies must stay still until the pool plays them.
            fx->playOnAwake = false;
            fx->burstCount = 3;
            fx->duration = 0.05f;
            fx->lifetime = {0.2f, 0.2f};
            fx->loop = loop;
            auto* glow = o.AddChild("Glow")->AddComponent<engine::ParticleEffect>();
            glow->playOnAwake = false;
            glow->burstCount = 1;
            glow->duration = 0.1f;
            glow->lifetime = {0.1f, 0.1f};
          }};
}

class ZParticlePoolTest : public ui_test::UiWorld {
 protected:
  // A template is given as prefab, id, number of copies, and whether to make more when all are
  // out. Both components are fully set up before the starter runs, as the pool makes its copies
  // when the scene starts.
  void Start(std::vector<ZParticlePool::TemplateConfig> templates) {
    pool = world.CreateObject("Pool")->AddComponent<ZParticlePool>();
    pool->templates = std::move(templates);
    player = world.CreateObject("Player")->AddComponent<Zelmo::TwoDee::ZParticlePlayer>();
    auto* rect = Rect("Surface", {640, 360}, {400, 400});
    rect->Object().AddComponent<engine::Image>();
    player->touchSurface = rect->Object().AddComponent<Zelmo::UI::ZTouchSurface>();
    player->renderCamera = camera;
    player->swipeParticleId = "puff";
    Starter({&pool->Object(), &player->Object()});
    Frame();
  }
  int Objects() {
    int n = 0;
    // The comma expression counts the object and returns true to go on. Inactive objects are
    // visited too, since idle copies are hidden and must be counted.
    world.VisitAll(true, [&](const engine::SceneObject&) { return ++n, true; });
    return n;
  }
  int HandedOut() {
    int n = 0;
    for (auto& o : pool->Objects()) n += o->IsHandedOut();
    return n;
  }
  ZParticlePool* pool = nullptr;
  Zelmo::TwoDee::ZParticlePlayer* player = nullptr;
};

TEST_F(ZParticlePoolTest, AnExhaustedIdWithoutCloningPlaysNothingUntilACopyComesBack) {
  Start({{Effect(), "puff", 2, false}});
  // Counted after the start, so the first copies are included and any difference later comes from
  // Activate.
  int objects = Objects();
  EXPECT_NE(pool->Activate("puff", engine::Vec3{0, 0, 0}), nullptr);
  EXPECT_NE(pool->Activate("puff", engine::Vec3{1, 0, 0}), nullptr);
  EXPECT_EQ(pool->Activate("puff", engine::Vec3{2, 0, 0}), nullptr);
  EXPECT_EQ(Objects(), objects);
  Frame(15);  // 0.25 s: the bursts have died out and the copies went back by themselves
  EXPECT_EQ(HandedOut(), 0);
  for (auto& o : pool->Objects()) EXPECT_FALSE(o->Particle().Object().ActiveSelf()) << "idle copies are hidden";
  EXPECT_NE(pool->Activate("puff", engine::Vec3{2, 0, 0}), nullptr);
  EXPECT_EQ(Objects(), objects);
}

TEST_F(ZParticlePoolTest, AnExhaustedIdWithCloningMakesAnotherBatchThatStays) {
  Start({{Effect(), "puff", 2, true}});
  int objects = Objects();
  pool->Activate("puff", engine::Vec3{});
  pool->Activate("puff", engine::Vec3{});
  // The third request finds both copies out and adds a batch of the template's size: 2 + 2 = 4.
  EXPECT_NE(pool->Activate("puff", engine::Vec3{}), nullptr);
  EXPECT_EQ(pool->CountOf("puff"), 4u);
  EXPECT_EQ(Objects(), objects + 2 * 2) << "two copies, each with its child";
  Frame(20);
  EXPECT_EQ(pool->CountOf("puff"), 4u);
  EXPECT_EQ(HandedOut(), 0);
}

TEST_F(ZParticlePoolTest, AnUnknownIdPlaysNothingAndMakesNothing) {
  // Cloning is on, so a null result below can only be due to the id.
  Start({{Effect(), "puff", 1, true}});
  int objects = Objects();
  EXPECT_EQ(pool->Activate("smoke", engine::Vec3{}), nullptr);
  EXPECT_EQ(pool->Activate("Puff", engine::Vec3{}), nullptr) << "ids are exact here";
  EXPECT_EQ(Objects(), objects);
  EXPECT_FALSE(pool->Stop("puff")) << "nothing of it is playing";
}

TEST_F(ZParticlePoolTest, ACopyPlaysAtTheAskedPlaceKeepingItsOwnDepth) {
  Start({{Effect(), "puff", 1, false}});
  auto* copy = pool->Activate("puff", engine::Vec3{3, 4, 0});
  ASSERT_NE(copy, nullptr);
  // The asked depth was 0, but the copy keeps the template's -1.
  EXPECT_EQ(copy->Position(), (engine::Vec3{3, 4, -1}));
  // The burst is there at once, without a frame, and the glow child's particle is not counted.
  ASSERT_EQ(copy->Particle().ParticleCount(), 3);
  for (const engine::Particle& p : copy->Particle().Particles()) EXPECT_EQ(p.position, (engine::Vec2{3, 4}));
}

TEST_F(ZParticlePoolTest, ALoopingEffectStaysOutUntilStopped) {
  Start({{Effect(true), "loop", 1, false}});
  pool->Activate("loop", engine::Vec3{});
  // One second is several times the length of the effect without looping.
  Frame(60);
  EXPECT_EQ(HandedOut(), 1);
  EXPECT_TRUE(pool->Stop("  LOOP ")) << "stopping compares ids the standard way";
  // Stopping takes the copy back and hides it at once, even with particles still alive.
  EXPECT_EQ(HandedOut(), 0);
  EXPECT_FALSE(pool->Objects()[0]->Particle().Object().ActiveSelf());
  Frame();
  EXPECT_NE(pool->Activate("loop", engine::Vec3{}), nullptr) << "and it can play again";
}

TEST_F(ZParticlePoolTest, ThePlayerTrailsItsEffectUnderAMovingFingerAndIgnoresAnEmptyId) {
  Start({{Effect(), "puff", 8, false}});
  // The two overloads take a screen point and a world point; both must refuse the empty id.
  player->PlayParticle("", engine::Vec2{640, 360});
  player->PlayParticle("", engine::Vec3{});
  EXPECT_EQ(HandedOut(), 0);
  // The drag takes six frames, 0.1 s, so no copy has gone back before the count, and the eight
  // copies are enough for the five plays.
  Drag({640, 360}, {100, 0}, 4);
  EXPECT_EQ(HandedOut(), 5) << "the drag's start and its four steps";
  // The last copy plays under the finger's last point: world (1, 0).
  engine::Vec3 last = pool->Objects()[4]->Position();
  EXPECT_NEAR(last.x, 1, 1e-4f);
  EXPECT_NEAR(last.y, 0, 1e-4f);
}

}  // namespace
