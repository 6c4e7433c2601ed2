/*
 * Turns argument strings into a CommandLine, and chooses and tests the folder for persistent data.
 * EngineOptions builds a table whose entries write straight into one CommandLine; ParseCommandLine
 * walks the arguments and lets either that table or the program's consume each one. Read answers
 * with an error text, and the first non-empty one ends the walk, so options read before it keep
 * their new values.
 */
#include "engine/CommandLine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// The shortest frame step a run may take: below it an automatic run would never end.
constexpr float kMinDt = 1e-4f;
// About 190 days of frames at 60 per second.
constexpr long kMaxFrames = 1000000000L;

// A window or screenshot this large would take hundreds of megabytes per frame buffer.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;
// Bounds the product as well as the sides: 8192x8192 passes both side checks but is refused here.
constexpr long long kMaxArea = 8192LL * 4608;

// Splits at the first 'x', so "1280x720x2" leaves "720x2" for the height, which fails because a
// number must be read whole. out changes only when every check has passed.
bool ParseSize(const std::string& text, Vec2Int& out) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!ParseInRange(text.substr(0, x), kMinSide, kMaxSide, w) ||
      !ParseInRange(text.substr(x + 1), kMinSide, kMaxSide, h))
    return false;
  if (static_cast<long long>(w) * h > kMaxArea) return false;
  out = {w, h};
  return true;
}

// The entries hold references into o, so o must stay in place for as long as the table is used.
OptionTable EngineOptions(CommandLine& o) {
  OptionTable table;
  table.Flag("--headless", o.headless)
      .Value("--scene", "a scene name", [&](const std::string& v) { return !(o.scene = v).empty(); })
      .Value("--frames", "a whole number from 1 to 1000000000",
             [&](const std::string& v) { return ParseInRange(v, 1L, kMaxFrames, o.frames); })
      .Value("--dt", "seconds from 0.0001 to 1",
             [&](const std::string& v) { return ParseInRange(v, kMinDt, 1.0f, o.dt); })
      .Value("--data-dir", "a folder", [&](const std::string& v) { return !(o.dataDir = v).empty(); })
      .Value("--screenshot", "a PNG file name", [&](const std::string& v) { return !(o.screenshot = v).empty(); })
      .Value("--window", "WxH, each side from 64 to 8192 and at most 8192x4608 in area",
             [&](const std::string& v) { return ParseSize(v, o.window); });
  return table;
}

}  // namespace

OptionTable& OptionTable::Flag(std::string name, bool& on) {
  _flags[std::move(name)] = &on;
  return *this;
}

OptionTable& OptionTable::Value(std::string name, std::string takes, Setter set) {
  _values[std::move(name)] = {std::move(set), std::move(takes)};
  return *this;
}

// The value is taken as it stands, even if it looks like an option: "--scene --headless" names a
// scene "--headless".
std::string OptionTable::Read(const std::vector<std::string>& args, std::size_t& i) const {
  const std::string& a = args[i];
  if (auto f = _flags.find(a); f != _flags.end()) {
    *f->second = true;
    return "";
  }
  auto v = _values.find(a);
  if (v == _values.end()) return "unknown argument '" + a + "'";
  if (i + 1 >= args.size()) return a + " needs a value";
  const std::string& value = args[++i];
  if (!v->second.set(value)) return "bad value for " + a + ": '" + value + "' (it takes " + v->second.takes + ")";
  return "";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const OptionTable& programOptions) {
  CommandLineResult result;
  const OptionTable engineOptions = EngineOptions(result.options);
  // The program's table is asked first, so it wins a name both define; a name neither knows
  // reaches the engine's table, which words the error.
  for (std::size_t i = 0; i < args.size() && result.error.empty(); ++i)
    result.error = (programOptions.Has(args[i]) ? programOptions : engineOptions).Read(args, i);
  return result;
}

std::string DataDirProblem(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir)) {
    if (fs::exists(dir)) return "it is not a folder";
    return ec ? ec.message() : "it cannot be made";
  }
  // The one sure test of a folder's being writable (permissions, a read-only mount, a system folder)
  // is to write in it: an empty file of a name of its own, removed at once.
  fs::path probe = dir / (".write-test-" + std::to_string(getpid()));
  // O_EXCL refuses an existing name, so the unlink below removes only the file made here.
  int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::string("nothing can be written in it: ") + std::strerror(errno);
  close(fd);
  unlink(probe.c_str());
  return "";
}

// A variable that is set but empty counts as unset. With neither usable, app "demo" gives ".demo"
// in the current directory.
std::filesystem::path DefaultDataDir(const std::string& app) {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / app;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / app;
  return std::filesystem::current_path() / ("." + app);
}

}  // namespace engine
