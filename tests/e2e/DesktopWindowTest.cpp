// What a desktop or tablet window does beside the pointer stream, driven headless through SDL's
// queue: the back keys, focus (mute, save), and one running copy per data folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "HeadlessShowcase.h"
#include "SoundSwitch.h"
#include "core/ZCoreExt.h"
#include "core/ZEngine.h"
#include "engine/AppEvents.h"
#include "engine/FileIO.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "progress/KCICSystem.h"
#include "scenes/Intro.h"
#include "scenes/Menu.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/KuvSceneLoader.h"

namespace {

using Kuv::Cook::IceCream::KCICSystem;

void PushKey(SDL_Scancode scancode, SDL_Keycode sym, Uint8 repeat = 0) {
  testing_support::DeviceEvents::Key(scancode, sym, repeat);
}

void PushWindowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  SDL_PushEvent(&e);
}

void PushAppEvent(SDL_EventType type) {
  SDL_Event e{};
  e.type = type;
  SDL_PushEvent(&e);
}

// Each test gets its own temporary data folder and drives at most one program in it at a time. The
// folder is declared before the program, so members are destroyed in reverse order and the program
// ends before its folder goes.
class DesktopWindow : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"e2e-desktop"};
  std::unique_ptr<engine::SdlApp> app;

  // A failed assertion here returns from this helper only, not from the calling test. When a test
  // opens twice on one folder it must reset app first: the new program is created before the
  // assignment drops the old one, which would still hold the folder.
  void Open(const std::string& scene, long frames) {
    app = testing_support::OpenHeadless(dir, scene, frames);
    ASSERT_NE(app, nullptr);
  }
  engine::AppEvents& Events() { return app->GetWorld().GetAppEvents(); }
  // Runs the program with the steps keyed to the frames before which they run.
  void Run(const std::multimap<long, std::function<void()>>& script) {
    // Steps that share a frame run in the order they were added, because a multimap keeps equal
    // keys in insertion order. A key must be below the frame count given to Open, since later
    // frames are not reached.
    ASSERT_EQ(app->Run([&](engine::World&, long frame) {
      auto [from, to] = script.equal_range(frame);
      for (auto it = from; it != to; ++it) it->second();
    }),
              0);
  }
  // Looked up anew on each call, so a test that closes and reopens the program reads the data of
  // the current one.
  static KCICSystem& Data() { return *Zelmo::Core::ZEngine::Instance()->GetSystem<KCICSystem>(); }
};

TEST_F(DesktopWindow, EscapeAndThePhonesBackKeyAskForBackOnce) {
  struct Case {
    const char* name;
    SDL_Scancode scancode;
    SDL_Keycode sym;
    Uint8 repeat;
    int requests;
  };
  const Case cases[] = {
      {"escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 1},
      {"back key by scancode", SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, 0, 1},
      {"back key known only by its symbol", SDL_SCANCODE_UNKNOWN, SDLK_AC_BACK, 0, 1},
      {"escape held down repeats nothing", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 1, 0},
      {"another key", SDL_SCANCODE_SPACE, SDLK_SPACE, 0, 0},
  };
  // Three frames for each case: with five cases the loop runs frames 0 to 14, and the last check
  // falls on frame 14.
  Open(scenes::FirstScene(), 3 * std::size(cases));
  int requests = 0;
  Events().AddBackHandler([&] { return ++requests, true; });
  std::multimap<long, std::function<void()>> script;
  long frame = 0;
  for (const Case& c : cases) {
    script.emplace(frame, [&, c] {
      // The count starts again with each case, so a request left from the previous key cannot
      // satisfy this one.
      requests = 0;
      PushKey(c.scancode, c.sym, c.repeat);
    });
    // Checked two frames after the key was queued, which leaves the loop time to take it. The
    // comparison is exact, so a key that asked twice would fail as well.
    script.emplace(frame + 2, [&, c] { EXPECT_EQ(requests, c.requests) << c.name; });
    frame += 3;
  }
  Run(script);
}

// Nothing in the intro answers a back request, so it goes on; the menu with nothing open over it
// quits, ending the program's loop in the frame of the key.
TEST_F(DesktopWindow, EscapeQuitsFromTheMenuAndNowhereElse) {
  struct Case {
    const char* scene;
    long framesRun;
  };
  // Both scenes are offered 30 frames. The intro uses them all; in the menu the key queued in
  // frame 2 stops the loop there, so frames 0, 1 and 2 make 3.
  for (const Case& c : {Case{scenes::kIntro, 30}, Case{scenes::kMenu, 3}}) {
    Open(c.scene, 30);
    long frames = 0;
    ASSERT_EQ(app->Run([&](engine::World&, long frame) {
      if (frame == 2) PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
      frames = frame + 1;
    }),
              0);
    EXPECT_EQ(frames, c.framesRun) << c.scene;
    // Frees the data folder before the next scene is opened on it.
    app.reset();
  }
}

TEST_F(DesktopWindow, BackIsIgnoredWhileTheSceneLoaderFades) {
  Open(scenes::kMenu, 200);
  int requests = 0;
  // Registered before the scene is loaded again, yet expected to count the key at frame 190, so
  // the handler has to outlast the change of scene.
  Events().AddBackHandler([&] { return ++requests, true; });
  auto* loader = Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::KuvSceneLoader>();
  ASSERT_NE(loader, nullptr);
  Run({
      {1, [&] { Zelmo::Core::ZCoreExt::LoadScene(*loader, scenes::kMenu); }},
      {5, [&] { PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE); }},   // fading in
      {40, [&] { PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE); }},  // fading out over the new menu
      {42, [&] { EXPECT_EQ(requests, 0); }},
      {190, [&] { PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE); }},  // the cover is gone
      {192, [&] { EXPECT_EQ(requests, 1); }},
  });
}

