#pragma once
// Fonts for UI text, rasterised with TrueType at the pixel size asked for. A Font is one face of
// a font file, opened on first use; a file that cannot be opened is logged once and the font then
// has no glyphs and draws nothing. A FontChain picks, for each character, the first font that has
// it: the app's chain is the rounded Latin face, then the CJK face for what it lacks. In a browser
// a font file may arrive after the start (PageAssets.h): until then that font has no glyphs.
// Fonts are used on the main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct FontMetrics {
  int ascent = 0;    // pixels above the baseline
  int descent = 0;   // pixels below the baseline, as a negative number
  int lineSkip = 0;  // baseline to baseline
};

// Glyph coverage of a rendered run: 0..255 per pixel, rows top to bottom, the top row `ascent`
// pixels above the baseline.
struct GlyphCoverage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;
};

class Font {
 public:
  explicit Font(std::filesystem::path file, int faceIndex = 0);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  const std::filesystem::path& File() const { return _file; }
  bool IsValid();
  bool HasGlyph(char32_t c);
  FontMetrics Metrics(int pixelSize);
  // Advance width of a run of UTF-8 text, in pixels.
  int MeasureWidth(std::string_view utf8, int pixelSize);
  // Into out, whose storage is reused.
  void Render(std::string_view utf8, int pixelSize, GlyphCoverage& out);

 private:
  struct Face;
  Face* Open(int pixelSize);
  Face* OpenAnySize();

  std::filesystem::path _file;
  int _faceIndex;
  std::unique_ptr<Face> _face;
  bool _failed = false;
};

class FontChain {
 public:
  explicit FontChain(std::vector<std::shared_ptr<Font>> fonts) : _fonts(std::move(fonts)) {}

  // The app's chain from "<assetDir>/fonts/", shared by every label of that asset folder.
  static std::shared_ptr<FontChain> Default(const std::filesystem::path& assetDir);

  std::size_t Size() const { return _fonts.size(); }
  Font& At(std::size_t i) const { return *_fonts[i]; }
  // The first usable font with a glyph for c; the first usable font when none has it; -1 when no
  // font of the chain can be opened.
  int FontFor(char32_t c) const;
  bool AnyValid() const;

 private:
  std::vector<std::shared_ptr<Font>> _fonts;
};

}  // namespace engine
