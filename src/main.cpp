// icecream: the game's entry point. Parses the command line, opens the window (or runs
// headless), registers the scenes and runs the loop.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "engine/Log.h"
#include "engine/sdl/SdlApp.h"
#include "scenes/GameCommandLine.h"
#include "scenes/Scenes.h"

namespace {

// Assets sit beside the executable in a build, under the data folder of the prefix in an install
// (PREFIX/bin/icecream, PREFIX/share/icecream/assets); the build folder is the fallback when the
// program was moved.
std::filesystem::path FindAssetDir() {
#if defined(__EMSCRIPTEN__)
  return "/assets";  // where the page's package puts them
#endif
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ICECREAM_DEFAULT_ASSET_DIR;
  for (auto dir : {exe.parent_path() / "assets", exe.parent_path().parent_path() / ICECREAM_INSTALL_ASSET_DIR})
    if (std::filesystem::is_directory(dir)) return dir;
  return ICECREAM_DEFAULT_ASSET_DIR;
}

// The scene a run starts in: the one named, else the automatic player's or the game's first.
std::string StartScene(const scenes::GameCommandLine& options) {
  if (!options.engine.scene.empty()) return options.engine.scene;
  return options.game.autoplay ? autoplay::StartScene(options.game.level.has_value()) : scenes::FirstScene();
}

// The automatic player prints one JSON line per level end on standard output and nothing else
// goes there; it stops the program when it is done.
int RunAutoplay(engine::SdlApp& app, const scenes::GameOptions& options) {
  autoplay::AutoPlayer::Options playerOptions;
  playerOptions.tapInterval = options.tapInterval.value_or(autoplay::AutoPlayer::kDefaultTapInterval);
  playerOptions.mistakes = options.mistakes.value_or(0);
  playerOptions.singleLevel = options.level.has_value() && !options.plays;
  playerOptions.plays = options.plays.value_or(0);
  // On the heap: in a browser Run returns before the frames run (see SdlApp::Run).
  auto player = std::make_shared<autoplay::AutoPlayer>(app.GetWorld(), playerOptions);
  player->onLevelEnd = [](const autoplay::LevelResult& result) {
    std::cout << result.Json() << std::endl;
    std::cerr << "autoplay: level " << result.level << ": " << result.Pressure() << "\n";
  };
  return app.Run([player, &app](engine::World&, long) {
    player->Step();
    if (player->Done()) app.Stop();
  });
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = scenes::ParseGameCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "icecream: " << parsed.error << "\n" << scenes::CommandLineUsage();
    return 2;
  }
  const scenes::GameOptions& game = parsed.game;
  if (game.help) {
    std::cout << scenes::CommandLineUsage();
    return 0;
  }
  if (game.version) {
    std::cout << "icecream " << ICECREAM_VERSION << "\n";
    return 0;
  }

#if !defined(__EMSCRIPTEN__)
  // A folder named on the command line is meant: one that cannot hold the saves is an error. The
  // default one plays on and tells the player that progress cannot be saved.
  if (const auto& dir = parsed.engine.dataDir; !dir.empty()) {
    if (std::string problem = engine::DataDirProblem(dir); !problem.empty()) {
      std::cerr << "icecream: cannot use the data folder " << dir << ": " << problem << "\n";
      return 2;
    }
  }
#endif
  engine::AppSettings settings;
  settings.assetDir = FindAssetDir();
  settings.options = parsed.engine;
  settings.runUntilStopped = game.autoplay;
#if defined(__EMSCRIPTEN__)
  // The page mounts its browser storage here before the program starts.
  if (settings.options.dataDir.empty()) settings.options.dataDir = "/data";
#endif
  auto app = engine::SdlApp::Open(settings);
  if (!app) return 1;

  engine::World& world = app->GetWorld();
  scenes::RegisterScenes(world, game.level);
  const std::string first = StartScene(parsed);
  if (game.autoplay && !autoplay::CanPlayFrom(first)) {
    std::cerr << "icecream: the automatic player plays from the intro, the menu or the game, not '" << first << "'\n";
    return 2;
  }
  if (!world.LoadSceneImmediate(first)) {
    std::cerr << "icecream: no scene named '" << first << "'\n";
    return 2;
  }
  // The first scene's systems have read the configuration: the level asked for is one of it, or
  // the run stops before its first frame.
  if (std::string error = game.level ? scenes::CheckLevel(world, *game.level) : ""; !error.empty()) {
    std::cerr << "icecream: " << error << "\n";
    return 2;
  }
#if defined(__EMSCRIPTEN__)
  // In a browser the page's frames run the loop once main is left (SdlApp::Run), and leaving it
  // runs main's destructors: the app lives on, never freed.
  engine::SdlApp& running = *app.release();
#else
  engine::SdlApp& running = *app;
#endif
  return game.autoplay ? RunAutoplay(running, game) : running.Run();
}
