// The opening logo scene run as the program runs it: the jingle, the name coming in, the hand-over
// to the scene at build index 1, and the picture on the screen shapes the game is played on.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessShowcase.h"
#include "engine/AudioOutput.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "scenes/Intro.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Runs the opening scene in two ways. The timing, skip and sound tests open the program in this
// process, step it with Run and look at the world from a per-frame callback, then read the played
// clips back from the null audio output. The picture test starts the built program through the
// shell and measures the PNG it leaves. Each test has its own temporary data folder, so settings
// saved by one never reach another.
TEST(Intro, PlaysTheJingleBringsInTheNameAndHandsOverToBuildIndexOneAfterAbout2Point5Seconds) {
  TempDir dir{"e2e-intro"};
  auto app = testing_support::OpenHeadless(dir, scenes::kIntro, 200);
  ASSERT_NE(app, nullptr);
  engine::World& world = app->GetWorld();
  engine::SpriteRenderer* secondWord = nullptr;
  for (auto* sr : world.FindComponents<engine::SpriteRenderer>(true))
    if (sr->Object().Name() == "WordStand") secondWord = sr;  // hidden, so FindObject would miss it
  ASSERT_NE(secondWord, nullptr);
  EXPECT_FALSE(secondWord->Object().ActiveSelf()) << "the name is not shown before it comes in";

  long handedOver = -1;
  float nameAlphaBefore = 0;
  ASSERT_EQ(app->Run([&](engine::World& w, long frame) {
    // secondWord belongs to the intro scene, so it is read only while that scene is still the
    // active one; the index check comes before the colour for the same reason.
    if (handedOver >= 0) return;
    if (w.ActiveScene().buildIndex == 1) {
      handedOver = frame;
    } else {
      // Overwritten on each intro frame, so what remains is the alpha of the last frame before the
      // hand-over.
      nameAlphaBefore = secondWord->color.a;
    }
  }),
            0);
  EXPECT_GE(handedOver, 150) << "0.5 + 0.5 + 0.5 + 1 s at 60 frames a second";
  EXPECT_LE(handedOver, 157);
  EXPECT_FLOAT_EQ(nameAlphaBefore, 1) << "the whole name showed before the hand-over";
  EXPECT_EQ(world.ActiveScene().name, "Menu");
  auto* audio = dynamic_cast<engine::NullAudioOutput*>(&world.GetAudio());
  ASSERT_NE(audio, nullptr);
  ASSERT_FALSE(audio->History().empty());
  bool jingle = false;
  for (const auto& played : audio->History()) jingle |= played.clip == "jingle";
  EXPECT_TRUE(jingle);
}

TEST(Intro, ATapAnywhereGoesOnToTheMenuAtOnce) {
  TempDir dir{"e2e-intro-skip"};
  auto app = testing_support::OpenHeadless(dir, scenes::kIntro, 200);
  ASSERT_NE(app, nullptr);
  constexpr long kTapAt = 20;
  long handedOver = -1;
  ASSERT_EQ(app->Run([&](engine::World& w, long frame) {
    // Frame 20 is a third of a second in, far from the 150 frames the intro takes by itself, so an
    // early hand-over can only come from the tap.
    if (frame == kTapAt) w.GetInput().Tap({100, 100});
    if (handedOver < 0 && w.ActiveScene().buildIndex == 1) handedOver = frame;
  }),
            0);
  EXPECT_GE(handedOver, kTapAt);
  EXPECT_LE(handedOver, kTapAt + 3) << "the menu follows the tap, not the intro's own time";
}

TEST(Intro, TheJingleIsSilentWhileEffectsAreSwitchedOff) {
  TempDir dir{"e2e-intro-quiet"};
  fs::create_directories(dir / "data");
  // Written before the program opens, in the data folder OpenHeadless will name; the temporary
  // stream closes at the end of the statement, so the text is on disk by then.
  std::ofstream(dir / "data" / "sts.json") << R"({"isBgmOn":true,"isSfxOn":false})";
  auto app = testing_support::OpenHeadless(dir, scenes::kIntro, 40);
  ASSERT_NE(app, nullptr);
  ASSERT_EQ(app->Run(), 0);
  auto* audio = dynamic_cast<engine::NullAudioOutput*>(&app->GetWorld().GetAudio());
  ASSERT_NE(audio, nullptr);
  int jingles = 0;
  for (const auto& played : audio->History())
    if (played.clip == "jingle") {
      ++jingles;
      EXPECT_EQ(played.volume, 0);
    }
  // The clip is still played, at volume 0. Without this count the volume check above would pass on
  // an empty history.
  EXPECT_EQ(jingles, 1);
}

// Bright pixels (the word marks' colours) in a box of a PNG, origin at the top-left.
int VividPixels(SDL_Surface* rgba, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
      int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
      // Greys and white have equal channels and do not count: (255,255,255) spreads 0, while
      // (240,80,120) spreads 160 and does.
      n += hi - lo > 110;
    }
  return n;
}

// The program itself, headless at a window size: the name sits whole on the screen, below the logo.
TEST(Intro, TheNameFitsEveryScreenShape) {
  for (const char* window : {"1280x720", "1560x720", "1024x768"}) {
    SCOPED_TRACE(window);
    TempDir dir{"e2e-intro-shot"};
    fs::path shot = dir / "intro.png";
    // 140 frames end at about 2.3 s, before the hand-over at 2.5 s, so the last frame still shows
    // the intro.
    std::string command = std::string("env -u DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER '") + ICECREAM_BINARY +
                          "' --headless --scene Intro --frames 140 --window " + window + " --data-dir '" +
                          (dir / "data").string() + "' --screenshot '" + shot.string() + "' 2>" +
                          (dir / "log.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const int w = rgba->w, h = rgba->h, edge = w / 50;
    // At 1280x720 this asks for more than 23040 vivid pixels, a twentieth of the lower half.
    EXPECT_GT(VividPixels(rgba, 0, h / 2, w, h), w * h / 40) << "the name is drawn in the lower half";
    EXPECT_EQ(VividPixels(rgba, 0, 0, edge, h) + VividPixels(rgba, w - edge, 0, w, h), 0) << "nothing is cut off";
    EXPECT_EQ(VividPixels(rgba, 0, h - edge, w, h), 0);
    SDL_FreeSurface(rgba);
  }
}

}  // namespace
