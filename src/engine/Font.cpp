#include "engine/Font.h"

#include <map>

namespace engine {
namespace {

// The faces of the chain, in order: the rounded Latin face; in a browser a small cut of the CJK
// face with the glyphs of the languages' own names, so that the language list needs no more; the
// CJK face, which the page fetches only once a text needs it.
std::vector<std::shared_ptr<Font>> DefaultFonts(const std::filesystem::path& assetDir) {
  std::vector<std::shared_ptr<Font>> fonts{std::make_shared<Font>(assetDir / "fonts" / "Quicksand-Bold.ttf")};
  std::error_code ec;
  if (std::filesystem::is_regular_file(assetDir / "fonts" / "cjk-names.ttf", ec))
    fonts.push_back(std::make_shared<Font>(assetDir / "fonts" / "cjk-names.ttf"));
  fonts.push_back(std::make_shared<Font>(assetDir / "fonts" / "wqy-microhei.ttc", 0));
  return fonts;
}
}  // namespace

std::shared_ptr<FontChain> FontChain::Default(const std::filesystem::path& assetDir) {
  static std::map<std::filesystem::path, std::shared_ptr<FontChain>> chains;
  auto& chain = chains[assetDir];
  if (!chain) chain = std::make_shared<FontChain>(DefaultFonts(assetDir));
  return chain;
}

int FontChain::FontFor(char32_t c) const {
  // Remembered as the fallback: with fonts 0 and 1 valid but both lacking c, the result is 0.
  int firstValid = -1;
  for (std::size_t i = 0; i < _fonts.size(); ++i) {
    if (!_fonts[i]->IsValid()) continue;
    if (firstValid < 0) firstValid = static_cast<int>(i);
    if (_fonts[i]->HasGlyph(c)) return static_cast<int>(i);
  }
  return firstValid;
}

bool FontChain::AnyValid() const {
  for (auto& f : _fonts)
    if (f->IsValid()) return true;
  return false;
}

}  // namespace engine
