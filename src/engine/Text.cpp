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
  int i = static_cast<int>(a);
  return {(i % 3) * 0.5f, 1 - (i / 3) * 0.5f};
}

int PixelSize(float size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

}  // namespace

FontChain& Text::Fonts() {
  if (!font) font = FontChain::Default(GetWorld().GetResources().AssetDir());
  return *font;
}

float Text::RasterScale() const {
  Canvas* canvas = Canvas::RootOf(Object());
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

std::vector<RichSpan> Text::Spans() const {
  // The label's own colour is applied when drawing; only markup colours are baked in.
  Color base = color.WithAlpha(1);
  return richText ? ParseRichText(text, base) : std::vector<RichSpan>{{text, base}};
}

TextLayout Text::Layout(float size, bool wrapInRect) {
  float scale = RasterScale();
  float wrapWidth = wrapInRect && wrap ? std::max(GetRect().w * scale, 1.0f) : 0;
  return LayoutText(Spans(), Fonts(), {PixelSize(size, scale), lineSpacing, wrapWidth});
}

float Text::FitSize() {
  float scale = RasterScale();
  Vec2 room = GetRect().Size() * scale;
  auto fits = [&](int size) {
    TextLayout layout = Layout(static_cast<float>(size), true);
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
  _layout = Layout(_sizeUsed, true);
  // A picture no backend was given has no upload to release (headless frames draw nothing).
  if (_bitmap && _bitmapSubmitted) _retired.push_back(std::move(_bitmap));
  _bitmapSubmitted = false;
  _bitmap = RasteriseText(_layout, Fonts(), AlignmentOf(alignment).x);
}

float Text::PreferredWidth() { return Layout(fontSize, false).Width() / RasterScale(); }

float Text::PreferredHeight() { return Layout(fontSize, true).Height() / RasterScale(); }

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
  return _bitmap.get();
}

void Text::Draw(DrawBatch& batch, const Affine2& toScreen, Color multiply) {
  Refresh();
  for (auto& old : _retired) batch.Backend().Release(*old);
  _retired.clear();
  Color tint = multiply * Color{1, 1, 1, color.a};
  if (!_bitmap || tint.a <= 0) return;

  float scale = RasterScale();
  Vec2 size{_bitmap->Width() / scale, _bitmap->Height() / scale};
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
  batch.MeshFor(_bitmap.get()).AddQuad(Rect{origin.x, origin.y, size.x, size.y}, toScreen, UVRect::Full(), tint);
  _bitmapSubmitted = true;
}

void Text::OnDestroy() {
  _retired.clear();
  _bitmap.reset();
}

}  // namespace engine
