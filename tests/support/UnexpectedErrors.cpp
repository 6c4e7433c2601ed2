/*
 * Puts a log sink in place for the length of each test that turns an error line into a test
 * failure. A LogCapture made inside a test takes its place and passes unexpected errors back to
 * it.
 */
#include "support/UnexpectedErrors.h"

#include <string>
#include <string_view>

#include "engine/Log.h"

namespace testing_support {
namespace {

void FailOnError(engine::LogLevel level, std::string_view message) {
  // Written before the level is looked at, so lines of every level still reach stderr.
  engine::WriteLogToStderr(level, message);
  if (level == engine::LogLevel::Error)
    ADD_FAILURE() << "unexpected error logged: " << message
                  << "\n(a test that means to provoke it captures the log and calls ExpectError)";
}

}  // namespace

void UnexpectedErrors::OnTestStart(const ::testing::TestInfo&) { engine::SetLogSink(FailOnError); }
void UnexpectedErrors::OnTestEnd(const ::testing::TestInfo&) { engine::SetLogSink(nullptr); }

}  // namespace testing_support
