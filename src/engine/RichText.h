#pragma once
// The rich-text markup of text labels: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> up to
// </color> (nesting allowed), and <br> for a line break. Anything else that looks like a tag,
// including a colour that cannot be read or a stray </color>, is shown as it stands; a colour left
// open runs to the end of the text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A stretch of text in one colour; line breaks are '\n'.
struct RichSpan {
  std::string text;
  Color color;
  bool operator==(const RichSpan&) const = default;
};

// With lineBreaks false, <br> is text like any unknown tag (the log keeps each line as written).
std::vector<RichSpan> ParseRichText(std::string_view text, Color baseColor, bool lineBreaks = true);
// The same into spans, whose storage is reused.
void ParseRichText(std::string_view text, Color baseColor, std::vector<RichSpan>& spans, bool lineBreaks = true);
// "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...); nullopt when not a colour.
std::optional<Color> ParseColorValue(std::string_view value);

}  // namespace engine
