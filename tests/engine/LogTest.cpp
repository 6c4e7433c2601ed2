/*
 * Checks how logged errors turn into test failures and how colour markup in log messages is
 * rendered. A LogCapture announces the errors a test provokes and gives back the lines it took in;
 * an error with no matching announcement fails the running test. The markup table renders each
 * message twice, as plain text and with terminal escape codes.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/LogCapture.h"

namespace {

using testing_support::LogCapture;

TEST(UnexpectedErrors, AnErrorTheTestDidNotExpectFailsIt) {
  EXPECT_NONFATAL_FAILURE(engine::LogError("boom"), "unexpected error logged: boom");
  // An announcement covers an error only if its text occurs in the message, so expecting
  // "something else" does not excuse "boom".
  EXPECT_NONFATAL_FAILURE(
      {
        LogCapture log;
        log.ExpectError("something else");
        engine::LogError("boom");
      },
      "unexpected error logged: boom");

  LogCapture log;
  log.ExpectError("boom");
  engine::LogError("the boom we asked for");
  engine::LogWarning("warnings never fail a test");
  {
    // While the inner capture lives it takes the lines, so this error must not show up in the
    // outer list.
    LogCapture inner;
    inner.ExpectError("");
    engine::LogError("any error at all");
  }
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"the boom we asked for", "warnings never fail a test"}))
      << "the inner capture kept its own lines";
}

struct MarkupCase {
  const char* name;
  const char* message;
  const char* plain;
  const char* terminal;
};

// Terminal colours do not nest, so each run of text gets its own colour and reset: in the nested
// case red is written again before "c". A colour still open at the end is reset too.
TEST(LogMarkup, ShowsAsTerminalColoursOrIsTakenOutLeavingTheTextAsItIs) {
  const MarkupCase cases[] = {
      {"no markup", "platform: desktop", "platform: desktop", "platform: desktop"},
      {"a named colour", "<color=cyan>platform: desktop</color>", "platform: desktop",
       "\x1b[38;2;0;255;255mplatform: desktop\x1b[0m"},
      {"pieces side by side", "<color=green>a</color><color=white>1</color>", "a1",
       "\x1b[38;2;0;128;0ma\x1b[0m\x1b[38;2;255;255;255m1\x1b[0m"},
      {"nested, and a hex colour", "x <color=red>a<color=#0000FF>b</color>c</color> y", "x abc y",
       "x \x1b[38;2;255;0;0ma\x1b[0m\x1b[38;2;0;0;255mb\x1b[0m\x1b[38;2;255;0;0mc\x1b[0m y"},
      {"a colour left open", "<color=yellow>low", "low", "\x1b[38;2;255;255;0mlow\x1b[0m"},
      {"other tags stay", "a<br>b <b>c</b> </color> <color=nope>d</color>",
       "a<br>b <b>c</b> </color> <color=nope>d</color>", "a<br>b <b>c</b> </color> <color=nope>d</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::RenderLogMarkup(c.message, false), c.plain);
    EXPECT_EQ(engine::RenderLogMarkup(c.message, true), c.terminal);
  }
}

}  // namespace
