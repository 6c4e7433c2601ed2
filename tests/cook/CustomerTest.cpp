// Customers: their walks, faces, voices and the bubble that turns patience into moods.
#include <gtest/gtest.h>

#include <set>

#include "CookFixture.h"
#include "cook/KuvCookCustomerParts.h"
#include "cook/KuvCookHudPatience.h"
#include "cook/KuvTalkingController.h"
#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "support/LogCapture.h"

namespace {

using testing_support::TestCustomer;

class Customers : public testing_support::KitchenTest {
 protected:
  std::shared_ptr<engine::Sprite> Part(const char* name) {
    // The checks compare sprite pointers and not images, so they rely on a repeated load of one
    // name giving the same sprite.
    return world.GetResources().LoadSprite(std::string("sprites/characters/") + name);
  }
  std::shared_ptr<engine::Sprite> EyesOf(TestCustomer& c) { return c.eyes->srTarget->sprite; }
  std::shared_ptr<engine::Sprite> MouthOf(TestCustomer& c) { return c.mouth->srTarget->sprite; }
};

TEST_F(Customers, LeavingTheWayTheyCameGoesOnInTheDirectionOfTheLastWalk) {
  struct Case {
    float from, to;
    // The direction comes from the last walk: -12 to 0 leads out on the right, 12 to 4 on the
    // left. A walk from 3 to 3 has no direction and counts as leftward.
    bool toRight;
  } cases[] = {{-12, 0, true}, {12, 4, false}, {3, 3, false}};
  for (const Case& c : cases) {
    TestCustomer* customer = MakeCustomer();
    customer->Object().SetPosition({c.from, 0, 0});
    customer->Move(c.to, 0.5f);
    Run(1);
    EXPECT_FLOAT_EQ(customer->Object().Position().x, c.to);
    bool done = false;
    customer->MoveOutContinue(0.5f, [&] { done = true; });
    EXPECT_TRUE(customer->IsMovingOut());
    Run(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(customer->IsMovingOut());
    const float out = c.toRight ? customer->HideRightPos().x : customer->HideLeftPos().x;
    EXPECT_FLOAT_EQ(customer->Object().Position().x, out);
    // The exit must lie more than one unit beyond half the view's width, or part of the customer
    // would still show at the edge.
    EXPECT_GT(std::fabs(out), camera->ViewBounds().w / 2 + 1);  // out of sight, with the child's width
  }
}

// A customer's walk is one kept tween: a walk started on top of another, or after one (a walk
// out included), starts where the customer stands, lasts its own time and calls back only its
// own caller, once.
TEST_F(Customers, EachWalkStartsWhereTheCustomerStandsAndEndsWithItsOwnCallback) {
  TestCustomer* customer = MakeCustomer();
  customer->Object().SetPosition({-8, 0, 0});
  std::vector<std::string> log;
  customer->Move(8, 2.0f, [&] { log.push_back("long"); });
  Run(1);
  const float halfway = customer->Object().Position().x;
  // From -8 to 8 in two seconds, one second leads to about 0. One frame covers a whole unit at
  // this pace, so the tolerance of 0.6 is less than a frame's error.
  EXPECT_NEAR(halfway, 0, 0.6f);
  customer->Move(4, 0.5f, [&] { log.push_back("short"); });
  Run(0.25f);
  // Halfway from about 0 to 4 is 2. A walk that wrongly began at the old start of -8 would be at
  // -2 here.
  EXPECT_NEAR(customer->Object().Position().x, (halfway + 4) / 2, 0.6f) << "from where it stood";
  Run(0.5f);
  EXPECT_FLOAT_EQ(customer->Object().Position().x, 4);
  EXPECT_FALSE(customer->IsMoving());
  EXPECT_EQ(log, std::vector<std::string>{"short"});

  customer->MoveOutToRight(0.5f, [&] { log.push_back("out"); });
  Run(1);
  customer->Move(2, 0.5f, [&] { log.push_back("back"); });
  Run(1);
  EXPECT_FLOAT_EQ(customer->Object().Position().x, 2);
  EXPECT_FALSE(customer->IsMovingOut());
  // By now far more than the first walk's two seconds have passed, and "long" is still missing: a
  // replaced walk drops its callback for good.
  EXPECT_EQ(log, (std::vector<std::string>{"short", "out", "back"}));
}

TEST_F(Customers, PausingFreezesTheWalkAndTheCheerWhereTheyStand) {
  TestCustomer* customer = MakeCustomer();
  customer->Object().SetPosition({0, 0, 0});
  customer->Move(4, 1);
  Run(0.5f);
  game.paused.Next(true);
  Run(2);
  // Half of the one-second walk to 4 is done, and two paused seconds add nothing to it. The
  // customer still counts as moving, because the walk is held and not ended.
  EXPECT_FLOAT_EQ(customer->Object().Position().x, 2);
  EXPECT_TRUE(customer->IsMoving());
  game.paused.Next(false);
  // Five frames: four for the remaining half second and one to spare.
  Run(0.625f);
  EXPECT_FLOAT_EQ(customer->Object().Position().x, 4);
  EXPECT_FALSE(customer->IsMoving());

  // The cheer's length is normally drawn from a range; fixing it at one second makes the waits
  // below predictable.
  customer->durationServed = Zelmo::RangeData(1);
  int calmed = 0;
  customer->OnServed([&] { ++calmed; });
  EXPECT_EQ(customer->animator->CurrentState(), "RaiseHands");
  EXPECT_EQ(EyesOf(*customer), Part("eyes_happy"));
  game.paused.Next(true);
  Run(3);
  EXPECT_EQ(calmed, 0);
  game.paused.Next(false);
  // None of the cheer had run before the pause, so it still needs its full second after the three
  // paused ones.
  Run(1.25f);
  EXPECT_EQ(calmed, 1);
  EXPECT_EQ(customer->animator->CurrentState(), "Idle");
}

// At a slower game speed a walk and a cheer take longer by the same factor.
TEST_F(Customers, TheGameSpeedSlowsTheWalkAndTheCheer) {
  for (float speed : {0.75f, 0.5f}) {
    game.speed = speed;
    TestCustomer* customer = MakeCustomer();
    customer->Object().SetPosition({0, 0, 0});
    customer->Move(4, 1);
    Run(0.5f);
    // At speed 0.75 the customer is at 1.5 after half a second, at speed 0.5 at 1. The whole walk
    // then takes 1.33 or 2 seconds instead of one.
    EXPECT_NEAR(customer->Object().Position().x, 4 * 0.5f * speed, 0.05f) << speed;
    Run(1 / speed - 0.5f + 0.1f);  // a little past the walk, in whole frames
    EXPECT_FALSE(customer->IsMoving()) << speed;
    customer->durationServed = Zelmo::RangeData(1);
    int calmed = 0;
    customer->OnServed([&] { ++calmed; });
    Run(0.95f);
    EXPECT_EQ(calmed, 0) << speed;
    // Together with the wait before, this makes 1 / speed + 0.05 seconds: about 1.38 for a cheer
    // of 1.33, and 2.05 for one of 2.
    Run(1 / speed - 0.9f);
    EXPECT_EQ(calmed, 1) << speed;
  }
}

TEST_F(Customers, FallingPatienceBringsWorryThenAngerThenIgnoresAndACandyCalmsThemAgain) {
  // Patience falls by 0.125 a second from 1, so it lasts eight seconds. After 4.5 seconds about
  // 0.44 is left, which is worry; after 6.5 about 0.19, which is anger.
  TestCustomer* customer = MakeCustomer(Zelmo::RangeData(0.125f));
  std::vector<std::string> events;
  customer->OnAngry = [&] { events.push_back("angry"); };
  customer->OnIgnored = [&] { events.push_back("ignored"); };
  customer->ResetToInit();
  customer->ShowOrder();
  // Kept for the comparison after the refill, as the resting eyes and mouth belong to a randomly
  // chosen look.
  const auto openEyes = EyesOf(*customer);
  const auto restMouth = MouthOf(*customer);
  Run(4.5f);
  EXPECT_EQ(EyesOf(*customer), Part("eyes_worry"));
  EXPECT_EQ(MouthOf(*customer), Part("mouth_worry"));
  EXPECT_FALSE(customer->eyes->IsBlinking());
  EXPECT_TRUE(events.empty());
  Run(2);
  EXPECT_EQ(EyesOf(*customer), Part("eyes_angry"));
  EXPECT_EQ(MouthOf(*customer), Part("mouth_angry"));
  EXPECT_EQ(events, std::vector<std::string>{"angry"});

  // Refilling restores the face at once, without waiting for a frame, and the blinking that worry
  // had stopped starts again.
  customer->bubble->FillMax();
  EXPECT_EQ(EyesOf(*customer), openEyes);
  EXPECT_EQ(MouthOf(*customer), restMouth);
  EXPECT_TRUE(customer->eyes->IsBlinking());
  EXPECT_FLOAT_EQ(customer->bubble->CurPatienceAmount(), 1);
  Run(4.5f);
  EXPECT_EQ(EyesOf(*customer), Part("eyes_worry"));
  Run(4);
  // The second fall lasts 8.5 seconds, past the eight that patience holds. Anger is reported once
  // per fall, so the refill allows a second "angry" before the one "ignored".
  EXPECT_EQ(events, (std::vector<std::string>{"angry", "angry", "ignored"}));
  EXPECT_TRUE(customer->bubble->IsImpatient());
}

TEST_F(Customers, AGreetingSpeaksOneOfItsVoicesWithAMovingMouthThenRests) {
  TestCustomer* customer = MakeCustomer();
  customer->ResetToInit();
  const auto rest = MouthOf(*customer);
  customer->Greet();
  ASSERT_EQ(sfx.played.size(), 1u);
  const std::vector<std::string> greetings{"talk_hello", "talk_hi", "talk_hiya", "talk_hey_there"};
  EXPECT_NE(std::find(greetings.begin(), greetings.end(), sfx.played[0]), greetings.end());
  // Which greeting is spoken is random, so the expected talking time is read from the clip that
  // was actually played.
  const float length = world.GetResources().LoadAudioClip("audio/sfx/" + sfx.played[0])->Length();
  std::set<engine::Sprite*> shapes;
  float quietAt = 0;
  // Steps of a sixtieth replace the fixture's 0.125, so that short mouth shapes are not skipped
  // between two looks. The loop runs one second past the clip to see the mouth come to rest.
  for (float t = 0; t < length + 1; t += 1.0f / 60) {
    world.Frame(1.0f / 60);
    shapes.insert(MouthOf(*customer).get());
    // Zero stands for "not quiet yet", so just the first silent frame is kept.
    if (!quietAt && !customer->mouth->TalkController()->IsTalking()) quietAt = t;
  }
  EXPECT_GE(shapes.size(), 3u);  // rest, and at least two talking shapes
  EXPECT_NEAR(quietAt, length, 0.25f * length + 0.05f);
  EXPECT_EQ(MouthOf(*customer), rest);
}

TEST_F(Customers, AThankYouRaisesTheHandsWithAHappyFaceAndAGratefulVoice) {
  TestCustomer* customer = MakeCustomer();
  engine::SceneObject& arm = *customer->Object().FindDeep("ArmLeft");
  customer->ResetToInit();
  // Lets the idle pose settle, so that the resting angle is a fair base for measuring the swing.
  Run(0.25f);
  const float resting = arm.LocalRotation();
  customer->SetGrateful();
  Run(0.25f);
  EXPECT_LT(arm.LocalRotation(), resting - 120);  // the left arm swings up over the head
  const std::vector<std::string> thanks{"talk_thank_you", "talk_thanks", "talk_yay", "talk_yummy", "talk_delicious"};
  ASSERT_EQ(sfx.played.size(), 1u);
  EXPECT_NE(std::find(thanks.begin(), thanks.end(), sfx.played[0]), thanks.end());
}

TEST_F(Customers, ATalkOfAnUnknownTagSaysNothingAndANewTalkRestartsTheMouth) {
  using Kuv::KuvTalkingController;
  auto a = Part("mouth_talk_1"), b = Part("mouth_talk_2"), c = Part("mouth_talk_3");
  KuvTalkingController talk({{"one", "greetings", {{a, Zelmo::RangeData(1)}, {b, Zelmo::RangeData(1)}}},
                             {"two", "grateful", {{c, Zelmo::RangeData(1)}, {a, Zelmo::RangeData(1)}}}},
                            &sfx);
  std::vector<engine::Sprite*> shown;
  int done = 0;
  talk.OnChangeSprite = [&](const std::shared_ptr<engine::Sprite>& s) { shown.push_back(s.get()); };
  talk.OnDone = [&] { ++done; };
  // An unknown tag or name returns false before any sound is played or sprite shown, as the two
  // empty lists prove.
  EXPECT_FALSE(talk.PlayRandomByTag("farewell"));
  EXPECT_FALSE(talk.Play("three"));
  EXPECT_TRUE(sfx.played.empty());
  EXPECT_TRUE(shown.empty());

  EXPECT_TRUE(talk.Play("one"));
  talk.Update(1.1f);  // on to b
  EXPECT_TRUE(talk.Play("two"));
  // The second talk shows c at once and holds it for one second: 0.5 is too short, 0.5 + 0.6 = 1.1
  // moves on to a, and another 1.1 ends the talk.
  talk.Update(0.5f);  // the old frame's time no longer counts
  talk.Update(0.6f);
  talk.Update(1.1f);
  EXPECT_EQ(shown, (std::vector<engine::Sprite*>{a.get(), b.get(), c.get(), a.get()}));
  EXPECT_EQ(sfx.played, (std::vector<std::string>{"one", "two"}));
  // Just the second talk reports its end; the first was interrupted on its second shape and
  // reports none.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(talk.GetFromTag("grateful")->size(), 1u);
}

TEST_F(Customers, AMouthInASceneWithoutSoundEffectsStillTalksSilently) {
  testing_support::LogCapture log;
  log.ExpectError("no scene controller is a Kuv::ISceneAudioController");
  // The list is emptied before the customer is made, because the controller is looked up during
  // its initialisation. The error expected above is logged by that lookup.
  starter.controllers.clear();
  TestCustomer* customer = MakeCustomer();
  ASSERT_NE(customer->mouth->TalkController(), nullptr);
  customer->ResetToInit();
  const auto rest = MouthOf(*customer);
  customer->Greet();
  // The mouth moves as soon as the greeting starts, so talking does not depend on a sound being
  // played.
  EXPECT_NE(MouthOf(*customer), rest);
  Run(0.5f);
  EXPECT_TRUE(sfx.played.empty());
}

}  // namespace
