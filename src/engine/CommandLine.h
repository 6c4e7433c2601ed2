#pragma once
// The program's command line:
//   icecream [--headless] [--scene NAME] [--level N] [--frames N] [--dt SECONDS]
//            [--data-dir DIR] [--screenshot FILE.png] [--window WxH] [--autoplay]
//            [--tap-interval SECONDS] [--mistakes P] [--plays N] [--help] [--version]
// Parsing never exits: a bad argument comes back as an error text for the caller to print.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct CommandLine {
  bool headless = false;
  std::string scene;                 // empty: the game's first scene
  std::optional<int> level;          // level to open in the game scene
  std::optional<long> frames;        // stop after this many frames (headless default 1)
  float dt = 1.0f / 60.0f;           // fixed frame step when headless
  std::filesystem::path dataDir;     // empty: the user's data folder
  std::filesystem::path screenshot;  // PNG of the last frame
  Vec2Int window{1280, 720};
  bool autoplay = false;             // the automatic player plays (headless: until it is done)
  std::optional<float> tapInterval;  // seconds of game time between the automatic player's taps
  std::optional<float> mistakes;     // share (0 to 1) of the automatic player's taps that go wrong
  std::optional<int> plays;          // levels the automatic player plays in all, round from the first
  bool help = false;
  bool version = false;  // print the program's version and stop
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the arguments were understood
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineUsage();

// Why the game cannot keep its files in dir, or "" when it can. Makes the folder when it is missing.
std::string DataDirProblem(const std::filesystem::path& dir);

// The persistent data folder when none is given: $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
std::filesystem::path DefaultDataDir(const std::string& app);

}  // namespace engine
