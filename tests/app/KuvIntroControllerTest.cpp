// The opening logo scene's controller: the jingle, the word marks coming in, and the next scene.
#include <gtest/gtest.h>

#include <vector>

#include "app/intro/KuvIntroController.h"
#include "core/Print.h"
#include "engine/AudioOutput.h"
#include "engine/AudioSource.h"
#include "engine/Fixture.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "support/LogCapture.h"

namespace {

using engine::Vec2;
using Kuv::KuvIntroController;

// Plays a logo scene frame by frame and checks when each word mark appears, how it moves and when
// the menu takes over. The fixture registers two scenes; loading "Intro" runs BuildIntro, which
// fills `intro` with the controller the tests read. SecondsUntilMenu then steps the world by kDt
// and calls back on each intro frame, so a test can sample the marks in flight. Fixture flags such
// as withSecondWord have to be set before the scene is loaded, because BuildIntro reads them.
constexpr float kDt = 1.0f / 60.0f;

class IntroControllerTest : public testing_support::WorldTest {
 protected:
  IntroControllerTest() {
    world.RegisterScene("Intro", 0, [this](engine::World& w) { BuildIntro(w); });
    world.RegisterScene("Menu", 1, [](engine::World& w) { w.CreateObject("MenuRoot"); });
  }
  void BuildIntro(engine::World& w) {
    engine::SceneObject* root = w.CreateObject("Intro");
    intro = root->AddComponent<KuvIntroController>();
    intro->audioSource = root->AddComponent<engine::AudioSource>();
    intro->audioSource->clip = w.GetResources().LoadAudioClip("audio/sfx/pop");
    intro->firstWord = Word(*root, "First", {-2, 1});
    intro->secondWord = withSecondWord ? Word(*root, "Second", {2, -1}) : nullptr;
  }
  engine::SpriteRenderer* Word(engine::SceneObject& parent, const char* name, Vec2 at) {
    engine::SceneObject* obj = parent.AddChild(name);
    obj->SetLocalPosition({at.x, at.y, 0});
    // The mark starts hidden at its resting place; showing it is left to the controller, which the
    // timing test relies on.
    obj->SetActive(false);
    auto* sr = obj->AddComponent<engine::SpriteRenderer>();
    sr->sprite = world.GetResources().LoadSprite("sprites/ui/coin");
    return sr;
  }
  // Seconds from the scene's first frame until the menu is the active scene (at most 5 s).
  float SecondsUntilMenu(const std::function<void(float)>& eachFrame = {}) {
    world.LoadSceneImmediate("Intro");
    for (int frame = 1; frame <= 300; ++frame) {
      world.Frame(kDt);
      // Checked before the callback, so eachFrame runs only while the intro, whose objects it
      // reads, is still the active scene.
      if (world.ActiveScene().name == "Menu") return frame * kDt;
      if (eachFrame) eachFrame(frame * kDt);
    }
    // A run that never reaches the menu gives -1, which fails the callers' lower bounds.
    return -1;
  }
  const std::vector<engine::NullAudioOutput::Played>& Played() {
    return dynamic_cast<engine::NullAudioOutput&>(world.GetAudio()).History();
  }

  KuvIntroController* intro = nullptr;
  bool withSecondWord = true;
};

TEST_F(IntroControllerTest, TheWordMarksComeInOneAfterTheOtherAndTheMenuLoadsAbout2Point5SecondsIn) {
  struct Sample {
    float time;
    bool firstShown, secondShown;
    float firstAlpha, secondAlpha;
    Vec2 first, second;
  };
  std::vector<Sample> samples;
  // 99 is no expected count, so the check for 1 fails if no early frame is sampled.
  std::size_t playedAtHalf = 99;
  float seconds = SecondsUntilMenu([&](float t) {
    engine::SpriteRenderer* a = intro->firstWord;
    engine::SpriteRenderer* b = intro->secondWord;
    samples.push_back({t, a->Object().ActiveSelf(), b->Object().ActiveSelf(), a->color.a, b->color.a,
                       a->Object().Position().XY(), b->Object().Position().XY()});
    // Each early frame overwrites the count, so the one kept is from shortly after frame 30, the
    // 0.5 s mark.
    if (t < 0.55f) playedAtHalf = Played().size();
  });
  EXPECT_GT(seconds, 2.5f);
  EXPECT_LT(seconds, 2.6f);
  EXPECT_EQ(playedAtHalf, 1u) << "the jingle starts at 0.5 s";
  ASSERT_FALSE(Played().empty());
  EXPECT_EQ(Played()[0].clip, "pop");

  for (const Sample& s : samples) {
    SCOPED_TRACE(s.time);
    if (s.time < 0.5f) {
      EXPECT_FALSE(s.firstShown);
    }
    if (s.time < 1.0f) {
      EXPECT_FALSE(s.secondShown);
    }
    // The window stays 0.05 s inside the first mark's half second, away from the end frames where
    // alpha may be exactly 0 or 1.
    if (s.time > 0.55f && s.time < 0.95f) {
      EXPECT_TRUE(s.firstShown);
      EXPECT_GT(s.firstAlpha, 0);
      EXPECT_LT(s.firstAlpha, 1);
      EXPECT_LT(s.first.y, 1) << "it rises from 1 unit below";
      EXPECT_LT(s.first.x, -2) << "a curve out to the left";
    }
    if (s.time > 1.05f && s.time < 1.45f) {
      EXPECT_GT(s.second.x, 2) << "a curve out to the right";
      EXPECT_FLOAT_EQ(s.firstAlpha, 1);
      EXPECT_NEAR(s.first.x, -2, 1e-4f);
      EXPECT_NEAR(s.first.y, 1, 1e-4f);
    }
    if (s.time > 1.6f) {
      EXPECT_FLOAT_EQ(s.secondAlpha, 1);
      EXPECT_NEAR(s.second.y, -1, 1e-4f);
    }
  }
}

TEST_F(IntroControllerTest, AMissingWordMarkIsReportedAndTheIntroGoesOn) {
  withSecondWord = false;
  testing_support::LogCapture log;
  float seconds = SecondsUntilMenu();
  EXPECT_GT(seconds, 1.95f) << "the missing word's half second is skipped";
  EXPECT_LT(seconds, 2.1f);
  EXPECT_EQ(log.Count("a word mark is not set"), Zelmo::kDevelopment ? 1 : 0);
}

TEST_F(IntroControllerTest, AnUnknownNextSceneIsReportedAndTheIntroStays) {
  testing_support::LogCapture log;
  log.ExpectError("no scene at build index 7");
  world.LoadSceneImmediate("Intro");
  // Set after loading, since `intro` is null until the scene is built. Only indices 0 and 1 are
  // registered.
  intro->nextSceneIdx = 7;
  // 200 frames are about 3.3 s, well past the 2.5 s at which the menu would load.
  for (int i = 0; i < 200; ++i) world.Frame(kDt);
  EXPECT_EQ(world.ActiveScene().name, "Intro");
}

}  // namespace
