#pragma once
// The engine's part of a program's command line:
//   [--headless] [--scene NAME] [--frames N] [--dt SECONDS] [--data-dir DIR]
//   [--screenshot FILE.png] [--window WxH]
// A program adds its own options in an OptionTable of its own; ParseCommandLine reads both in one
// pass, so a bad or unknown argument is reported where it stands. Parsing never exits: a bad
// argument comes back as an error text for the caller to print.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Charconv.h"
#include "engine/Math.h"

namespace engine {

struct CommandLine {
  bool headless = false;
  std::string scene;                 // empty: the program's first scene
  std::optional<long> frames;        // stop after this many frames (headless default 1)
  float dt = 1.0f / 60.0f;           // fixed frame step when headless
  std::filesystem::path dataDir;     // empty: the user's data folder
  std::filesystem::path screenshot;  // PNG of the last frame
  Vec2Int window{1280, 720};
};

// A number read whole and within [low, high] into out; out is left alone otherwise.
template <class T>
bool ParseInRange(const std::string& text, T low, T high, T& out) {
  T n{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = FromChars(text.data(), end, n);
  if (ec != std::errc() || ptr != end || !(n >= low && n <= high)) return false;
  out = n;
  return true;
}
template <class T>
bool ParseInRange(const std::string& text, T low, T high, std::optional<T>& out) {
  T n{};
  if (!ParseInRange(text, low, high, n)) return false;
  out = n;
  return true;
}

// Options by name: flags, and options that take a value which a setter checks and keeps.
class OptionTable {
 public:
  // Keeps the value and says whether it is a good one.
  using Setter = std::function<bool(const std::string&)>;

  OptionTable& Flag(std::string name, bool& on);
  // takes: what a good value is, for the message that refuses a bad one.
  OptionTable& Value(std::string name, std::string takes, Setter set);

  bool Has(const std::string& name) const { return _flags.contains(name) || _values.contains(name); }
  // Reads the option args[i] names, and its value (i then moves onto it): "" when both were
  // understood, else why not.
  std::string Read(const std::vector<std::string>& args, std::size_t& i) const;

 private:
  struct Valued {
    Setter set;
    std::string takes;
  };
  std::map<std::string, bool*> _flags;
  std::map<std::string, Valued> _values;
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the arguments were understood
};

// Reads the engine's options into the result and the program's (programOptions) wherever they
// stand among them; any other argument is an error.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const OptionTable& programOptions = {});

// Why the game cannot keep its files in dir, or "" when it can. Makes the folder when it is missing.
std::string DataDirProblem(const std::filesystem::path& dir);

// The persistent data folder when none is given: $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
std::filesystem::path DefaultDataDir(const std::string& app);

}  // namespace engine
