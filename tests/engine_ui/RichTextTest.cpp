#include <gtest/gtest.h>

#include "engine/RichText.h"

namespace {

using engine::Color;
using engine::ParseRichText;
using engine::RichSpan;

constexpr Color kBase{0.2f, 0.2f, 0.2f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen = Color::Hex(0x00FF00);

TEST(RichText, SplitsIntoColourRuns) {
  struct Case {
    const char* text;
    std::vector<RichSpan> spans;
  } cases[] = {
      {"plain", {{"plain", kBase}}},
      {"", {}},
      {"Get <color=red>3</color> cones", {{"Get ", kBase}, {"3", kRed}, {" cones", kBase}}},
      {"<color=#00FF00>go</color>", {{"go", kGreen}}},
      {"<color=#FF000080>half</color>", {{"half", Color::Hex(0xFF000080, true)}}},
      {"<COLOR=Red>x</COLOR>", {{"x", kRed}}},
      {"a<color=red>b<color=#00ff00>c</color>d</color>e",
       {{"a", kBase}, {"b", kRed}, {"c", kGreen}, {"d", kRed}, {"e", kBase}}},
      // Line breaks become '\n' in the run they fall in.
      {"one<br>two", {{"one\ntwo", kBase}}},
      {"<color=red>a<br/>b</color>", {{"a\nb", kRed}}},
      // Unknown or unreadable tags stay as text.
      {"<b>bold</b>", {{"<b>bold</b>", kBase}}},
      {"<color=nope>x</color>", {{"<color=nope>x</color>", kBase}}},
      {"<color=#12345>x", {{"<color=#12345>x", kBase}}},
      {"a < b > c", {{"a < b > c", kBase}}},
      {"stray</color>", {{"stray</color>", kBase}}},
      // A tag never closed: the colour runs to the end; a '<' with no '>' is text.
      {"<color=red>to the end", {{"to the end", kRed}}},
      {"x <color=red", {{"x <color=red", kBase}}},
      // A '<' that is no tag does not hide a real one after it.
      {"1 < 2 <color=red>!</color>", {{"1 < 2 ", kBase}, {"!", kRed}}},
      {"限制<color=#FF0000>时间</color>", {{"限制", kBase}, {"时间", kRed}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseRichText(c.text, kBase), c.spans);
  }
}

}  // namespace
