/*
 * Pulses a scene object's x and y scale up and back down, with time handed in through Update. A
 * pulse has two legs of equal length, and the tick that passes the first does nothing but switch
 * to the second. The done callback comes once, on the tick past the second leg.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "tween/KuvPulser.h"

namespace {

class KuvPulserTest : public ::testing::Test {
 protected:
  engine::World world{engine::WorldOptions{}};
  // Built from world, so it has to be declared after it.
  engine::SceneObject* target = world.CreateObject("button");
  // A rest scale other than 1, with a different z, shows that the pulse adds to the current scale
  // and leaves z alone.
  void SetUp() override { target->SetLocalScale({2, 2, 3}); }
  float ScaleX() const { return target->LocalScale().x; }
};

TEST_F(KuvPulserTest, GrowsOverOneLegAndShrinksBackOverTheOther) {
  Kuv::KuvPulser pulser(target);
  int dones = 0;
  pulser.Pulse([&] { ++dones; });
  pulser.Update(0.05f);
  EXPECT_FLOAT_EQ(ScaleX(), 2.025f);
  pulser.Update(0.05f);
  EXPECT_FLOAT_EQ(ScaleX(), 2.05f);
  EXPECT_FLOAT_EQ(target->LocalScale().y, 2.05f);
  EXPECT_FLOAT_EQ(target->LocalScale().z, 3.0f);  // z kept
  pulser.Update(0.01f);                           // the switch
  pulser.Update(0.1f);
  EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
  EXPECT_EQ(dones, 0);
  pulser.Update(0.01f);  // past the second leg
  EXPECT_EQ(dones, 1);
  EXPECT_FALSE(pulser.IsPulsing());
  EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
}

TEST_F(KuvPulserTest, RestartedPulseBeginsAgainFromTheRestScale) {
  Kuv::KuvPulser pulser(target);
  int firstDone = 0;
  pulser.Pulse(0.5f, 1.0f, [&] { ++firstDone; });
  pulser.Update(0.8f);
  // 0.5 is the growth and 1.0 the seconds per leg: 2 + 0.5 x 0.8 = 2.4.
  EXPECT_FLOAT_EQ(ScaleX(), 2.4f);
  pulser.Pulse(0.5f, 1.0f, {});
  pulser.Update(0.2f);
  // Growing from the interrupted 2.4 would give 2.5; the new pulse starts from 2, so repeated taps
  // cannot make the button creep larger.
  EXPECT_FLOAT_EQ(ScaleX(), 2.1f);
  for (int i = 0; i < 20; ++i) pulser.Update(0.2f);
  EXPECT_EQ(firstDone, 0);  // the replaced pulse never reports
  EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
}

TEST_F(KuvPulserTest, DoneMayStartTheNextPulse) {
  Kuv::Cook::KuvCookPulser pulser(target);
  int pulses = 0;
  // Each finished pulse starts the next from within its own callback, until the third. The
  // function refers to itself, so it must outlive the pulser's updates.
  std::function<void()> again = [&] {
    if (++pulses < 3) pulser.Pulse(again);
  };
  pulser.Pulse(again);
  for (int i = 0; i < 30; ++i) pulser.Update(0.05f);
  EXPECT_EQ(pulses, 3);
  EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
}

}  // namespace
