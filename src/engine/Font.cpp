/*
 * Shares one font chain per asset folder and picks a font for each character by trying them in
 * order.
 */
#include "engine/Font.h"

#include <map>

namespace engine {

std::shared_ptr<FontChain> FontChain::Default(const std::filesystem::path& assetDir) {
  // Static, so a chain stays alive and later calls with an equal path share it.
  static std::map<std::filesystem::path, std::shared_ptr<FontChain>> chains;
  auto& chain = chains[assetDir];
  if (!chain)
    chain = std::make_shared<FontChain>(std::vector{
        std::make_shared<Font>(assetDir / "fonts" / "Quicksand-Bold.ttf"),
        std::make_shared<Font>(assetDir / "fonts" / "wqy-microhei.ttc", 0),
    });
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
