// The stand-in for floating-point from_chars reads what the standard one reads, stops where it
// stops and refuses what it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Charconv.h"

namespace {

TEST(CharconvTest, ReadsFloatsAsFromCharsDoes) {
  for (std::string text : {"1.5", "-2", "0", ".5", "3.", "1e3px", "2.5E-2 ",   "1e",  "-0x10", "0x1p3", "12abc", "+1",
                           " 1",  "",   ".", "-",  "e5", "inf",   "-infinity", "nan", "1e39",  "-1e39", "1e-50"}) {
    float expected = 42, actual = 42;
    auto want = std::from_chars(text.data(), text.data() + text.size(), expected);
    auto got = engine::ReadFloatChars(text.data(), text.data() + text.size(), actual);
    EXPECT_EQ(got.ec, want.ec) << '"' << text << '"';
    EXPECT_EQ(got.ptr - text.data(), want.ptr - text.data()) << '"' << text << '"';
    if (want.ec != std::errc()) {
      EXPECT_EQ(actual, 42) << '"' << text << "\" leaves the value alone";
    } else if (!std::isnan(expected)) {
      EXPECT_FLOAT_EQ(actual, expected) << '"' << text << '"';
    }
  }
}

}  // namespace
