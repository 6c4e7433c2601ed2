#pragma once
// The program's command line: the engine's options and the game's own,
//   icecream [--headless] [--scene NAME] [--level N] [--frames N] [--dt SECONDS]
//            [--data-dir DIR] [--screenshot FILE.png] [--window WxH] [--autoplay]
//            [--tap-interval SECONDS] [--mistakes P] [--plays N] [--help] [--version]
// Parsing never exits: a bad argument comes back as an error text for the caller to print.
#include <optional>
#include <string>
#include <vector>

#include "engine/CommandLine.h"

namespace scenes {

// The game's options: what the engine leaves to the program.
struct GameOptions {
  std::optional<int> level;          // level to open in the game scene's first build (1-based)
  bool autoplay = false;             // the automatic player plays (headless: until it is done)
  std::optional<float> tapInterval;  // seconds of game time between the automatic player's taps
  std::optional<float> mistakes;     // share (0 to 1) of the automatic player's taps that go wrong
  std::optional<int> plays;          // levels the automatic player plays in all, round from the first
  bool help = false;
  bool version = false;  // print the program's version and stop
};

struct GameCommandLine {
  engine::CommandLine engine;
  GameOptions game;
  std::string error;  // empty when the arguments were understood
};

GameCommandLine ParseGameCommandLine(const std::vector<std::string>& args);
std::string CommandLineUsage();

}  // namespace scenes
