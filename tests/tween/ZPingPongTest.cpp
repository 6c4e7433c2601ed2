/*
 * Swings a value between two ends, first with the plain ping-pong and then with the smooth one,
 * which eases in from a rest value and back out to it. Current receives the values, OnSwitch fires
 * between two legs and OnDone after the last. Time left over when a leg ends is dropped, so the
 * expected lists depend on the tick lengths and not just on the total time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tween/ZPingPong.h"
#include "tween/ZSmoothPingPong.h"

namespace {
using namespace Zelmo::Tween;
using Events = std::vector<std::string>;

// %g drops trailing zeros and tiny rounding errors, so values can be compared as short text.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Every value and event of a ping-pong, in the order raised.
template <class T>
Events* Record(T& tween, Events& events) {
  // The handlers keep a reference to the list, so it must exist for as long as the ping-pong is
  // updated.
  tween.Current = [&events](float v) { events.push_back(Num(v)); };
  tween.OnDone = [&events] { events.push_back("done"); };
  return &events;
}

TEST(ZPingPongTest, TwoLegsThereAndBackRepeatTheEndValueAtTheSwitchAndTheFinish) {
  ZPingPong pp(0, 1, 1.0f, 2);
  Events events;
  Record(pp, events);
  pp.OnSwitch = [&] { events.push_back("switch"); };
  // The third tick passes the leg's end and reports 1 twice before the switch; the sixth does the
  // same with 0 before done. The last two ticks raise nothing.
  for (int i = 0; i < 8; ++i) pp.Update(0.5f);
  EXPECT_EQ(events, (Events{"0.5", "1", "1", "1", "switch", "0.5", "0", "0", "0", "done"}));
  EXPECT_TRUE(pp.IsDone());
}

TEST(ZPingPongTest, CountGivesTheNumberOfLegs) {
  struct Case {
    int count;
    int legs;
  };
  // Counts of 0, 1 and -3 all give a single leg; -1, tested below, is the one negative number here
  // that means endless. There is one switch fewer than legs.
  for (Case c : std::vector<Case>{{0, 1}, {1, 1}, {-3, 1}, {3, 3}}) {
    SCOPED_TRACE("count " + std::to_string(c.count));
    ZPingPong pp(0, 1, 0.5f, c.count);
    int switches = 0, dones = 0;
    pp.OnSwitch = [&] { ++switches; };
    pp.OnDone = [&] { ++dones; };
    // Each 0.6 s tick ends one 0.5 s leg, so 20 ticks leave plenty after the end, where a second
    // done would show up.
    for (int i = 0; i < 20; ++i) pp.Update(0.6f);
    EXPECT_EQ(switches + 1, c.legs);
    EXPECT_EQ(dones, 1);
  }
}

TEST(ZPingPongTest, EndlessNeverFinishes) {
  ZPingPong pp(PingPongOptions{2, 4, 0.5f, 0, -1});
  int switches = 0;
  bool done = false;
  pp.OnSwitch = [&] { ++switches; };
  pp.OnDone = [&] { done = true; };
  for (int i = 0; i < 100; ++i) pp.Update(0.6f);
  // One switch per tick, because the 0.1 s surplus is lost. Carried over, 60 s in legs of 0.5 s
  // would come to about 120.
  EXPECT_EQ(switches, 100);
  EXPECT_FALSE(done);
}

TEST(ZPingPongTest, DelayReportsNothingUntilItHasPassed) {
  ZPingPong pp(0, 10, 1.0f, 0.5f, 1);
  Events events;
  Record(pp, events);
  pp.Update(0.3f);
  pp.Update(0.3f);  // passes the delay; the first leg starts, not yet ticked
  EXPECT_TRUE(events.empty());
  // The 0.1 s beyond the delay is not added to the leg, so this tick reports 5 and not 6.
  pp.Update(0.5f);
  EXPECT_EQ(events, (Events{"5"}));
}

TEST(ZPingPongTest, DoneCallbackMayDestroyThePingPong) {
  auto pp = std::make_unique<ZPingPong>(0, 1, 0.1f, 1);
  // The object goes away while its Update is still on the stack, so OnDone has to be the last
  // thing that call does.
  pp->OnDone = [&] { pp.reset(); };
  pp->Update(0.2f);
  EXPECT_EQ(pp, nullptr);
}

TEST(ZSmoothPingPongTest, EasesInSwingsAndEasesOutToTheRestValue) {
  // Legs of 1 s between -1 and 1, rest value 0: ease-in and ease-out take 0.5 s each.
  ZSmoothPingPong spp(ZSmoothPingPong::InitOptions{0.0f, 0.0f}, PingPongOptions{-1, 1, 1.0f, 0, 2});
  Events events;
  Record(spp, events);
  std::vector<float> steps = {
      0.25f, 0.25f, 0.1f,  // ease-in: -0.5, -1, then its end (-1)
      0.5f,  0.5f,  0.1f,  // leg 1: 0, 1, end + switch (1, 1)
      0.5f,  0.5f,  0.1f,  // leg 2: 0, -1, end + finish (-1, -1); the ease-out starts and is ticked: -0.8
      0.2f,  0.3f};        // ease-out: -0.4, then past its end: 0 and done
  for (float dt : steps) spp.Update(dt);
  // The end of leg 2 is not the end of the whole: done comes after the ease-out has reached the
  // rest value. Only the ease-out is ticked in the update that starts it (0.1 of 0.5 s, from -1 to
  // -0.8); the first leg begins with a tick of its own.
  EXPECT_EQ(events, (Events{"-0.5", "-1", "-1",     //
                            "0", "1", "1", "1",     //
                            "0", "-1", "-1", "-1",  //
                            "-0.8", "-0.4", "0", "done"}));
}

TEST(ZSmoothPingPongTest, InitDelayHoldsTheEaseIn) {
  // The delay comes first, then the rest value 5. The ease-in goes from 5 to the swing's start 0
  // in half a leg, 0.5 s, so 0.25 s gives 2.5.
  ZSmoothPingPong spp(ZSmoothPingPong::InitOptions{1.0f, 5.0f}, PingPongOptions{0, 1, 1.0f, 0, 1});
  Events events;
  Record(spp, events);
  spp.Update(0.6f);
  spp.Update(0.6f);  // ends the delay
  EXPECT_TRUE(events.empty());
  spp.Update(0.25f);
  EXPECT_EQ(events, (Events{"2.5"}));
}

TEST(ZSmoothPingPongTest, DoneCallbackMayReplaceTheShake) {
  std::unique_ptr<ZSmoothPingPong> shake;
  int shakes = 0;
  std::function<void()> makeShake = [&] {
    ++shakes;
    // Assigning here destroys the shake whose OnDone is running, so neither the callback nor
    // Update may rely on the old object afterwards.
    shake = std::make_unique<ZSmoothPingPong>(0.0f, PingPongOptions{-5, 5, 0.1f, 0, 2});
    shake->OnDone = [&] {
      if (shakes < 3) makeShake();
    };
  };
  makeShake();
  // Goes through the pointer on each tick, because the object behind it changes. A shake takes
  // about 0.3 s, so 3 s leave ample room for a fourth that must not come.
  for (int i = 0; i < 100; ++i) shake->Update(0.03f);
  EXPECT_EQ(shakes, 3);
}

}  // namespace
