// Mouse and touch from SDL's event queue reach the game as one pointer stream: a finger tap that
// SDL also reports as a mouse click counts once.
#include <gtest/gtest.h>

#include "HeadlessShowcase.h"
#include "engine/AudioOutput.h"
#include "engine/RectTransform.h"
#include "support/TempDir.h"

namespace {

using testing_support::DeviceEvents;

TEST(PointerStream, AFingerTapMirroredAsAMouseClickCountsOnceAndAPlainClickCountsToo) {
  testing_support::TempDir dir{"pointer"};
  auto app = testing_support::OpenHeadlessShowcase(dir, 30);
  ASSERT_NE(app, nullptr);
  engine::World& world = app->GetWorld();

  engine::Vec2 button = world.FindObject("PlayButton")->GetComponent<engine::RectTransform>()->ScreenPosition();
  DeviceEvents device{world.ScreenSize()};
  ASSERT_EQ(app->Run([&](engine::World&, long frame) {
    if (frame == 2) {
      device.Finger(SDL_FINGERDOWN, button);
      device.Mouse(SDL_MOUSEBUTTONDOWN, button, SDL_TOUCH_MOUSEID);
      device.Finger(SDL_FINGERUP, button);
      device.Mouse(SDL_MOUSEBUTTONUP, button, SDL_TOUCH_MOUSEID);
    }
    if (frame == 15) {
      device.Mouse(SDL_MOUSEBUTTONDOWN, button);
      device.Mouse(SDL_MOUSEBUTTONUP, button);
    }
  }),
            0);

  auto* audio = dynamic_cast<engine::NullAudioOutput*>(&world.GetAudio());
  ASSERT_NE(audio, nullptr);
  int pops = 0;
  for (const auto& played : audio->History()) pops += played.clip == "pop";
  EXPECT_EQ(pops, 2) << "one click for the finger tap, one for the mouse click";
}

}  // namespace
