// Whole-program runs of the showcase: headless, through the real loop, input path and renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "HeadlessShowcase.h"
#include "engine/AudioOutput.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "scenes/demo/Showcase.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// RGBA pixels of a PNG, addressed with the origin at the bottom-left like the engine's screen.
struct Picture {
  SDL_Surface* surface = nullptr;
  explicit Picture(const fs::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
      // RGBA32 is SDL's name for the byte order R, G, B, A on either endianness, so At can read
      // the four channels by position whatever format the PNG decoded to.
      surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() { SDL_FreeSurface(surface); }
  // A picture that failed to load measures 0 by 0. The tests check or count by these sizes first,
  // because At reads the surface without a null check.
  int Width() const { return surface ? surface->w : 0; }
  int Height() const { return surface ? surface->h : 0; }
  SDL_Color At(int x, int y) const {
    // SDL stores the top row first, so y is flipped: in a 720-pixel-high picture y = 0 reads row
    // 719 and y = 719 reads row 0. Rows are stepped by pitch, in bytes, since a row may be padded
    // beyond its pixels. The caller keeps x and y inside the picture.
    auto* row = static_cast<const Uint8*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Pixels in a box that satisfy a colour test.
  int Count(int x0, int y0, int x1, int y1, const std::function<bool(SDL_Color)>& test) const {
    int n = 0;
    // The box is half open, x1 and y1 excluded, and clamped to the picture, so a panel reaching
    // past the screen edge is still countable. A picture that failed to load counts 0.
    for (int y = std::max(y0, 0); y < std::min(y1, Height()); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, Width()); ++x) n += test(At(x, y));
    return n;
  }
};

// Compares each channel on its own and ignores alpha. With tolerance 40, a wanted red of 0x5B (91)
// accepts 51 to 131.
bool Near(SDL_Color c, SDL_Color want, int tolerance) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}

class Showcase : public ::testing::Test {
 protected:
  TempDir dir{"e2e-showcase"};

  std::unique_ptr<engine::SdlApp> Open(long frames) {
    return testing_support::OpenHeadlessShowcase(dir, frames, dir / "shot.png");
  }
};

TEST_F(Showcase, ATapOnTheButtonPulsesItPlaysItsSoundAndTheFrameShowsArtAndText) {
  auto app = Open(40);
  ASSERT_NE(app, nullptr);
  engine::World& world = app->GetWorld();
  engine::SceneObject* button = world.FindObject("PlayButton");
  ASSERT_NE(button, nullptr);

  // The pulse is over by the last frame, so its peak has to be caught while the program runs.
  // Starting at 1, the rest scale, means that a button that never grows fails the check.
  float largestScale = 1;
  int code = app->Run([&](engine::World& w, long frame) {
    if (frame == 5) w.GetInput().Tap(button->GetComponent<engine::RectTransform>()->ScreenPosition());
    largestScale = std::max(largestScale, button->LocalScale().x);
  });
  ASSERT_EQ(code, 0);

  EXPECT_GT(largestScale, 1.05f) << "the button pulses when tapped";
  EXPECT_NEAR(button->LocalScale().x, 1.0f, 1e-3f) << "and comes back to rest";
  auto* audio = dynamic_cast<engine::NullAudioOutput*>(&world.GetAudio());
  ASSERT_NE(audio, nullptr) << "headless runs are silent and record what played";
  bool popped = false;
  for (const auto& played : audio->History()) popped |= played.clip == "pop";
  EXPECT_TRUE(popped);

  Picture shot(dir / "shot.png");
  ASSERT_EQ(shot.Width(), 1280);
  ASSERT_EQ(shot.Height(), 720);

  // The chocolate scoop of the first cone: brown where the sky would be.
  engine::Camera* camera = engine::Camera::Main(world);
  ASSERT_NE(camera, nullptr);
  engine::SceneObject* scoop = world.FindObject("Stand")->Find("IceCream/LowerScoop");
  // The sample point is projected through the scene's own camera, so the check follows the scoop
  // if the stand is moved. Screen points and Picture share the bottom-left origin, so no flip is
  // needed here.
  engine::Vec3 at = camera->WorldToScreenPoint(scoop->Position());
  SDL_Color c = shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_GT(c.r, c.b) << "a warm chocolate colour, not the sky";
  // The channels add up to 765 for white, so this asks for an average below 150 and rejects a pale
  // warm colour.
  EXPECT_LT(c.r + c.g + c.b, 450);

  // The panel's two labels: dark ink for the Latin title, pink for the line with Chinese.
  auto corners = world.FindObject("Panel")->GetComponent<engine::RectTransform>()->ScreenCorners();
  int x0 = static_cast<int>(corners[0].x), y0 = static_cast<int>(corners[0].y);
  int x1 = static_cast<int>(corners[2].x), y1 = static_cast<int>(corners[2].y);
  // Splits the panel so that each label is counted in its own half: the title above, the line with
  // Chinese below. Row ym belongs to the upper half only. The two colour tests cannot match the
  // same pixel, since the ink's red ends at 131 and the pink's starts at 184.
  int ym = (y0 + y1) / 2;
  int ink = shot.Count(x0, ym, x1, y1, [](SDL_Color p) { return Near(p, {0x5B, 0x3A, 0x29, 255}, 40); });
  int pink = shot.Count(x0, y0, x1, ym, [](SDL_Color p) { return Near(p, {0xE0, 0x45, 0x7B, 255}, 40); });
  EXPECT_GT(ink, 500) << "the title is drawn";
  EXPECT_GT(pink, 500) << "the line with Chinese characters is drawn";
}

