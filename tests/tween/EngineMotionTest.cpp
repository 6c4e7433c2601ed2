// The motion helpers that live on scene objects: clip events over the animator, the flying
// particle effect and the effect loader, run through real world frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/ParticleEffect.h"
#include "engine/World.h"
#include "support/SceneDriver.h"
#include "tween/KuvBezierFx.h"
#include "tween/KuvFxLoader.h"
#include "tween/ZAnimEvents.h"

namespace {

class EngineMotionTest : public ::testing::Test {
 protected:
  engine::World world{engine::WorldOptions{}};
  // The effect loops, so it does not run out by itself: when IsEmitting turns false, the end of
  // the flight has stopped it.
  static engine::Prefab Spark() {
    return {"spark", [](engine::SceneObject& o) { o.AddComponent<engine::ParticleEffect>()->loop = true; }};
  }
  void Frames(int n, float dt) { driver.Frames(n, dt); }
  // Declared after the world, because members are built in order and the driver binds to it.
  testing_support::SceneDriver driver{world};
};

TEST_F(EngineMotionTest, AnimEventsReportTheStartAndEndOfEveryClip) {
  engine::SceneObject* actor = world.CreateObject("actor");
  auto* animator = actor->AddComponent<engine::Animator>();
  animator->AddState({"Wave", 0.5f, false, {}});
  animator->AddState({"Idle", 1.0f, true, {}});
  animator->AddTransition({"Wave", "Idle", "", true, true});
  auto* events = actor->AddComponent<Zelmo::Anim::ZAnimEvents>();
  std::vector<std::string> seen;
  events->OnAnimStart = [&](const std::string& name) { seen.push_back("start " + name); };
  events->OnAnimComplete = [&](const std::string& name) { seen.push_back("end " + name); };
  Frames(4, 0.2f);  // Wave plays 0.5 s, then Idle begins
  // A hard stop, since the lines below index the first three entries.
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0], "start Wave");
  EXPECT_EQ(seen[1], "end Wave");
  EXPECT_EQ(seen[2], "start Idle");
}

TEST_F(EngineMotionTest, AnimEventsWithoutAnAnimatorStayQuiet) {
  engine::SceneObject* actor = world.CreateObject("actor");
  auto* events = actor->AddComponent<Zelmo::Anim::ZAnimEvents>();
  EXPECT_EQ(events->GetAnimator(), nullptr);
  Frames(2, 0.1f);
}

TEST_F(EngineMotionTest, BezierFxFliesAlongTheCurveThenStopsAndHides) {
  engine::SceneObject* holder = world.CreateObject("fx");
  auto* fx = holder->AddComponent<Kuv::KuvBezierFx>();
  fx->fxTemplate = Spark();
  fx->Init({1.0f, {0, 2}});
  ASSERT_NE(fx->Effect(), nullptr);
  EXPECT_EQ(fx->Effect()->Object().Parent(), holder);
  EXPECT_FALSE(holder->ActiveSelf());

  std::vector<float> fractions;
  bool done = false;
  // The holder becomes visible, emits and stands at the start point within this call, before any
  // frame has run.
  fx->Move(
      {0, 0}, {4, 0}, [&] { done = true; }, [&](float t) { fractions.push_back(t); });
  EXPECT_TRUE(holder->ActiveSelf());
  EXPECT_TRUE(fx->Effect()->IsEmitting());
  EXPECT_EQ(holder->Position().XY(), engine::Vec2(0, 0));
  Frames(1, 0.5f);
  // Half way along the curve through (2, 2): (2, 1).
  EXPECT_FLOAT_EQ(holder->Position().x, 2.0f);
  // The ends are (0, 0) and (4, 0) and the control point is (2, 2), weighted 0.25, 0.5 and 0.25 at
  // half time: x is 0.5 * 2 + 0.25 * 4 = 2 and y is 0.5 * 2 = 1.
  EXPECT_FLOAT_EQ(holder->Position().y, 1.0f);
  // The first of these frames reaches 1.1 s of a 1 s flight and ends it. The second one shows that
  // a finished flight reports nothing more.
  Frames(2, 0.6f);
  EXPECT_TRUE(done);
  EXPECT_EQ(holder->Position().XY(), engine::Vec2(4, 0));
  EXPECT_FALSE(holder->ActiveSelf());
  EXPECT_FALSE(fx->Effect()->IsEmitting());
  // The overshoot is reported as exactly 1, not 1.1.
  EXPECT_EQ(fractions, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(EngineMotionTest, BezierFxWithoutATemplateStillMovesAndEnds) {
  engine::SceneObject* holder = world.CreateObject("fx");
  auto* fx = holder->AddComponent<Kuv::KuvBezierFx>();
  fx->Init({0.2f, {0, 0}});
  bool done = false;
  // The progress callback is left out here, so a flight needs neither an effect nor a listener for
  // its steps.
  fx->Move({0, 0}, {1, 1}, [&] { done = true; });
  Frames(3, 0.15f);
  EXPECT_TRUE(done);
}

TEST_F(EngineMotionTest, FxLoaderClonesOnceUnderItsParentWithAnEmptyName) {
  engine::SceneObject* parent = world.CreateObject("station");
  Kuv::KuvFxLoader loader(Spark(), parent);
  // The clone is made on the first call of Fx, not by the constructor; later calls return the same
  // effect.
  EXPECT_EQ(parent->ChildCount(), 0u);
  engine::ParticleEffect* first = loader.Fx();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(loader.Fx(), first);
  ASSERT_EQ(parent->ChildCount(), 1u);
  EXPECT_EQ(parent->Child(0)->Name(), "");

  // A prefab with nothing in it yields null instead of an effect.
  Kuv::KuvFxLoader broken(engine::Prefab{}, parent);
  EXPECT_EQ(broken.Fx(), nullptr);
}

}  // namespace
