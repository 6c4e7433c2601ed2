#include "engine/CommandLine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>

#include "engine/Charconv.h"

namespace engine {
namespace {

// The shortest frame step a run may take: below it an automatic run would never end.
constexpr float kMinDt = 1e-4f;
// About 190 days of frames at 60 per second.
constexpr long kMaxFrames = 1000000000L;

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = FromChars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A window or screenshot this large would take hundreds of megabytes per frame buffer.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;
constexpr long long kMaxArea = 8192LL * 4608;

bool ParseSize(const std::string& text, Vec2Int& out) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
  if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide || static_cast<long long>(w) * h > kMaxArea)
    return false;
  out = {w, h};
  return true;
}

// A number read whole and within [low, high].
template <class T>
bool ParseInRange(const std::string& text, T low, T high, T& out) {
  T n{};
  if (!ParseNumber(text, n) || !(n >= low && n <= high)) return false;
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

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  CommandLine& o = result.options;
  using Setter = std::function<bool(const std::string&)>;
  struct Option {
    Setter set;
    const char* takes;  // what a good value is, for the message that refuses a bad one
  };
  const std::map<std::string, Option> withValue = {
      {"--scene", {[&](const std::string& v) { return !(o.scene = v).empty(); }, "a scene name"}},
      {"--level",
       {[&](const std::string& v) { return ParseInRange(v, 1, std::numeric_limits<int>::max(), o.level); },
        "a level number from 1"}},
      {"--frames",
       {[&](const std::string& v) { return ParseInRange(v, 1L, kMaxFrames, o.frames); },
        "a whole number from 1 to 1000000000"}},
      {"--dt", {[&](const std::string& v) { return ParseInRange(v, kMinDt, 1.0f, o.dt); }, "seconds from 0.0001 to 1"}},
      {"--data-dir", {[&](const std::string& v) { return !(o.dataDir = v).empty(); }, "a folder"}},
      {"--screenshot", {[&](const std::string& v) { return !(o.screenshot = v).empty(); }, "a PNG file name"}},
      {"--window",
       {[&](const std::string& v) { return ParseSize(v, o.window); },
        "WxH, each side from 64 to 8192 and at most 8192x4608 in area"}},
      {"--plays",
       {[&](const std::string& v) { return ParseInRange(v, 1, std::numeric_limits<int>::max(), o.plays); },
        "a whole number from 1"}},
      {"--tap-interval",
       {[&](const std::string& v) { return ParseInRange(v, 0.01f, 60.0f, o.tapInterval); }, "seconds from 0.01 to 60"}},
      {"--mistakes",
       {[&](const std::string& v) { return ParseInRange(v, 0.0f, 1.0f, o.mistakes); }, "a share of taps from 0 to 1"}},
  };
  const std::map<std::string, bool*> flags = {{"--headless", &o.headless},
                                              {"--autoplay", &o.autoplay},
                                              {"--help", &o.help},
                                              {"-h", &o.help},
                                              {"--version", &o.version}};

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (auto f = flags.find(a); f != flags.end()) {
      *f->second = true;
    } else if (auto s = withValue.find(a); s != withValue.end()) {
      if (i + 1 >= args.size()) {
        result.error = a + " needs a value";
        return result;
      }
      const std::string& value = args[++i];
      if (!s->second.set(value)) {
        result.error = "bad value for " + a + ": '" + value + "' (it takes " + s->second.takes + ")";
        return result;
      }
    } else {
      result.error = "unknown argument '" + a + "'";
      return result;
    }
  }
  return result;
}

std::string CommandLineUsage() {
  return "usage: icecream [--headless] [--scene NAME] [--level N] [--frames N] [--dt SECONDS]\n"
         "                [--data-dir DIR] [--screenshot FILE.png] [--window WxH] [--autoplay]\n"
         "                [--tap-interval SECONDS] [--mistakes P] [--plays N] [--help] [--version]\n"
         "  --autoplay       the automatic player plays: the level given with --level, else the whole\n"
         "                   game from the intro; one JSON line per level end on standard output;\n"
         "                   headless it runs until it is done unless --frames says otherwise\n"
         "  --tap-interval   seconds of game time between its taps (default 0.6)\n"
         "  --mistakes P     that share of its taps in play (0 to 1) go to a wrong box or station\n"
         "  --plays N        the automatic player plays N levels in all, from level 1 again after\n"
         "                   the last (a long run of one process)\n";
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
  int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::string("nothing can be written in it: ") + std::strerror(errno);
  close(fd);
  unlink(probe.c_str());
  return "";
}

std::filesystem::path DefaultDataDir(const std::string& app) {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / app;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / app;
  return std::filesystem::current_path() / ("." + app);
}

}  // namespace engine
