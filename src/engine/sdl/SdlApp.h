#pragma once
// The program's loop over SDL2: a window (or, headless, an offscreen window with the software
// renderer and the dummy audio driver), events turned into the engine's pointer stream, one
// World::Frame and one draw per frame, and a PNG of the last frame on request. Headless frames are
// simulated without rasterising: only the frame someone looks at (the screenshot) is drawn.
//
// Keys and window events become the world's AppEvents: Escape and a phone's back key a back
// request, focus lost (also minimised, sent to the background) and regained a focus change, which
// also mutes and unmutes the sound; F11 toggles desktop fullscreen. The window is never smaller
// than 640x360.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/CommandLine.h"
#include "engine/World.h"

namespace engine {

class RenderBackend;

struct AppSettings {
  std::string title = "Ice Cream Stand";
  std::filesystem::path assetDir;
  CommandLine options;
  // Headless without --frames: run until Stop() rather than for one frame (a program that plays
  // itself stops when it is done).
  bool runUntilStopped = false;
  // Headless: still hand every frame's drawing to a backend that records it and rasterises
  // nothing, so tests run the drawing code each frame.
  bool submitHeadlessDraws = false;
  // Tests: the silent audio output records every sound played (NullAudioOutput::History).
  bool recordPlayedSounds = false;
};

class SdlApp {
 public:
  // Opens SDL, the window, the renderer and the audio device; nullptr (with a log line) when the
  // video system cannot start or another copy of the program runs on the same data folder (one
  // copy per folder: it is locked while the app lives). A missing audio device only makes the app
  // silent.
  static std::unique_ptr<SdlApp> Open(const AppSettings& settings);
  ~SdlApp();

  World& GetWorld() { return *_world; }
  RenderBackend& Backend();

  // Runs frames until the window closes, a quit event arrives, Stop is called, the app asks to quit
  // (AppEvents::RequestQuit) or the frame limit is reached (headless without --frames: one frame,
  // unless the automatic player plays);
  // beforeFrame runs before each frame (the automatic player and tests inject input there).
  // In a browser Run does not return, the page's animation frame runs the frames, and a quit
  // request does nothing (a page cannot close itself).
  // Raises the world's quit event when it stops. Returns the process exit code.
  int Run(const std::function<void(World&, long frame)>& beforeFrame = {});

  // Ends Run after the frame under way, as a quit event would.
  void Stop() { _quit = true; }

  // Writes the frame drawn last as a PNG; false (logged) when it cannot.
  bool SaveScreenshot(const std::filesystem::path& file);

 private:
  struct Impl;
  explicit SdlApp(std::unique_ptr<Impl> impl);
  void PumpEvents();
  // Whether the world asked to quit; never in a browser.
  bool QuitRequested() const;
  // One pass of the loop (events, frame, drawing); false when a quit request stopped it.
  bool Step(const std::function<void(World&, long frame)>& beforeFrame);
  void DrawFrame();
  void PresentFrame();
  // Without vsync, sleeps out the rest of the display's refresh period begun at frameStart.
  void WaitForFrameEnd(std::uint64_t frameStart) const;

  std::unique_ptr<Impl> _impl;
  std::unique_ptr<World> _world;
  bool _quit = false;
};

}  // namespace engine
