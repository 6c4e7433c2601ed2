/*
 * Feeds argument lists to the parser, which sorts the options into an engine part and a game part
 * and reports trouble as text in error, empty on success.
 */
#include <gtest/gtest.h>

#include "scenes/GameCommandLine.h"

namespace {

using scenes::ParseGameCommandLine;

TEST(GameCommandLine, ReadsTheGamesOptionsAndTheEngines) {
  auto r = ParseGameCommandLine({"--headless", "--scene", "Game", "--level", "3", "--frames", "10", "--autoplay",
                                 "--tap-interval", "0.25", "--plays", "200", "--mistakes", "0.1", "--version", "-h"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.engine.headless);
  EXPECT_EQ(r.engine.scene, "Game");
  EXPECT_EQ(r.engine.frames, 10);
  const auto& o = r.game;
  EXPECT_EQ(o.level, 3);
  EXPECT_TRUE(o.autoplay);
  // With value_or(0), an option that was not read fails the comparison instead of reading an empty
  // optional.
  EXPECT_FLOAT_EQ(o.tapInterval.value_or(0), 0.25f);
  EXPECT_EQ(o.plays, 200);
  EXPECT_FLOAT_EQ(o.mistakes.value_or(0), 0.1f);
  EXPECT_TRUE(o.version);
  EXPECT_TRUE(o.help);
}

TEST(GameCommandLine, RejectsBadArgumentsWithAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // An option that needs a value takes the next argument even if it looks like an option, so
  // --headless becomes the bad value of --level. As --autoplay takes none, the 3 after it is
  // unknown. With two bad values, the first one given is reported.
  const std::vector<Case> cases = {
      {{"--level", "-1"}, "bad value for --level: '-1' (it takes a level number from 1)"},
      {{"--level", "--headless"}, "bad value for --level: '--headless' (it takes a level number from 1)"},
      {{"--tap-interval", "0"}, "bad value for --tap-interval: '0' (it takes seconds from 0.01 to 60)"},
      {{"--tap-interval", "fast"}, "bad value for --tap-interval"},
      {{"--plays", "0"}, "bad value for --plays: '0' (it takes a whole number from 1)"},
      {{"--mistakes", "1.5"}, "bad value for --mistakes: '1.5' (it takes a share of taps from 0 to 1)"},
      {{"--mistakes", "-0.1"}, "bad value for --mistakes"},
      {{"--headless", "--plays"}, "--plays needs a value"},
      {{"--autoplay", "3"}, "unknown argument '3'"},
      {{"--dt", "0", "--level", "0"}, "bad value for --dt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    // Only the start of the message is compared, so some cases leave out the quoted value and the
    // hint.
    EXPECT_TRUE(ParseGameCommandLine(c.args).error.starts_with(c.error)) << ParseGameCommandLine(c.args).error;
  }
}

TEST(GameCommandLine, DefaultsLeaveTheAutomaticPlayerItsOwnPace) {
  auto r = ParseGameCommandLine({});
  // Unset stays distinct from any number, so a caller can tell that no level or pace was asked
  // for.
  EXPECT_FALSE(r.game.level.has_value());
  EXPECT_FALSE(r.game.autoplay);
  EXPECT_FALSE(r.game.tapInterval.has_value());
}

}  // namespace
