/*
 * Exercises ParseCommandLine with argument lists and compares the options or the error text it
 * returns. An empty error means the list was accepted, and the tests on bad input rely on that to
 * tell the two outcomes apart. The engine's own options come first, then its refusals and
 * defaults. The last test passes a program's option table along with the arguments and checks that
 * both sets are read in one pass.
 */
#include <gtest/gtest.h>

#include "engine/CommandLine.h"

namespace {

using engine::ParseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
  auto r = ParseCommandLine({"--headless", "--scene", "Game", "--frames", "10", "--dt", "0.02", "--data-dir", "/tmp/d",
                             "--screenshot", "out.png", "--window", "800x600"});
  ASSERT_EQ(r.error, "");
  const auto& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "Game");
  EXPECT_EQ(o.frames, 10);
  EXPECT_FLOAT_EQ(o.dt, 0.02f);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.window.x, 800);
  EXPECT_EQ(o.window.y, 600);
}

TEST(CommandLine, RejectsBadArgumentsWithAReason) {
  // 10x10 has the right form and is refused for its size, while 800 and 800x600x2 are refused for
  // their form.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},        {"--frames", "ten"},   {"--frames", "0"},         {"--dt", "0"},
      {"--window", "800"}, {"--window", "10x10"}, {"--window", "800x600x2"}, {"--bogus"},
      {"--scene", ""},     {"--level", "3"},  // the program's option, which the engine alone does not know
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
    EXPECT_NE(ParseCommandLine(args).error, "");
  }
}

TEST(CommandLine, DefaultsSuitAWindowedRun) {
  auto o = ParseCommandLine({}).options;
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.window.x, 1280);
  EXPECT_EQ(o.window.y, 720);
  EXPECT_FALSE(o.frames.has_value());
}

// The program's options are read in the same pass: wherever they stand, a value that looks like
// an option is still the value, and the first argument in order that is wrong is the one reported.
TEST(CommandLine, ReadsTheProgramsOptionsAmongItsOwn) {
  // The handler for --name captures this, so a Program must stay where it was built: a copy's
  // table would still write into the original's name.
  struct Program {
    bool fast = false;
    std::string name;
    engine::OptionTable table;
    Program() {
      table.Flag("--fast", fast).Value("--name", "a name", [this](const std::string& v) {
        // The assignment comes first and the test for emptiness second, so a refused empty value
        // has already replaced name.
        return !(name = v).empty();
      });
    }
  };
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"--fast", "--headless", "--name", "--headless"}, ""},
      {{"--bogus", "--frames", "0"}, "unknown argument '--bogus'"},
      {{"--frames", "0", "--bogus"}, "bad value for --frames: '0' (it takes a whole number from 1 to 1000000000)"},
      {{"--headless", "--name"}, "--name needs a value"},
      {{"--name", "", "--frames", "0"}, "bad value for --name: '' (it takes a name)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    Program program;
    auto r = ParseCommandLine(c.args, program.table);
    EXPECT_EQ(r.error, c.error);
    // The checks below fit only the first case, the one without an error. There --name takes the
    // second --headless as its value, and the first one sets the option.
    if (!c.error.empty()) continue;
    EXPECT_TRUE(program.fast);
    EXPECT_EQ(program.name, "--headless");
    EXPECT_TRUE(r.options.headless);
  }
}

}  // namespace
