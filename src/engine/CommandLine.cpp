#include "engine/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

#include "engine/Charconv.h"

namespace engine {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = FromChars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, Vec2Int& out) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
  if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
  out = {w, h};
  return true;
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  CommandLine& o = result.options;
  using Setter = std::function<bool(const std::string&)>;
  const std::map<std::string, Setter> withValue = {
      {"--scene",
       [&](const std::string& v) {
         o.scene = v;
         return !v.empty();
       }},
      {"--level",
       [&](const std::string& v) {
         int n;
         return ParseNumber(v, n) && n >= 0 && (o.level = n, true);
       }},
      {"--frames",
       [&](const std::string& v) {
         long n;
         return ParseNumber(v, n) && n > 0 && (o.frames = n, true);
       }},
      {"--dt", [&](const std::string& v) { return ParseNumber(v, o.dt) && o.dt > 0 && o.dt <= 1; }},
      {"--data-dir",
       [&](const std::string& v) {
         o.dataDir = v;
         return !v.empty();
       }},
      {"--screenshot",
       [&](const std::string& v) {
         o.screenshot = v;
         return !v.empty();
       }},
      {"--window", [&](const std::string& v) { return ParseSize(v, o.window); }},
      {"--plays",
       [&](const std::string& v) {
         int n;
         return ParseNumber(v, n) && n > 0 && (o.plays = n, true);
       }},
      {"--tap-interval",
       [&](const std::string& v) {
         float s;
         return ParseNumber(v, s) && s > 0 && s <= 60 && (o.tapInterval = s, true);
       }},
      {"--mistakes",
       [&](const std::string& v) {
         float p;
         return ParseNumber(v, p) && p >= 0 && p <= 1 && (o.mistakes = p, true);
       }},
  };
  const std::map<std::string, bool*> flags = {
      {"--headless", &o.headless}, {"--autoplay", &o.autoplay}, {"--help", &o.help}, {"-h", &o.help}};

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
      if (!s->second(value)) {
        result.error = "bad value for " + a + ": '" + value + "'";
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
         "                [--tap-interval SECONDS] [--mistakes P] [--plays N]\n"
         "  --autoplay       the automatic player plays: the level given with --level, else the whole\n"
         "                   game from the intro; one JSON line per level end on standard output;\n"
         "                   headless it runs until it is done unless --frames says otherwise\n"
         "  --tap-interval   seconds of game time between its taps (default 0.6)\n"
         "  --mistakes P     that share of its taps in play (0 to 1) go to a wrong box or station\n"
         "  --plays N        the automatic player plays N levels in all, from level 1 again after\n"
         "                   the last (a long run of one process)\n";
}

std::filesystem::path DefaultDataDir(const std::string& app) {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / app;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / app;
  return std::filesystem::current_path() / ("." + app);
}

}  // namespace engine
