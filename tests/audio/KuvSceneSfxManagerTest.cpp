// KuvSceneSfxManager: a scene's effects follow the effects switch, name by name, and fade out.
#include "audio/AudioTestFixture.h"
#include "audio/KuvSceneSfxManager.h"
#include "core/Print.h"
#include "core/SceneStarter.h"
#include "engine/AudioSource.h"

namespace {

using Kuv::KuvSceneSfxManager;
using Zelmo::Audio::SoundKind;

class SceneSfxTest : public testing_support::AudioSystemsTest {
 protected:
  // A scene whose starter initialises one KuvSceneSfxManager on its first frame.
  void BuildScene(bool sfxOn) {
    Boot({}, true, sfxOn);
    auto* sfxObject = world.CreateObject("Sfx");
    source = sfxObject->AddComponent<engine::AudioSource>();
    sfx = sfxObject->AddComponent<KuvSceneSfxManager>();
    // The source and the resource path are set before the first frame, because that frame is when
    // the starter initialises the manager.
    sfx->audioSource = source;
    sfx->resourcePath = "audio/sfx";
    auto* starter = world.CreateObject("Starter")->AddComponent<Zelmo::Core::SceneStarter>();
    starter->m_sceneControllerObjs = {sfxObject};
    world.Frame(0.02f);
  }
  engine::AudioSource* source = nullptr;
  KuvSceneSfxManager* sfx = nullptr;
};

TEST_F(SceneSfxTest, PlaysByNameWhileEffectsAreOn) {
  BuildScene(true);
  EXPECT_TRUE(sfx->Play("tap"));
  EXPECT_TRUE(sfx->Play("tap"));
  // An empty name is refused with false and adds nothing to the history, which holds just the two
  // taps.
  EXPECT_FALSE(sfx->Play(""));
  EXPECT_EQ(Played(), (std::vector<std::string>{"tap", "tap"})) << "one-shots over each other";
}

TEST_F(SceneSfxTest, EffectsOffPlaysNothingUntilTheSwitchComesBack) {
  BuildScene(false);
  EXPECT_FALSE(sfx->Play("tap"));
  EXPECT_TRUE(output->History().empty());
  // The manager was initialised with effects off. Turning the switch on later is enough for the
  // next Play, without a second initialisation.
  sound->IsOn(SoundKind::Effects).Next(true);
  EXPECT_TRUE(sfx->Play("tap"));
  EXPECT_EQ(Played(), (std::vector<std::string>{"tap"}));
}

TEST_F(SceneSfxTest, AMissingSoundWarnsAtEveryPlay) {
  BuildScene(true);
  log.ExpectError("missing audio clip resource 'audio/sfx/nope'");
  EXPECT_FALSE(sfx->Play("nope"));
  EXPECT_FALSE(sfx->Play("nope"));
  // The warning is development logging, compiled out of release builds.
  EXPECT_EQ(log.Count("cant find audio with name: nope"), Zelmo::kDevelopment ? 2 : 0);
  EXPECT_TRUE(output->History().empty());
}

TEST_F(SceneSfxTest, StopSilencesEverySoundOfTheScene) {
  BuildScene(true);
  sfx->Play("tap");
  sfx->Play("pop");
  sfx->Stop();
  // Both sounds are checked, since a Stop that reached just the latest one would leave the tap
  // playing.
  EXPECT_FALSE(output->IsPlaying(VoiceOf(0)));
  EXPECT_FALSE(output->IsPlaying(VoiceOf(1)));
}

TEST_F(SceneSfxTest, FadeOutRunsFromTheStartVolumeToSilenceThenStops) {
  BuildScene(true);
  // The clip lasts a minute and loops, so it cannot end by itself within the 1.1 seconds run
  // below. If the source is silent at the end, the fade stopped it.
  source->clip = std::make_shared<engine::AudioClip>("long", 60.0f, nullptr);
  source->loop = true;
  source->Play();
  bool done = false;
  sfx->FadeOut(1.0f, [&] { done = true; });
  Run(0.5f);
  // Half of a one-second fade from 1 leaves 0.5; the tolerance allows for the frame steps. The
  // next 0.6 seconds bring the total to 1.1, just past the end.
  EXPECT_NEAR(sfx->Volume(), 0.5f, 0.03f);
  EXPECT_FALSE(done);
  Run(0.6f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(sfx->Volume(), 0.0f);
  EXPECT_FALSE(source->IsPlaying());
  sfx->ResetVolume();
  EXPECT_FLOAT_EQ(sfx->Volume(), 1.0f);
}

// ResetVolume returns to the volume found at initialisation, not to the last one set: effects were
// off then, so 0.7 goes back to 0 and not to 1.
TEST_F(SceneSfxTest, TheStartVolumeIsSilenceWhenEffectsWereOffAtTheStart) {
  BuildScene(false);
  sfx->SetVolume(0.7f);
  sfx->ResetVolume();
  EXPECT_FLOAT_EQ(sfx->Volume(), 0.0f);
}

}  // namespace
