#include "engine/sdl/SdlApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/AppEvents.h"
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
// Seconds of new uploads (decoding pictures) a frame may spend in a browser.
[[maybe_unused]] constexpr float kPageUploadBudget = 0.006f;
// The smallest window the layout is drawn for (16:9).
constexpr int kMinWindowWidth = 640;
constexpr int kMinWindowHeight = 360;

void SetDefaultEnv(const char* name, const char* value) { setenv(name, value, /*overwrite=*/0); }

// A benchmark that starts the program passes a pipe in ICECREAM_FIRST_FRAME_FD and times the
// line written there once the first frame is done (shown, in a window).
void ReportFirstFrame() {
#if defined(__EMSCRIPTEN__)
  // The page takes its loading bar down.
  EM_ASM({
    if (Module.icecreamFirstFrame) Module.icecreamFirstFrame();
  });
#endif
  const char* fd = std::getenv("ICECREAM_FIRST_FRAME_FD");
  if (!fd) return;
  int descriptor = std::atoi(fd);
  if (descriptor <= 2) return;
  [[maybe_unused]] ssize_t written = write(descriptor, "first frame\n", 12);
  close(descriptor);
}

// An exclusive lock on the data folder itself, held while the program runs so that two copies
// never write the same save files. A lock file could be deleted from under a running copy (letting
// a second one in) or be a link to somewhere else; the folder cannot. The system drops the lock
// when the process ends, however it ends.
class DataFolderLock {
 public:
  // Refused() (logged) when another process holds the lock. A folder that cannot be opened
  // (missing, a file) is one no copy can save to, so the program runs without the lock rather
  // than not at all; the game tells the player that progress is not saved.
  explicit DataFolderLock(const std::filesystem::path& dataDir) {
    _fd = open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_fd < 0) {
      LogWarning("cannot open the data folder " + dataDir.string() + ": running without its lock");
    } else if (flock(_fd, LOCK_EX | LOCK_NB) != 0) {
      LogError("another copy of the game is already running on the data folder " + dataDir.string());
      Release();
      _refused = true;
    }
  }
  DataFolderLock(DataFolderLock&& o) noexcept : _fd(std::exchange(o._fd, -1)), _refused(o._refused) {}
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  DataFolderLock& operator=(DataFolderLock&&) = delete;
  ~DataFolderLock() { Release(); }
  bool Refused() const { return _refused; }

 private:
  void Release() {
    if (_fd >= 0) close(_fd);
    _fd = -1;
  }
  int _fd = -1;
  bool _refused = false;
};

bool IsBackKey(const SDL_Keysym& key) {
  return key.scancode == SDL_SCANCODE_ESCAPE || key.scancode == SDL_SCANCODE_AC_BACK || key.sym == SDLK_AC_BACK;
}

// Focus as the window and the system report it; nullopt for events that say nothing of it.
std::optional<bool> FocusOf(const SDL_Event& e) {
  if (e.type == SDL_APP_WILLENTERBACKGROUND) return false;
  if (e.type == SDL_APP_DIDENTERFOREGROUND) return true;
  if (e.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      return false;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      return true;
    default:
      return std::nullopt;
  }
}

// Frames are paced by vsync where the renderer has it; where it has not (some software renderers),
// by waiting for the display's refresh period, so the loop neither spins nor runs ahead of it.
float FramePacing(SDL_Window* window, SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC)) return 0;
  SDL_DisplayMode mode{};
  int refresh = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 ? mode.refresh_rate : 0;
  return 1.0f / static_cast<float>(refresh > 0 ? refresh : 60);
}

}  // namespace

struct SdlApp::Impl {
  AppSettings settings;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlRenderBackend> backend;
  std::unique_ptr<RecordingBackend> submissions;  // headless frames' drawing, when asked for
  std::vector<SDL_FingerID> fingers;              // pointer id = 1 + index; the mouse is pointer 0
  std::optional<DataFolderLock> dataLock;         // released last, after SDL is closed
  float framePacing = 0;                          // seconds a frame waits for at least; 0 with vsync
  Uint64 last = 0;                                // performance counter at the last frame's start
  long frame = 0;                                 // frames run so far
  std::function<void(World&, long)> beforeFrame;  // kept for the browser's loop

  ~Impl() {
    backend.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
  }

  void ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      LogWarning(std::string("cannot switch fullscreen: ") + SDL_GetError());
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

