// Every screen that holds a music control reaches the playing music at once: the child's settings,
// the language view, the parents' corner's slider (past the gate) and the pause screen, each
// operated through the engine's input path in its own scene.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "app/menu/KTWMenuController.h"
#include "app/settings/KCICComfortPanel.h"
#include "app/settings/KCICSettings.h"
#include "audio/KTWAudioManager.h"
#include "engine/AudioSource.h"
#include "engine/RectTransform.h"
#include "scenes/Menu.h"
#include "services/KuvParentalGate.h"
#include "settings/KuvSettings.h"
#include "settings/KuvSettingsView.h"

namespace {

using Kuv::Cook::IceCream::KCICVolumeSlider;
using Kuv::Cook::IceCream::KTWAudioManager;
using Kuv::Cook::IceCream::KTWMenuController;

// Runs one scenario over several screens: each ScreenCase supplies the acts that open a screen,
// silence the music and restore it, and the single test body checks the playing source after each
// act. The fixture carries the helpers those acts call, so a new screen needs only a new case. The
// forward declaration breaks a circle: ScreenCase's function pointers take the fixture, while the
// fixture's base takes ScreenCase as its parameter type.
class SoundScreens;

struct ScreenCase {
  // Also becomes the suffix of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  // Plain function pointers suffice because the lambdas capture nothing; everything they need
  // comes through the fixture they are handed.
  void (*open)(SoundScreens&);
  void (*silence)(SoundScreens&);  // the player's act that turns the music off
  void (*restore)(SoundScreens&);  // and the one that brings it back
  // The volume expected once the music is back: 1 for the on/off buttons, and for the slider the
  // share of the track that was pressed.
  float restoredVolume;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the struct's raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

// The helpers are public, some through using declarations, because the lambdas that call them
// stand outside the class.
class SoundScreens : public testing_support::GameWorldTest, public testing::WithParamInterface<ScreenCase> {
 public:
  using GameWorldTest::Gc;
  using GameWorldTest::Open;
  using GameWorldTest::Seconds;

  void OpenMenu() {
    scenes::RegisterScenes(world);
    // A failed assertion returns from OpenMenu only, not from the test that called it.
    ASSERT_TRUE(world.LoadSceneImmediate(scenes::kMenu));
    Seconds(0.5f);  // the music's fade in
  }
  KTWMenuController& Menu() { return *world.FindComponent<KTWMenuController>(true); }
  void ShowSettings() {
    Menu().popSettings->Show();
    Seconds(0.6f);
  }
  void PassGate() {
    // The answer is read from the gate's current question, so the helper works whichever digits
    // are asked for.
    auto& gate = *Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::KuvParentalGate>();
    for (int digit : gate.Current().digits) gate.Press(digit);
    Seconds(0.6f);
  }
  Kuv::KuvSettingsView& LanguageView() {
    return *Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::KuvSettings>()->view;
  }
  KCICVolumeSlider& MusicSlider() { return *Menu().popParents->comfort->sliderMusic; }

  void TapUi(const engine::Component& c) { Tap(c); }
  // A press on the slider's track at a share of its length from the left.
  void PressAlong(const KCICVolumeSlider& slider, float share) {
    const auto corners = slider.track->ScreenCorners();  // bottom-left, top-left, top-right, bottom-right
    // The middles of the track's left and right edges, so the press lands halfway up the track.
    // For a track from x = 100 to x = 300, a share of 0.75 presses at 250 and 0.02 at 104.
    const engine::Vec2 left = (corners[0] + corners[1]) * 0.5f, right = (corners[2] + corners[3]) * 0.5f;
    driver.TapAt(left + (right - left) * share);
  }

  engine::AudioSource& Music() {
    return *Zelmo::Core::ZEngine::Instance()->GetSystem<KTWAudioManager>()->bgmAudioSource;
  }
  // Taken from the audio manager so that the waits in the test follow the fade's length if it is
  // changed.
  float Fade() { return Zelmo::Core::ZEngine::Instance()->GetSystem<KTWAudioManager>()->durationFade; }
};

TEST_P(SoundScreens, TheMusicAnswersTheScreensControlAtOnce) {
  const ScreenCase& c = GetParam();
  c.open(*this);
  ASSERT_TRUE(Music().IsPlaying());
  // Full volume is the baseline: without it, the check for a lower volume right after the
  // silencing act would prove nothing.
  ASSERT_FLOAT_EQ(Music().Volume(), 1);

  c.silence(*this);
  EXPECT_LT(Music().Volume(), 1) << "the fade out began with the tap's frame";
  // The extra 0.05 s carries the clock past the end of the fade, so the next check sees the
  // settled state.
  Seconds(Fade() + 0.05f);
  // The source must have stopped, not just reached volume 0. The slider case presses at 0.02 of
  // the track, so a setting that close to the left end has to stop it too.
  EXPECT_FALSE(Music().IsPlaying());

  c.restore(*this);
  EXPECT_TRUE(Music().IsPlaying()) << "the track starts again with the tap's frame";
  Seconds(Fade() + 0.05f);
  // Checked again after the fade, in case the earlier fade out still stops the restarted track.
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_NEAR(Music().Volume(), c.restoredVolume, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Screens, SoundScreens,
                         testing::Values(ScreenCase{"MenuSettings",
                                                    [](SoundScreens& t) {
                                                      t.OpenMenu();
                                                      t.ShowSettings();
                                                    },
                                                    [](SoundScreens& t) { t.TapUi(*t.Menu().popSettings->btnBgm); },
                                                    [](SoundScreens& t) { t.TapUi(*t.Menu().popSettings->btnBgm); }, 1},
                                         ScreenCase{"LanguageView",
                                                    [](SoundScreens& t) {
                                                      t.OpenMenu();
                                                      t.ShowSettings();
                                                      // The language view is opened from the settings
                                                      // pop-up, so that is shown first.
                                                      t.Menu().popSettings->ShowLanguages();
                                                      t.Seconds(0.4f);
                                                    },
                                                    [](SoundScreens& t) { t.TapUi(*t.LanguageView().btnBgm); },
                                                    [](SoundScreens& t) { t.TapUi(*t.LanguageView().btnBgm); }, 1},
                                         ScreenCase{"ParentsCornerSlider",
                                                    [](SoundScreens& t) {
                                                      t.OpenMenu();
                                                      t.ShowSettings();
                                                      t.Menu().OpenParentsCorner();
                                                      // The slider lies behind the gate, so the digits are
                                                      // entered before it is pressed.
                                                      t.PassGate();
                                                    },
                                                    [](SoundScreens& t) { t.PressAlong(t.MusicSlider(), 0.02f); },
                                                    [](SoundScreens& t) { t.PressAlong(t.MusicSlider(), 0.75f); },
                                                    0.75f},
                                         ScreenCase{"Pause",
                                                    [](SoundScreens& t) {
                                                      t.Open(2);
                                                      // The pause screen's button belongs to the level's
                                                      // own scene, so this case opens level 2 and never
                                                      // goes through the menu.
                                                      t.Gc()->Pause();
                                                      t.Seconds(1);
                                                    },
                                                    [](SoundScreens& t) { t.TapUi(*t.Gc()->screenPause->btnBgm); },
                                                    [](SoundScreens& t) { t.TapUi(*t.Gc()->screenPause->btnBgm); }, 1}),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
