#pragma once
// Rich text laid out in pixels for a font chain and a size, then rasterised. Each character goes
// to the first font of the chain that has it; neighbours of one font and colour form a run, and the
// runs of a line share one baseline. Lines break at '\n' and, when a wrap width is given, between
// words or between any two CJK characters; a word wider than the line breaks between characters.
#include <memory>
#include <string>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/Font.h"
#include "engine/Math.h"
#include "engine/RichText.h"

namespace engine {

struct TextRun {
  std::string text;  // UTF-8
  int font = 0;      // index in the chain
  Color color;
  float x = 0;  // pixels from the line's left edge
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;  // trailing spaces not counted
};

struct TextLayout {
  std::vector<TextLine> lines;
  int pixelSize = 0;
  FontMetrics metrics;  // shared by all lines: the tallest of the fonts used
  int lineStep = 0;     // baseline to baseline, line spacing applied

  float Width() const;
  // The first line's full height plus one step per further line; 0 without lines.
  float Height() const;
};

struct TextLayoutOptions {
  int pixelSize = 16;
  float lineSpacing = 1;
  float wrapWidth = 0;  // pixels; 0 or less: no wrapping
};

// No lines when no font of the chain can be opened.
TextLayout LayoutText(const std::vector<RichSpan>& spans, const FontChain& fonts, const TextLayoutOptions& options);
// The same into layout, whose lines and runs are reused.
void LayoutText(const std::vector<RichSpan>& spans, const FontChain& fonts, const TextLayoutOptions& options,
                TextLayout& layout);
// The size of the layout's picture in pixels: as wide as its widest line; (0, 0) when there is
// nothing to draw.
Vec2Int TextPictureSize(const TextLayout& layout);
// The layout drawn into a bitmap of TextPictureSize, each line placed by horizontalAlign (0 left,
// 0.5 centre, 1 right); nullptr when there is nothing to draw.
std::shared_ptr<Bitmap> RasteriseText(const TextLayout& layout, const FontChain& fonts, float horizontalAlign);
// The same into rgba: rows of `stride` pixels (at least the picture's width), as many as the
// picture's height; those rows are cleared first.
void RasteriseText(const TextLayout& layout, const FontChain& fonts, float horizontalAlign, std::uint8_t* rgba,
                   int stride);

}  // namespace engine