TEST_F(DesktopWindow, LosingFocusMutesUntilItComesBack) {
  struct Case {
    const char* name;
    std::function<void()> lose, regain;
  };
  const Case cases[] = {
      {"window focus", [] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); },
       [] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); }},
      {"minimised", [] { PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); },
       [] { PushWindowEvent(SDL_WINDOWEVENT_RESTORED); }},
      {"sent to the background", [] { PushAppEvent(SDL_APP_WILLENTERBACKGROUND); },
       [] { PushAppEvent(SDL_APP_DIDENTERFOREGROUND); }},
  };
  // Four frames for each case: lose at 0, check and regain at 1, check again at 2, and one idle
  // frame. Three cases make 12 frames, with the last check at frame 10.
  Open(scenes::FirstScene(), 4 * std::size(cases));
  std::multimap<long, std::function<void()>> script;
  long frame = 0;
  for (const Case& c : cases) {
    script.emplace(frame, c.lose);
    script.emplace(frame + 1, [&, c] {
      EXPECT_FALSE(Events().HasFocus()) << c.name;
      EXPECT_TRUE(engine::SdlAudioOutput::Muted()) << c.name;
      // Queued after the two checks in the same step, so they still see the unfocused state; the
      // effect is looked for one frame later.
      c.regain();
    });
    script.emplace(frame + 2, [&, c] {
      EXPECT_TRUE(Events().HasFocus()) << c.name;
      EXPECT_FALSE(engine::SdlAudioOutput::Muted()) << c.name;
    });
    frame += 4;
  }
  Run(script);
}

// The music switch, turned off and never saved by its screen, is in the file after the window
// lost focus, while the program still runs.
TEST_F(DesktopWindow, SettingsReachTheFileWhenFocusIsLost) {
  Open(scenes::kMenu, 10);
  nlohmann::json stored;
  Run({
      {2, [] { testing_support::SoundSwitch(Zelmo::Audio::SoundKind::Music).Next(false); }},
      {3, [] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }},
      {5,
       [&] {
         auto text = engine::ReadFile(dir / "data" / std::string(KCICSystem::SettingsPath));
         ASSERT_TRUE(text);
         stored = nlohmann::json::parse(*text);
       }},
  });
  EXPECT_EQ(stored.value("isBgmOn", true), false) << stored.dump();
}

TEST_F(DesktopWindow, SettingsReachTheFileWhenTheProgramQuits) {
  Open(scenes::kMenu, 5);
  Run({{4, [] { testing_support::SoundSwitch(Zelmo::Audio::SoundKind::Effects).Next(false); }}});
  app.reset();
  Open(scenes::kMenu, 1);
  EXPECT_FALSE(testing_support::SoundSwitch(Zelmo::Audio::SoundKind::Effects).Value());
  EXPECT_TRUE(testing_support::SoundSwitch(Zelmo::Audio::SoundKind::Music).Value());
}

TEST_F(DesktopWindow, OneRunningCopyPerDataFolder) {
  Open(scenes::FirstScene(), 1);
  // Nothing a player (or a cleaning tool) deletes in the folder lets a second copy in.
  std::filesystem::remove(dir.Path() / "data" / ".lock");
  {
    testing_support::LogCapture log;
    log.ExpectError("another copy of the game is already running");
    EXPECT_EQ(testing_support::OpenHeadless(dir, scenes::FirstScene(), 1), nullptr);
  }
  app.reset();  // the first copy ends: the folder is free again
  Open(scenes::FirstScene(), 1);
}

TEST_F(DesktopWindow, AFolderLockedByAnotherProcessKeepsTheProgramOut) {
  std::filesystem::create_directories(dir.Path() / "data");
  int other = open((dir.Path() / "data").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  {
    testing_support::LogCapture log;
    log.ExpectError("another copy of the game is already running");
    EXPECT_EQ(testing_support::OpenHeadless(dir, scenes::FirstScene(), 1), nullptr);
  }
  close(other);
  Open(scenes::FirstScene(), 1);
}

}  // namespace
