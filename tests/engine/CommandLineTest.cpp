#include <gtest/gtest.h>

#include "engine/CommandLine.h"

namespace {

using engine::ParseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
  auto r = ParseCommandLine(
      {"--headless",     "--scene",    "Game",    "--level",      "3",          "--frames", "10",       "--dt",
       "0.02",           "--data-dir", "/tmp/d",  "--screenshot", "out.png",    "--window", "800x600",  "--autoplay",
       "--tap-interval", "0.25",       "--plays", "200",          "--mistakes", "0.1",      "--version"});
  ASSERT_EQ(r.error, "");
  const auto& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "Game");
  EXPECT_EQ(o.level, 3);
  EXPECT_EQ(o.frames, 10);
  EXPECT_FLOAT_EQ(o.dt, 0.02f);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.window.x, 800);
  EXPECT_EQ(o.window.y, 600);
  EXPECT_TRUE(o.autoplay);
  EXPECT_FLOAT_EQ(o.tapInterval.value_or(0), 0.25f);
  EXPECT_EQ(o.plays, 200);
  EXPECT_FLOAT_EQ(o.mistakes.value_or(0), 0.1f);
  EXPECT_TRUE(o.version);
}

TEST(CommandLine, RejectsBadArgumentsWithAReason) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},
      {"--frames", "ten"},
      {"--frames", "0"},
      {"--level", "-1"},
      {"--dt", "0"},
      {"--window", "800"},
      {"--window", "10x10"},
      {"--window", "800x600x2"},
      {"--bogus"},
      {"--scene", ""},
      {"--tap-interval", "0"},
      {"--tap-interval", "-1"},
      {"--tap-interval", "fast"},
      {"--plays", "0"},
      {"--mistakes", "1.5"},
      {"--mistakes", "-0.1"},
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
  EXPECT_FALSE(o.tapInterval.has_value()) << "the automatic player's own pace";
}

}  // namespace
