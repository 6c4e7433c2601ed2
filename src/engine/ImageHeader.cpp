#include "engine/ImageHeader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/Charconv.h"

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr float kDotsPerInch = 96;  // the rasteriser's

ImageHeader Refused(std::string error) { return {{}, {}, std::move(error)}; }

std::string_view TrimStart(std::string_view s) {
  std::size_t start = s.find_first_not_of(kWhiteSpace);
  return start == std::string_view::npos ? std::string_view{} : s.substr(start);
}

// A leading number as the rasteriser reads it ("+1.5e2px" gives 150 and "px"); nullopt when the
// text does not start with one.
std::optional<float> ReadNumber(std::string_view& text) {
  std::string_view s = text;
  if (s.starts_with('+')) s.remove_prefix(1);
  float value = 0;
  auto [end, ec] = FromChars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc{}) return std::nullopt;
  text = s.substr(static_cast<std::size_t>(end - s.data()));
  return value;
}

// A root length in pixels, worked out in the rasteriser's order so it rounds alike. Percentages
// and font-relative units have nothing to refer to on the root element and read as 0, as does
// anything unreadable; an unknown unit is a plain number.
float ReadLength(std::string_view text) {
  text = TrimStart(text);
  std::optional<float> value = ReadNumber(text);
  if (!value) return 0;
  struct Unit {
    std::string_view name;
    float perInch;  // 0: no length on the root
  };
  static constexpr std::array<Unit, 8> kUnits{
      {{"pt", 72}, {"pc", 6}, {"mm", 25.4f}, {"cm", 2.54f}, {"in", 1}, {"%", 0}, {"em", 0}, {"ex", 0}}};
  for (const Unit& unit : kUnits)
    if (text.starts_with(unit.name)) return unit.perInch > 0 ? *value / unit.perInch * kDotsPerInch : 0;
  return *value;  // pixels, with or without "px"
}

// The viewBox's width and height; nullopt unless it holds four numbers.
std::optional<Vec2> ReadViewBoxSize(std::string_view text) {
  std::array<float, 4> numbers{};
  for (float& number : numbers) {
    std::size_t start = text.find_first_not_of(" \t\r\n,");
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    std::optional<float> value = ReadNumber(text);
    if (!value) return std::nullopt;
    number = *value;
  }
  return Vec2{numbers[2], numbers[3]};
}

struct SvgRootSize {
  std::optional<std::string_view> width, height, viewBox;
};

// Where the text after `from` continues past `terminator`, or npos.
std::size_t After(std::string_view s, std::size_t from, std::string_view terminator) {
  std::size_t at = s.find(terminator, from);
  return at == std::string_view::npos ? at : at + terminator.size();
}

// The start of the first element's tag, past the XML declaration, comments and a document type.
std::size_t FindFirstElement(std::string_view s) {
  std::size_t i = 0;
  while ((i = s.find('<', i)) != std::string_view::npos) {
    std::string_view rest = s.substr(i);
    if (rest.starts_with("<?"))
      i = After(s, i, "?>");
    else if (rest.starts_with("<!--"))
      i = After(s, i, "-->");
    else if (rest.starts_with("<!")) {
      std::size_t subset = s.find_first_of("[>", i);  // a document type may hold a bracketed subset
      i = subset != std::string_view::npos && s[subset] == '[' ? After(s, subset, "]") : subset;
      if (i != std::string_view::npos) i = After(s, i, ">");
    } else
      return i;
  }
  return i;
}

// The sizing attributes of the root <svg> element; nullopt when the bytes do not start with one
// that reads as XML.
std::optional<SvgRootSize> ReadSvgRoot(std::string_view s) {
  std::size_t i = FindFirstElement(s);
  if (i == std::string_view::npos) return std::nullopt;
  std::string_view tag = s.substr(i + 1);
  if (!tag.starts_with("svg") || tag.size() < 4 || std::string_view(" \t\r\n/>").find(tag[3]) == std::string_view::npos)
    return std::nullopt;
  tag.remove_prefix(3);
  SvgRootSize root;
  for (;;) {
    tag = TrimStart(tag);
    if (tag.empty() || tag.starts_with('>') || tag.starts_with('/')) return root;
    std::size_t nameEnd = std::min(tag.find_first_of(" \t\r\n=/>"), tag.size());
    std::string_view name = tag.substr(0, nameEnd);
    tag = TrimStart(tag.substr(nameEnd));
    if (!tag.starts_with('=')) continue;  // a bare name carries no value
    tag = TrimStart(tag.substr(1));
    if (tag.empty() || (tag[0] != '"' && tag[0] != '\'')) return std::nullopt;
    std::size_t close = tag.find(tag[0], 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view value = tag.substr(1, close - 1);
    tag.remove_prefix(close + 1);
    if (name == "width") root.width = value;
    if (name == "height") root.height = value;
    if (name == "viewBox") root.viewBox = value;
  }
}

// A side as the rasteriser sizes it: the width or height attribute, else the viewBox's.
float SvgSide(std::optional<std::string_view> attribute, std::optional<float> viewBoxSide) {
  float side = attribute ? ReadLength(*attribute) : 0;
  return side != 0 ? side : viewBoxSide.value_or(0);
}

ImageHeader ReadSvg(std::string_view bytes, float scale) {
  std::optional<SvgRootSize> root = ReadSvgRoot(bytes);
  if (!root) return Refused("not an SVG file (no readable <svg> root element)");
  std::optional<Vec2> viewBox = root->viewBox ? ReadViewBoxSize(*root->viewBox) : std::nullopt;
  float w = SvgSide(root->width, viewBox ? std::optional(viewBox->x) : std::nullopt);
  float h = SvgSide(root->height, viewBox ? std::optional(viewBox->y) : std::nullopt);
  if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h)))
    return Refused("the SVG declares no usable size (width and height, or a viewBox)");
  Vec2 design{std::ceil(w), std::ceil(h)};
  if (!(scale > 0 && std::isfinite(scale))) scale = 1;
  scale = std::min(scale, static_cast<float>(kMaxRasterSide) / std::max(design.x, design.y));
  auto side = [&](float designSide) {
    return std::clamp(static_cast<int>(std::lround(designSide * scale)), 1, kMaxRasterSide);
  };
  return {design, {side(design.x), side(design.y)}, {}};
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

ImageHeader ReadPng(std::string_view bytes) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR")
    return Refused("not a PNG file");
  std::uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
  std::string size = std::to_string(w) + " x " + std::to_string(h);
  if (w == 0 || h == 0) return Refused("the PNG is " + size + " pixels");
  if (w > kMaxRasterSide || h > kMaxRasterSide)
    return Refused("the PNG is " + size + " pixels, over " + std::to_string(kMaxRasterSide) + " a side");
  return {{static_cast<float>(w), static_cast<float>(h)}, {static_cast<int>(w), static_cast<int>(h)}, {}};
}

}  // namespace

ImageHeader ReadImageHeader(std::string_view bytes, ImageFormat format, float svgScale) {
  return format == ImageFormat::Svg ? ReadSvg(bytes, svgScale) : ReadPng(bytes);
}

}  // namespace engine