  // Output pixels per inch of the window's display, 0 when the display does not say (or there is
  // no window to ask about: headless runs keep the default, so they behave the same everywhere).
  float Dpi() const {
    float ddpi = 0;
    if (!window || settings.options.headless) return 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) != 0 || ddpi <= 0) return 0;
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    return ddpi * static_cast<float>(OutputSize().x) / static_cast<float>(std::max(ww, 1));
  }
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
  std::filesystem::path dataDir = settings.options.dataDir;
  if (dataDir.empty()) dataDir = DefaultDataDir("icecream");
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) LogWarning("cannot create the data folder " + dataDir.string() + ": " + ec.message());
  // Before SDL starts, so a second copy leaves the first one's devices alone.
  DataFolderLock lock(dataDir);
  if (lock.Refused()) return nullptr;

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
  impl->dataLock.emplace(std::move(lock));
  const Vec2Int size = settings.options.window;
  Uint32 flags = headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  impl->window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!impl->window) {
    LogError(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  if (!headless) SDL_SetWindowMinimumSize(impl->window, kMinWindowWidth, kMinWindowHeight);
  Uint32 rendererFlags = headless ? SDL_RENDERER_SOFTWARE : (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  impl->renderer = SDL_CreateRenderer(impl->window, -1, rendererFlags);
  if (!impl->renderer && !headless)
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
  if (!impl->renderer) {
    LogError(std::string("cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  impl->backend = std::make_unique<SdlRenderBackend>(impl->renderer);
#if defined(__EMSCRIPTEN__)
  // The page has one thread for the game and for answering taps: a scene's pictures are decoded
  // over its first frames rather than all in one.
  impl->backend->SetUploadBudget(kPageUploadBudget);
#endif
  if (!headless) impl->framePacing = FramePacing(impl->window, impl->renderer);
  if (headless && settings.submitHeadlessDraws)
    impl->submissions = std::make_unique<RecordingBackend>(impl->backend->OutputSize());

  std::unique_ptr<SdlApp> app(new SdlApp(std::move(impl)));
  app->_world = std::make_unique<World>(WorldOptions{settings.assetDir, dataDir, app->_impl->OutputSize()});
  app->_world->SetDpi(app->_impl->Dpi());
  app->_world->SetAudio(OpenAudioOutput(headless, settings.recordPlayedSounds));
  MuteAudioOutput(false);
  app->_world->GetAppEvents().onFocusChanged.AddListener([](bool focused) { MuteAudioOutput(!focused); });
#if defined(__EMSCRIPTEN__)
  // The page shows which scene is up and since when (document.body's data-scene and
  // data-scene-at, in ms since the page began to load), for its tests.
  app->_world->AddSceneLoadedHandler([](const Scene& scene) {
    EM_ASM(
        {
          document.body.dataset.scene = UTF8ToString($0);
          document.body.dataset.sceneAt = String(Math.round(performance.now()));
        },
        scene.name.c_str());
  });
#endif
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
    if (std::optional<bool> focused = FocusOf(e)) _world->GetAppEvents().SetFocus(*focused);
    switch (e.type) {
      case SDL_QUIT:
        _quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) _world->SetScreenSize(_impl->OutputSize());
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (IsBackKey(e.key.keysym)) {
          _world->GetAppEvents().RequestBack();
          if (QuitRequested()) _quit = true;
        }
        if (e.key.keysym.scancode == SDL_SCANCODE_F11) _impl->ToggleFullscreen();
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

bool SdlApp::QuitRequested() const {
#if defined(__EMSCRIPTEN__)
  // A page cannot close itself: in a browser the game goes on (Stop still ends the loop).
  return false;
#else
  return _world->GetAppEvents().IsQuitRequested();
#endif
}

bool SdlApp::Step(const std::function<void(World&, long frame)>& beforeFrame) {
  const CommandLine& o = _impl->settings.options;
  PumpEvents();
  if (_quit) return false;
  float dt = o.dt;
  if (!o.headless) {
    Uint64 now = SDL_GetPerformanceCounter();
    dt = std::clamp(static_cast<float>(now - _impl->last) / static_cast<float>(SDL_GetPerformanceFrequency()), 0.0f,
                    kMaxFrameTime);
    _impl->last = now;
  }
  if (beforeFrame) beforeFrame(*_world, _impl->frame);
  _world->Frame(dt);
  if (QuitRequested()) _quit = true;
  PresentFrame();
  if (_impl->frame == 0) ReportFirstFrame();
  ++_impl->frame;
  return true;
}

int SdlApp::Run(const std::function<void(World&, long frame)>& beforeFrame) {
  const CommandLine& o = _impl->settings.options;
  const long frameLimit = o.frames.value_or(o.headless && !_impl->settings.runUntilStopped ? 1 : 0);
  _impl->last = SDL_GetPerformanceCounter();
#if defined(__EMSCRIPTEN__)
  // In a browser the page's animation frame runs the loop and this does not return: the app lives
  // on in the heap, and beforeFrame must not refer to the caller's stack.
  if (!o.headless) {
    _impl->beforeFrame = beforeFrame;
    emscripten_set_main_loop_arg(
        [](void* self) {
          auto* app = static_cast<SdlApp*>(self);
          if (app->Step(app->_impl->beforeFrame)) return;
          app->_world->GetAppEvents().Quit();
          emscripten_cancel_main_loop();
        },
        this, 0, /*simulate_infinite_loop=*/1);
  }
#endif
  while (!_quit && (frameLimit == 0 || _impl->frame < frameLimit)) {
    if (!Step(beforeFrame)) break;
    if (!o.headless) WaitForFrameEnd(_impl->last);
  }
  _world->GetAppEvents().Quit();
  if (!o.screenshot.empty() && !SaveScreenshot(o.screenshot)) return 1;
  return 0;
}

void SdlApp::WaitForFrameEnd(Uint64 frameStart) const {
  if (_impl->framePacing <= 0) return;
  const float spent =
      static_cast<float>(SDL_GetPerformanceCounter() - frameStart) / static_cast<float>(SDL_GetPerformanceFrequency());
  if (spent < _impl->framePacing) SDL_Delay(static_cast<Uint32>((_impl->framePacing - spent) * 1000.0f));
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
