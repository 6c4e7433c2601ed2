/*
 * Splits text with colour and line-break tags into runs of one colour each. The parser scans once
 * from left to right, keeps a stack of open colours, and hands each stretch of plain text to
 * SpanBuilder just before a tag changes the state. Tags it does not accept stay in the text as
 * written. The caller's span list is overwritten in place, so its storage can serve call after
 * call.
 */
#include "engine/RichText.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  unsigned rgba;
};

// Names are in lower case because ParseColorValue lowers its input before comparing. Values are
// written as 0xRRGGBBAA.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00FFFFFF},    {"black", 0x000000FF},    {"blue", 0x0000FFFF},      {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},    {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF},   {"green", 0x008000FF},
    {"grey", 0x808080FF},    {"gray", 0x808080FF},     {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},
    {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF},   {"navy", 0x000080FF},      {"olive", 0x808000FF},
    {"orange", 0xFFA500FF},  {"purple", 0x800080FF},   {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},
    {"white", 0xFFFFFFFF},   {"yellow", 0xFFFF00FF},
}};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Each digit shifts the value by four bits, so "1f" gives 1 * 16 + 15 = 31. The caller passes 6 or
// 8 digits, which fit in 32 bits.
std::optional<unsigned> ParseHex(std::string_view digits) {
  unsigned v = 0;
  for (char c : digits) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    v = v * 16 +
        static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
  }
  return v;
}

// Collects the spans into a list whose spans (and their strings' storage) are reused, merging
// neighbours of one colour.
class SpanBuilder {
 public:
  // Spans from _count onwards are leftovers of an earlier use until Add overwrites them or Finish
  // cuts them off, so Finish must be called last. The added text must not point into the strings
  // of this same list.
  explicit SpanBuilder(std::vector<RichSpan>& spans) : _spans(spans) {}
  void Add(std::string_view text, Color color) {
    if (text.empty()) return;
    if (_count > 0 && _spans[_count - 1].color == color) {
      _spans[_count - 1].text += text;
      return;
    }
    if (_count == _spans.size()) _spans.emplace_back();
    _spans[_count].text.assign(text);
    _spans[_count].color = color;
    ++_count;
  }
  void Finish() { _spans.resize(_count); }

 private:
  std::vector<RichSpan>& _spans;
  std::size_t _count = 0;
};

}  // namespace

std::optional<Color> ParseColorValue(std::string_view value) {
  // The length check keeps a lone quote from counting as both its opening and its closing one.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (!value.empty() && value.front() == '#') {
    auto digits = value.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    auto hex = ParseHex(digits);
    if (!hex) return std::nullopt;
    // The flag tells Hex whether the digits include alpha: true for eight, false for six.
    return Color::Hex(*hex, digits.size() == 8);
  }
  std::string name = Lower(value);
  for (auto& named : kNamedColors)
    if (named.name == name) return Color::Hex(named.rgba, true);
  return std::nullopt;
}

std::vector<RichSpan> ParseRichText(std::string_view text, Color baseColor, bool lineBreaks) {
  std::vector<RichSpan> spans;
  ParseRichText(text, baseColor, spans, lineBreaks);
  return spans;
}

void ParseRichText(std::string_view text, Color baseColor, std::vector<RichSpan>& spans, bool lineBreaks) {
  SpanBuilder out(spans);
  std::vector<Color> open;  // colours of the <color> tags not yet closed
  auto current = [&] { return open.empty() ? baseColor : open.back(); };
  std::size_t plainStart = 0, i = 0;
  // In "1 < 2 <color=red>hi</color>" the first '<' pairs with the '>' of the colour tag, giving
  // the unknown tag " 2 <color=red". The scan moves on by one character only, so it still finds
  // the real tag and yields "1 < 2 " in the base colour and "hi" in red.
  while (i < text.size()) {
    std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      ++i;
      continue;
    }
    std::string_view inside = text.substr(i + 1, close - i - 1);
    std::string tag = Lower(inside);
    bool known = true;
    if (lineBreaks && (tag == "br" || tag == "br/" || tag == "br /")) {
      out.Add(text.substr(plainStart, i - plainStart), current());
      // The break takes the current colour, so it merges with its neighbours: "a<br>b" becomes one
      // span.
      out.Add("\n", current());
    } else if (tag.starts_with("color=") && ParseColorValue(inside.substr(6))) {
      // The text before the tag must be added before the push, or it would take the new colour.
      out.Add(text.substr(plainStart, i - plainStart), current());
      open.push_back(*ParseColorValue(inside.substr(6)));
    } else if (tag == "/color" && !open.empty()) {
      // With no colour open, "</color>" does not reach this branch and is shown as text.
      out.Add(text.substr(plainStart, i - plainStart), current());
      open.pop_back();
    } else {
      known = false;
    }
    if (known) {
      i = close + 1;
      plainStart = i;
    } else {
      ++i;  // shown as text; a '<' inside it may still start a real tag
    }
  }
  // Adds what follows the last accepted tag. A colour left unclosed runs to the end, and empty
  // input yields no spans.
  out.Add(text.substr(plainStart), current());
  out.Finish();
}

}  // namespace engine