TEST_F(Showcase, TheKitchenButtonChangesSceneBehindTheCover) {
  auto app = Open(150);
  ASSERT_NE(app, nullptr);
  engine::World& world = app->GetWorld();
  engine::SceneObject* button = world.FindObject("KitchenButton");
  ASSERT_NE(button, nullptr);
  // Stays negative until the new scene is first seen, which makes the callback keep the first such
  // frame and not the last.
  long changedAt = -1;
  ASSERT_EQ(app->Run([&](engine::World& w, long frame) {
    // The button belongs to the scene being left, so its pointer is used only here, before the
    // change; afterwards the objects are looked up by name again.
    if (frame == 3) w.GetInput().Tap(button->GetComponent<engine::RectTransform>()->ScreenPosition());
    if (changedAt < 0 && w.ActiveScene().name == "ShowcaseKitchen") changedAt = frame;
  }),
            0);
  EXPECT_EQ(world.ActiveScene().name, "ShowcaseKitchen");
  // The tap is sent at frame 3, so the change may come at frame 28 at the earliest.
  EXPECT_GE(changedAt, 3 + 25) << "the cover fades in before the scene changes";
  EXPECT_NE(world.FindObject("BackButton"), nullptr);
  EXPECT_EQ(world.FindObject("KitchenButton"), nullptr);

  // The cover has faded out again: the kitchen's sky shows above the ice cream, not the cover.
  Picture shot(dir / "shot.png");
  SDL_Color sky = shot.At(560, 470);
  EXPECT_FALSE(Near(sky, {0xFF, 0xE3, 0xEE, 255}, 12)) << "the pink cover is gone";
  EXPECT_GT(sky.b, sky.r) << "the kitchen's blue sky";
}

TEST_F(Showcase, TheSoundSwitchSilencesAtOnceAndLabelsFollowTheLanguage) {
  auto app = Open(90);
  ASSERT_NE(app, nullptr);
  engine::World& world = app->GetWorld();
  // Looks the object up at the moment of the tap, so the position is the one it has in that frame.
  auto centre = [&](const char* name) {
    return world.FindObject(name)->GetComponent<engine::RectTransform>()->ScreenPosition();
  };
  engine::AudioSource* music = world.FindObject("Music")->GetComponent<engine::AudioSource>();
  bool musicWasPlaying = false;
  ASSERT_EQ(app->Run([&](engine::World& w, long frame) {
    // Gathered over the run because the volume is back at 0 by the end. It is read before the tap
    // of frame 30 is sent.
    musicWasPlaying |= music->IsPlaying() && music->Volume() > 0.5f;
    if (frame == 30) w.GetInput().Tap(centre("SoundButton"));
    // The same tap plays "pop" in the first test, where the sound is on, so its absence from the
    // history here comes from the switch.
    if (frame == 60) w.GetInput().Tap(centre("PlayButton"));
    if (frame == 70) w.GetInput().Tap(centre("LanguageButton"));
  }),
            0);

  EXPECT_TRUE(musicWasPlaying) << "the menu music plays from the start";
  EXPECT_FLOAT_EQ(music->Volume(), 0) << "the switch fades the music out";
  auto* audio = dynamic_cast<engine::NullAudioOutput*>(&world.GetAudio());
  ASSERT_NE(audio, nullptr);
  for (const auto& played : audio->History()) EXPECT_NE(played.clip, "pop") << "effects are off";

  engine::Text* label = world.FindObject("PlayButton")->Find("Label")->GetComponent<engine::Text>();
  EXPECT_EQ(label->text, "Jugar") << "the next language after English is Spanish";
}

TEST(ShowcaseProgram, HeadlessRunWritesA1280By720Screenshot) {
  TempDir dir{"e2e-program"};
  fs::path shot = dir / "out.png";
  // Clearing the display and driver variables makes the program manage on its own --headless flag
  // and not on settings inherited from the shell that runs the tests.
  std::string command = std::string("env -u DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER '") + ICECREAM_BINARY +
                        "' --headless --frames 10 --data-dir '" + (dir / "data").string() + "' --screenshot '" +
                        shot.string() + "' 2>" + (dir / "log.txt").string();
  // Zero means that the shell found the program and that it exited with success, so the picture is
  // read only after a completed run.
  ASSERT_EQ(std::system(command.c_str()), 0);
  Picture picture(shot);
  EXPECT_EQ(picture.Width(), 1280);
  EXPECT_EQ(picture.Height(), 720);
}

}  // namespace

TEST(Headless, OpensAnySceneByNameAndNoneThatIsNotRegistered) {
  TempDir dir{"e2e-open-by-name"};
  auto app = testing_support::OpenHeadless(dir, scenes::kShowcaseKitchen, 3);
  ASSERT_NE(app, nullptr);
  EXPECT_NE(app->GetWorld().FindObject("BackButton"), nullptr) << "the kitchen scene, not the first one";
  EXPECT_EQ(app->GetWorld().FindObject("PlayButton"), nullptr);
  EXPECT_EQ(app->Run(), 0);
  // The first app is destroyed before the second is opened over the same folder.
  app.reset();
  testing_support::LogCapture log;
  // The expected error is announced before the call that logs it.
  log.ExpectError("no scene named 'NoSuchScene'");
  EXPECT_EQ(testing_support::OpenHeadless(dir, "NoSuchScene", 1), nullptr);
}
