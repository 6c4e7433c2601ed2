#include "engine/sdl/SdlApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RecordingBackend.h"
#include "engine/WorldDraw.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace engine {

namespace {

// A frame longer than this (a breakpoint, a dragged window) counts as this long, so nothing
// jumps across the screen.
constexpr float kMaxFrameTime = 0.1f;

void SetDefaultEnv(const char* name, const char* value) { setenv(name, value, /*overwrite=*/0); }

// A benchmark that starts the program passes a pipe in ICECREAM_FIRST_FRAME_FD and times the
// line written there once the first frame is done (shown, in a window).
void ReportFirstFrame() {
  const char* fd = std::getenv("ICECREAM_FIRST_FRAME_FD");
  if (!fd) return;
  int descriptor = std::atoi(fd);
  if (descriptor <= 2) return;
  [[maybe_unused]] ssize_t written = write(descriptor, "first frame\n", 12);
  close(descriptor);
}

}  // namespace

struct SdlApp::Impl {
  AppSettings settings;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlRenderBackend> backend;
  std::unique_ptr<RecordingBackend> submissions;  // headless frames' drawing, when asked for
  std::vector<SDL_FingerID> fingers;              // pointer id = 1 + index; the mouse is pointer 0

  ~Impl() {
    backend.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
  }

  int FingerPointer(SDL_FingerID finger) {
    auto it = std::find(fingers.begin(), fingers.end(), finger);
    if (it == fingers.end()) {
      it = std::find(fingers.begin(), fingers.end(), SDL_FingerID(-1));
      if (it != fingers.end())
        *it = finger;
      else
        it = fingers.insert(fingers.end(), finger);
    }
    return 1 + static_cast<int>(it - fingers.begin());
  }
  void ReleaseFinger(SDL_FingerID finger) { std::replace(fingers.begin(), fingers.end(), finger, SDL_FingerID(-1)); }

  Vec2Int OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {w, h};
  }
  // Window coordinates (top-left origin) to screen pixels (bottom-left origin).
  Vec2 FromWindow(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    Vec2Int out = OutputSize();
    float sx = static_cast<float>(out.x) / std::max(ww, 1);
    float sy = static_cast<float>(out.y) / std::max(wh, 1);
    return {x * sx, static_cast<float>(out.y) - y * sy};
  }
};

std::unique_ptr<SdlApp> SdlApp::Open(const AppSettings& settings) {
  const bool headless = settings.options.headless;
  if (headless) {
    SetDefaultEnv("SDL_VIDEODRIVER", "offscreen");
    SetDefaultEnv("SDL_AUDIODRIVER", "dummy");
  }
  // The software renderer would otherwise copy every frame through a GL texture.
  SetDefaultEnv("SDL_FRAMEBUFFER_ACCELERATION", "0");
  // Touches arrive as finger events only once: synthetic mouse events from touches are skipped
  // below, and mouse clicks must not come back as fingers.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogError(std::string("cannot start video: ") + SDL_GetError());
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->settings = settings;
  const Vec2Int size = settings.options.window;
  Uint32 flags = headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  impl->window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!impl->window) {
    LogError(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 rendererFlags = headless ? SDL_RENDERER_SOFTWARE : (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  impl->renderer = SDL_CreateRenderer(impl->window, -1, rendererFlags);
  if (!impl->renderer && !headless) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->renderer) {
    LogError(std::string("cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  impl->backend = std::make_unique<SdlRenderBackend>(impl->renderer);
  if (headless && settings.submitHeadlessDraws)
    impl->submissions = std::make_unique<RecordingBackend>(impl->backend->OutputSize());

  std::filesystem::path dataDir = settings.options.dataDir;
  if (dataDir.empty()) dataDir = DefaultDataDir("icecream");
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) LogWarning("cannot create the data folder " + dataDir.string() + ": " + ec.message());

  std::unique_ptr<SdlApp> app(new SdlApp(std::move(impl)));
  app->_world = std::make_unique<World>(WorldOptions{settings.assetDir, dataDir, app->_impl->OutputSize()});
  app->_world->SetAudio(OpenAudioOutput(headless));
  return app;
}

SdlApp::SdlApp(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SdlApp::~SdlApp() {
  // The world's sounds and pictures go before the devices they were uploaded to.
  _world.reset();
  _impl.reset();
}

RenderBackend& SdlApp::Backend() { return *_impl->backend; }

void SdlApp::PumpEvents() {
  Input& input = _world->GetInput();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        _quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) _world->SetScreenSize(_impl->OutputSize());
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        input.Push(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, 0,
                   _impl->FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.Push(PointerPhase::Move, 0,
                   _impl->FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // Finger positions are normalised to the window.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(_impl->window, &ww, &wh);
        Vec2 p = _impl->FromWindow(e.tfinger.x * ww, e.tfinger.y * wh);
        int id = _impl->FingerPointer(e.tfinger.fingerId);
        PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                             : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                      : PointerPhase::Move;
        input.Push(phase, id, p);
        if (phase == PointerPhase::Up) _impl->ReleaseFinger(e.tfinger.fingerId);
        break;
      }
      default:
        break;
    }
  }
}

void SdlApp::DrawFrame() { engine::DrawFrame(*_world, *_impl->backend); }

void SdlApp::PresentFrame() {
  if (!_impl->settings.options.headless) {
    DrawFrame();
    _impl->backend->EndFrame();
  } else if (_impl->submissions) {
    engine::DrawFrame(*_world, *_impl->submissions);
    _impl->submissions->EndFrame();
  }
}

int SdlApp::Run(const std::function<void(World&, long frame)>& beforeFrame) {
  const CommandLine& o = _impl->settings.options;
  const long frameLimit = o.frames.value_or(o.headless ? 1 : 0);
  Uint64 last = SDL_GetPerformanceCounter();
  for (long frame = 0; !_quit && (frameLimit == 0 || frame < frameLimit); ++frame) {
    PumpEvents();
    if (_quit) break;
    float dt = o.dt;
    if (!o.headless) {
      Uint64 now = SDL_GetPerformanceCounter();
      dt = std::clamp(static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency()), 0.0f,
                      kMaxFrameTime);
      last = now;
    }
    if (beforeFrame) beforeFrame(*_world, frame);
    _world->Frame(dt);
    PresentFrame();
    if (frame == 0) ReportFirstFrame();
  }
  if (!o.screenshot.empty() && !SaveScreenshot(o.screenshot)) return 1;
  return 0;
}

bool SdlApp::SaveScreenshot(const std::filesystem::path& file) {
  // Draw the current state once more and read it back before it is shown.
  DrawFrame();
  std::vector<std::uint8_t> rgba;
  Vec2Int size;
  if (!_impl->backend->ReadPixels(rgba, size) || size.x <= 0 || size.y <= 0) {
    LogError("cannot read the frame back for " + file.string());
    return false;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
  bool ok = surface && IMG_SavePNG(surface, file.string().c_str()) == 0;
  if (!ok) LogError("cannot write " + file.string() + ": " + SDL_GetError());
  SDL_FreeSurface(surface);
  _impl->backend->EndFrame();
  return ok;
}

}  // namespace engine
