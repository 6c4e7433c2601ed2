#pragma once
// A text label: UTF-8 text in the app's font chain (or a chain of its own), sized in the canvas's
// reference pixels and rasterised at the canvas's scale so it stays crisp on every screen. It
// wraps in its rectangle's width, aligns by one of nine anchors, reads the rich-text markup
// (RichText.h) and can shrink to fit its rectangle. The picture is cached until something that
// changes it (text, size, colour, rectangle, scale) changes; then it is drawn again into the
// buffer (and texture) it had, as long as it still fits there, so a label that counts up every
// frame allocates nothing. Without fonts it draws nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/TextLayout.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

  std::string text;
  float fontSize = 32;  // reference pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // false: lines run past the rectangle
  float lineSpacing = 1;
  bool richText = true;
  // Shrinks the size, between these bounds, to the largest that fits the rectangle.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
  std::shared_ptr<FontChain> font;  // nullptr: the app's chain from the asset folder

  // Size of the text in reference pixels without wrapping, and its height wrapped in the rectangle.
  float PreferredWidth();
  float PreferredHeight();
  // The size drawn (fontSize, or the best fit).
  float FontSizeUsed();
  // The current layout (pixels at the raster scale) and picture; nullptr when nothing is drawn.
  // The picture takes the top-left PictureSize() pixels of the bitmap, which may be wider.
  const TextLayout& CurrentLayout();
  const Bitmap* RenderedBitmap();
  Vec2Int PictureSize();

  void Draw(DrawBatch& batch, const Affine2& toScreen, Color multiply) override;
  void OnDestroy() override;

 private:
  // What the picture depends on besides the text itself (kept apart, so a frame that changes
  // nothing copies no string).
  struct Key {
    float fontSize, lineSpacing, minSize, maxSize, scale;
    Color color;
    TextAnchor alignment;
    bool wrap, richText, bestFit;
    Vec2 room;  // the rectangle's size where wrapping or fitting reads it
    const FontChain* fonts;
    unsigned pageAssetArrivals;  // a font that was on its way may be there now
    bool operator==(const Key&) const = default;
  };
  Key CurrentKey();
  void Refresh();
  FontChain& Fonts();
  float RasterScale() const;
  const std::vector<RichSpan>& Spans();
  const TextLayout& Layout(float size, bool wrapInRect, TextLayout& out);
  float FitSize();
  void Repaint();

  std::optional<Key> _key;
  std::string _keyText;
  std::vector<RichSpan> _spans;
  TextLayout _layout;
  TextLayout _measured;  // sizes tried by the best fit, preferred sizes
  float _sizeUsed = 0;
  Vec2Int _pictureSize;                                // (0, 0): nothing drawn
  std::shared_ptr<std::vector<std::uint8_t>> _pixels;  // the bitmap's buffer
  std::shared_ptr<Bitmap> _bitmap;
};

}  // namespace engine
