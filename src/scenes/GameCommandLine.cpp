/*
 * Turns the program's arguments into engine options, game options and an error text, and supplies
 * the usage text. The game's options are described in a table that the engine's parser works
 * through alongside its own. The usage text is written by hand, so a change to the table needs a
 * matching change there.
 */
#include "scenes/GameCommandLine.h"

#include <limits>

namespace scenes {

GameCommandLine ParseGameCommandLine(const std::vector<std::string>& args) {
  GameCommandLine result;
  // The table's callbacks and flags write through this reference, so result must stay alive until
  // parsing has finished.
  GameOptions& o = result.game;
  constexpr int kMaxInt = std::numeric_limits<int>::max();
  engine::OptionTable game;
  // Each callback returns whether its value parsed within the range, so --mistakes 1.5 is refused.
  // An option that is not given leaves its optional empty, which lets the caller tell it from any
  // real value.
  game.Value("--level", "a level number from 1",
             [&](const std::string& v) { return engine::ParseInRange(v, 1, kMaxInt, o.level); })
      .Value("--plays", "a whole number from 1",
             [&](const std::string& v) { return engine::ParseInRange(v, 1, kMaxInt, o.plays); })
      .Value("--tap-interval", "seconds from 0.01 to 60",
             [&](const std::string& v) { return engine::ParseInRange(v, 0.01f, 60.0f, o.tapInterval); })
      .Value("--mistakes", "a share of taps from 0 to 1",
             [&](const std::string& v) { return engine::ParseInRange(v, 0.0f, 1.0f, o.mistakes); })
      .Flag("--autoplay", o.autoplay)
      .Flag("--help", o.help)
      .Flag("-h", o.help)
      .Flag("--version", o.version);
  engine::CommandLineResult parsed = engine::ParseCommandLine(args, game);
  // The game's options are already in result by now; only the engine's half and the error need
  // moving over.
  result.engine = std::move(parsed.options);
  result.error = std::move(parsed.error);
  return result;
}

// The 0.6 below is only text: parsing leaves tapInterval empty when the option is absent.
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

}  // namespace scenes
