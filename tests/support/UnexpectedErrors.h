#pragma once
// Every test binary runs under this listener: while a test runs, an error line that reaches the
// engine's log fails the test, naming the line. A test that provokes errors on purpose captures
// the log and says which it expects (LogCapture::ExpectError).
#include <gtest/gtest.h>

namespace testing_support {

class UnexpectedErrors : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override;
  void OnTestEnd(const ::testing::TestInfo&) override;
};

}  // namespace testing_support
