#include "engine/Text.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/DrawBatch.h"
#include "engine/PageAssets.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {
namespace {

// Horizontal and vertical placement of an anchor: 0 left/bottom, 0.5 centre, 1 right/top.
Vec2 AlignmentOf(TextAnchor a) {
  // Relies on the enum running row by row from the top left: 0 gives (0, 1), 4 gives (0.5, 0.5)
  // and 8 gives (1, 0).
  int i = static_cast<int>(a);
  return {(i % 3) * 0.5f, 1 - (i / 3) * 0.5f};
}

int PixelSize(float size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

// A new picture buffer has room for a quarter more than its text, so that a text that grows by a
// glyph or two (a counter counting up) is drawn into the buffer and texture it had.
int BufferWidth(int pictureWidth) {
  constexpr int kStep = 16;
  return (pictureWidth + pictureWidth / 4 + kStep) / kStep * kStep;
}

}  // namespace

FontChain& Text::Fonts() {
  if (!font) font = FontChain::Default(GetWorld().GetResources().AssetDir());
  return *font;
}

float Text::RasterScale() const {
  Canvas* canvas = Canvas::RootOf(Object());
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

const std::vector<RichSpan>& Text::Spans() {
  // The label's own colour is applied when drawing; only markup colours are baked in.
  Color base = color.WithAlpha(1);
  if (richText) {
    ParseRichText(text, base, _spans);
  } else {
    _spans.resize(1);
    _spans[0].text.assign(text);
    _spans[0].color = base;
  }
  return _spans;
}

const TextLayout& Text::Layout(float size, bool wrapInRect, TextLayout& out) {
  float scale = RasterScale();
  float wrapWidth = wrapInRect && wrap ? std::max(GetRect().w * scale, 1.0f) : 0;
  LayoutText(Spans(), Fonts(), {PixelSize(size, scale), lineSpacing, wrapWidth}, out);
  return out;
}

float Text::FitSize() {
  float scale = RasterScale();
  Vec2 room = GetRect().Size() * scale;
  auto fits = [&](int size) {
    const TextLayout& layout = Layout(static_cast<float>(size), true, _measured);
    return layout.Width() <= room.x + 0.5f && layout.Height() <= room.y + 0.5f;
  };
  int low = static_cast<int>(std::ceil(minSize)), high = static_cast<int>(std::floor(maxSize));
  if (high <= low || !fits(low)) return static_cast<float>(low);
  while (low < high) {  // the largest size that fits: fits(low) holds throughout
    int mid = (low + high + 1) / 2;
    if (fits(mid))
      low = mid;
    else
      high = mid - 1;
  }
  return static_cast<float>(low);
}

Text::Key Text::CurrentKey() {
  // The rectangle matters to the picture only through wrapping and fitting.
  Vec2 rect = GetRect().Size();
  Vec2 room{wrap || bestFit ? rect.x : 0, bestFit ? rect.y : 0};
  return {fontSize, lineSpacing, minSize, maxSize, RasterScale(), color.WithAlpha(1), alignment,
          wrap,     richText,    bestFit, room,    &Fonts(),      PageAssetArrivals()};
}

void Text::Refresh() {
  Key key = CurrentKey();
  if (_key && *_key == key && _keyText == text) return;
  _key = key;
  _keyText = text;
  _sizeUsed = bestFit ? FitSize() : fontSize;
  Layout(_sizeUsed, true, _layout);
  Repaint();
}

// Draws the layout into the buffer it had when it still fits there (the same height, at least half
// its width), else into a new one; the bitmap keeps its id, so a backend updates its texture.
void Text::Repaint() {
  _pictureSize = TextPictureSize(_layout);
  if (_pictureSize.x <= 0) return;
  const bool fits = _bitmap && _bitmap->Height() == _pictureSize.y && _pictureSize.x <= _bitmap->Width() &&
                    2 * _pictureSize.x >= _bitmap->Width();
  const int width = fits ? _bitmap->Width() : BufferWidth(_pictureSize.x);
  if (!_pixels) _pixels = std::make_shared<std::vector<std::uint8_t>>();
  _pixels->resize(static_cast<std::size_t>(width) * _pictureSize.y * 4);
  RasteriseText(_layout, Fonts(), AlignmentOf(alignment).x, _pixels->data(), width);
  Bitmap::PixelData pixels(_pixels, _pixels->data());
  if (_bitmap)
    _bitmap->Replace(width, _pictureSize.y, std::move(pixels));
  else
    _bitmap = std::make_shared<Bitmap>(width, _pictureSize.y, std::move(pixels));
}

float Text::PreferredWidth() { return Layout(fontSize, false, _measured).Width() / RasterScale(); }

float Text::PreferredHeight() { return Layout(fontSize, true, _measured).Height() / RasterScale(); }

float Text::FontSizeUsed() {
  Refresh();
  return _sizeUsed;
}

const TextLayout& Text::CurrentLayout() {
  Refresh();
  return _layout;
}

const Bitmap* Text::RenderedBitmap() {
  Refresh();
  return _pictureSize.x > 0 ? _bitmap.get() : nullptr;
}

Vec2Int Text::PictureSize() {
  Refresh();
  return _pictureSize;
}

void Text::Draw(DrawBatch& batch, const Affine2& toScreen, Color multiply) {
  const Bitmap* bitmap = RenderedBitmap();
  Color tint = multiply * Color{1, 1, 1, color.a};
  if (!bitmap || tint.a <= 0) return;

  float scale = RasterScale();
  Vec2 size{_pictureSize.x / scale, _pictureSize.y / scale};
  Rect r = GetRect();
  Vec2 align = AlignmentOf(alignment);
  Vec2 origin{r.x + (r.w - size.x) * align.x, r.y + (r.h - size.y) * align.y};
  // Unrotated text lands on whole screen pixels, so the glyphs are not smeared between two.
  if (std::fabs(toScreen.b) < kEpsilon && std::fabs(toScreen.c) < kEpsilon && std::fabs(toScreen.a) > kEpsilon &&
      std::fabs(toScreen.d) > kEpsilon) {
    Vec2 screen = toScreen.Apply(origin);
    origin.x += (std::round(screen.x) - screen.x) / toScreen.a;
    origin.y += (std::round(screen.y) - screen.y) / toScreen.d;
  }
  const UVRect picture{0, 1, static_cast<float>(_pictureSize.x) / static_cast<float>(bitmap->Width()), 0};
  batch.MeshFor(bitmap).AddQuad(Rect{origin.x, origin.y, size.x, size.y}, toScreen, picture, tint);
}

void Text::OnDestroy() {
  _bitmap.reset();
  _pixels.reset();
}

}  // namespace engine
