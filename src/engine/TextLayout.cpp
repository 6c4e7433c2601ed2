/*
 * Turns coloured text spans into lines of positioned runs, and those lines into RGBA pixels.
 * LayoutText flattens the spans into one cell per character, takes shared metrics from the fonts
 * those cells use, cuts the cells at '\n' and at the wrap width into index ranges, and builds a
 * TextLine from each range. RasteriseText works from the finished layout, but needs the same font
 * chain, because runs name their font by index. Both use the one static Scratch, so two calls must
 * not overlap.
 */
#include "engine/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Utf8.h"

namespace engine {
namespace {

struct Cell {
  char32_t c;
  int font;
  Color color;
};
using Cells = std::vector<Cell>;

struct Range {
  std::size_t begin, end;
};

// What laying out and drawing need between their steps, kept from one call to the next so that a
// label whose text changes every frame allocates nothing (text is laid out on the main thread).
struct Scratch {
  std::u32string codes;
  Cells cells;
  std::vector<Range> lines;
  std::string utf8;
  GlyphCoverage glyphs;
  std::vector<bool> usedFonts;
};

// Nested steps share this instance, so each must keep to its own field: LayoutText holds cells and
// lines while measuring overwrites utf8.
Scratch& Work() {
  static Scratch scratch;
  return scratch;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

// Scripts written without spaces: a line may break before or after any of their characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Calls f(begin, end) for each stretch of one font (and, with byColor, one colour).
template <class F>
void ForEachRun(const Cells& cells, Range r, bool byColor, F&& f) {
  std::size_t start = r.begin;
  // Runs up to and including r.end so that the last run is flushed too; the i == r.end test comes
  // first and keeps cells[r.end] from being read. Fonts 0, 0, 1 give [0,2) and [2,3).
  for (std::size_t i = r.begin + 1; i <= r.end; ++i) {
    bool split =
        i == r.end || cells[i].font != cells[start].font || (byColor && !(cells[i].color == cells[start].color));
    if (!split) continue;
    f(Range{start, i});
    start = i;
  }
}

const std::string& Utf8Of(const Cells& cells, Range r, std::string& out) {
  out.clear();
  for (std::size_t i = r.begin; i < r.end; ++i) AppendUtf8(out, cells[i].c);
  return out;
}

class Measurer {
 public:
  Measurer(const FontChain& fonts, int pixelSize) : _fonts(fonts), _pixelSize(pixelSize) {}
  float Width(const Cells& cells, Range r) const {
    float w = 0;
    if (r.begin < r.end)
      ForEachRun(cells, r, false, [&](Range run) {
        w += static_cast<float>(
            _fonts.At(cells[run.begin].font).MeasureWidth(Utf8Of(cells, run, Work().utf8), _pixelSize));
      });
    return w;
  }

 private:
  const FontChain& _fonts;
  int _pixelSize;
};

void ToCells(const std::vector<RichSpan>& spans, const FontChain& fonts, Cells& cells) {
  cells.clear();
  for (auto& span : spans) {
    DecodeUtf8(span.text, Work().codes);
    for (char32_t c : Work().codes)
      if (c != '\r') cells.push_back({c, c == '\n' ? 0 : fonts.FontFor(c), span.color});
  }
}

// The end of the unit starting at i: a word, or one CJK character, before its trailing spaces.
std::size_t ContentEnd(const Cells& cells, std::size_t i, std::size_t end) {
  if (i < end && BreaksAnywhere(cells[i].c)) return i + 1;
  while (i < end && !IsSpace(cells[i].c) && !BreaksAnywhere(cells[i].c)) ++i;
  return i;
}

// Greedy line filling of one paragraph; spaces stay at the end of the line they follow.
void BreakParagraph(const Cells& cells, Range paragraph, float wrap, const Measurer& m, std::vector<Range>& lines) {
  // A unit is a word or one CJK character plus the spaces after it. Those spaces never push their
  // own unit to a new line, but they count against the next one: at wrap 100, a word of 60 with a
  // space of 10 leaves 70, so another 60 starts a new line.
  if (wrap <= 0) {
    lines.push_back(paragraph);
    return;
  }
  std::size_t lineBegin = paragraph.begin;
  float lineWidth = 0;
  for (std::size_t i = paragraph.begin; i < paragraph.end;) {
    std::size_t contentEnd = ContentEnd(cells, i, paragraph.end);
    std::size_t unitEnd = contentEnd;
    while (unitEnd < paragraph.end && IsSpace(cells[unitEnd].c)) ++unitEnd;
    float content = m.Width(cells, {i, contentEnd});
    float spaces = m.Width(cells, {contentEnd, unitEnd});
    // Without i > lineBegin, a first unit that is too wide would leave an empty line before it.
    if (i > lineBegin && lineWidth + content > wrap) {
      lines.push_back({lineBegin, i});
      lineBegin = i;
      lineWidth = 0;
    }
    if (i == lineBegin && content > wrap) {
      // A word wider than the line: break it between characters.
      float w = 0;
      for (std::size_t k = i; k < contentEnd; ++k) {
        float cw = m.Width(cells, {k, k + 1});
        // k > lineBegin puts at least one character on each line, even one wider than the wrap
        // width. Five characters of 10 at wrap 25 split into 2, 2 and 1, and the next word may
        // still join that last one.
        if (k > lineBegin && w + cw > wrap) {
          lines.push_back({lineBegin, k});
          lineBegin = k;
          w = 0;
        }
        w += cw;
      }
      lineWidth = w + spaces;
    } else {
      lineWidth += content + spaces;
    }
    i = unitEnd;
  }
  // Pushed even when the paragraph is empty, so a blank line still takes up its line step.
  lines.push_back({lineBegin, paragraph.end});
}

// Fills line, reusing its runs and their strings.
void BuildLine(const Cells& cells, Range r, const FontChain& fonts, int pixelSize, TextLine& line) {
  while (r.end > r.begin && IsSpace(cells[r.end - 1].c)) --r.end;
  // The range has lost its trailing spaces by now, so they affect neither the width nor the
  // alignment; a line of spaces alone ends with no runs.
  line.width = 0;
  std::size_t count = 0;
  if (r.begin < r.end)
    ForEachRun(cells, r, true, [&](Range run) {
      if (count == line.runs.size()) line.runs.emplace_back();
      TextRun& out = line.runs[count++];
      Utf8Of(cells, run, out.text);
      out.font = cells[run.begin].font;
      out.color = cells[run.begin].color;
      out.x = line.width;
      out.width = static_cast<float>(fonts.At(out.font).MeasureWidth(out.text, pixelSize));
      line.width += out.width;
    });
  // Drops the runs left over from a longer line that used this TextLine before.
  line.runs.resize(count);
}

// Only fonts that the text uses count, so a tall fallback font does not spread lines it has no
// character in. Descent is negative below the baseline, hence the min: 20/-5 and 18/-8 combine to
// 20/-8.
FontMetrics SharedMetrics(const Cells& cells, const FontChain& fonts, int pixelSize) {
  std::vector<bool>& used = Work().usedFonts;
  used.assign(fonts.Size(), false);
  bool any = false;
  for (auto& cell : cells)
    if (cell.c != '\n' && cell.font >= 0) {
      used[static_cast<std::size_t>(cell.font)] = true;
      any = true;
    }
  // Text without a drawable character takes the metrics of the font that has the space, so it
  // still has a height.
  if (!any && fonts.FontFor(' ') >= 0) used[static_cast<std::size_t>(fonts.FontFor(' '))] = true;
  FontMetrics shared;
  for (std::size_t f = 0; f < used.size(); ++f) {
    if (!used[f]) continue;
    FontMetrics m = fonts.At(f).Metrics(pixelSize);
    shared.ascent = std::max(shared.ascent, m.ascent);
    shared.descent = std::min(shared.descent, m.descent);
    shared.lineSkip = std::max(shared.lineSkip, m.lineSkip);
  }
  return shared;
}

// Straight-alpha "over" of one coverage pixel in a colour.
void Blend(std::uint8_t* dst, Color color, std::uint8_t coverage) {
  float sa = color.a * coverage / 255.0f;
  // Besides saving work, this keeps oa above zero for the division below. Two layers of coverage
  // 128 in an opaque colour give alpha 128, then 192.
  if (sa <= 0) return;
  float da = dst[3] / 255.0f;
  float oa = sa + da * (1 - sa);
  auto channel = [&](float s, std::uint8_t d) {
    return static_cast<std::uint8_t>(
        std::lround(std::clamp((s * sa + d / 255.0f * da * (1 - sa)) / oa, 0.0f, 1.0f) * 255));
  };
  dst[0] = channel(color.r, dst[0]);
  dst[1] = channel(color.g, dst[1]);
  dst[2] = channel(color.b, dst[2]);
  dst[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

}  // namespace

float TextLayout::Width() const {
  float w = 0;
  for (auto& line : lines) w = std::max(w, line.width);
  return w;
}

float TextLayout::Height() const {
  if (lines.empty()) return 0;
  // With ascent 20, descent -5 and a step of 30, three lines are 25 + 60 = 85 pixels high.
  return static_cast<float>(metrics.ascent - metrics.descent) + static_cast<float>(lineStep) * (lines.size() - 1);
}

void LayoutText(const std::vector<RichSpan>& spans, const FontChain& fonts, const TextLayoutOptions& options,
                TextLayout& layout) {
  layout.pixelSize = std::max(1, options.pixelSize);
  // Reset before the font check, so that a reused layout carries no old metrics when it returns
  // without lines.
  layout.metrics = {};
  layout.lineStep = 0;
  if (!fonts.AnyValid()) {
    layout.lines.clear();
    return;
  }
  Cells& cells = Work().cells;
  ToCells(spans, fonts, cells);
  layout.metrics = SharedMetrics(cells, fonts, layout.pixelSize);
  layout.lineStep = static_cast<int>(std::lround(layout.metrics.lineSkip * options.lineSpacing));

  Measurer measurer(fonts, layout.pixelSize);
  std::vector<Range>& lines = Work().lines;
  lines.clear();
  std::size_t start = 0;
  // The end of the text closes a paragraph just as '\n' does: "a\n" gives two lines and empty text
  // gives one empty line.
  for (std::size_t i = 0; i <= cells.size(); ++i) {
    if (i < cells.size() && cells[i].c != '\n') continue;
    BreakParagraph(cells, {start, i}, options.wrapWidth, measurer, lines);
    start = i + 1;
  }
  layout.lines.resize(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) BuildLine(cells, lines[i], fonts, layout.pixelSize, layout.lines[i]);
}

TextLayout LayoutText(const std::vector<RichSpan>& spans, const FontChain& fonts, const TextLayoutOptions& options) {
  TextLayout layout;
  LayoutText(spans, fonts, options, layout);
  return layout;
}

Vec2Int TextPictureSize(const TextLayout& layout) {
  int width = static_cast<int>(std::ceil(layout.Width()));
  int height = static_cast<int>(std::ceil(layout.Height()));
  if (width <= 0 || height <= 0) return {0, 0};
  return {width, height};
}

void RasteriseText(const TextLayout& layout, const FontChain& fonts, float horizontalAlign, std::uint8_t* rgba,
                   int stride) {
  const Vec2Int size = TextPictureSize(layout);
  // Clears whole rows of stride pixels, so rgba must hold stride * size.y * 4 bytes, not just the
  // picture's width per row.
  std::fill(rgba, rgba + static_cast<std::size_t>(stride) * size.y * 4, std::uint8_t{0});
  GlyphCoverage& glyphs = Work().glyphs;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    int baseline = static_cast<int>(i) * layout.lineStep + layout.metrics.ascent;
    // Shares out the space the line leaves free: a 120 pixel line in a 200 pixel picture starts at
    // 40 when centred.
    float lineX = (size.x - line.width) * Clamp01(horizontalAlign);
    for (const TextRun& run : line.runs) {
      Font& font = fonts.At(run.font);
      font.Render(run.text, layout.pixelSize, glyphs);
      int x0 = static_cast<int>(std::lround(lineX + run.x));
      // Lines up the baselines of different fonts: with a shared ascent of 20, a font whose own
      // ascent is 16 starts 4 pixels lower.
      int y0 = baseline - font.Metrics(layout.pixelSize).ascent;
      // Both loops clip the glyphs to the picture, so overhanging pixels are cut off instead of
      // landing in a neighbouring row or outside the buffer.
      for (int y = std::max(0, -y0); y < glyphs.height && y0 + y < size.y; ++y)
        for (int x = std::max(0, -x0); x < glyphs.width && x0 + x < size.x; ++x)
          Blend(&rgba[(static_cast<std::size_t>(y0 + y) * stride + x0 + x) * 4], run.color,
                glyphs.alpha[static_cast<std::size_t>(y) * glyphs.width + x]);
    }
  }
}

std::shared_ptr<Bitmap> RasteriseText(const TextLayout& layout, const FontChain& fonts, float horizontalAlign) {
  const Vec2Int size = TextPictureSize(layout);
  // Testing one side is enough, as TextPictureSize returns either two positive sides or (0, 0).
  if (size.x <= 0) return nullptr;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * size.y * 4);
  RasteriseText(layout, fonts, horizontalAlign, rgba.data(), size.x);
  return std::make_shared<Bitmap>(size.x, size.y, std::move(rgba));
}

}  // namespace engine
