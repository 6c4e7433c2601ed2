// The main of every test binary: GoogleTest and GoogleMock with the unexpected-error listener.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/UnexpectedErrors.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::UnexpectedErrors);
  return RUN_ALL_TESTS();
}
