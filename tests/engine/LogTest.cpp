#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/LogCapture.h"

namespace {

using testing_support::LogCapture;

TEST(UnexpectedErrors, AnErrorTheTestDidNotExpectFailsIt) {
  EXPECT_NONFATAL_FAILURE(engine::LogError("boom"), "unexpected error logged: boom");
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
    LogCapture inner;
    inner.ExpectError("");
    engine::LogError("any error at all");
  }
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"the boom we asked for", "warnings never fail a test"}))
      << "the inner capture kept its own lines";
}

}  // namespace
