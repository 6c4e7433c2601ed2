// engine::Font over SDL_ttf. TTF needs no window, so text renders headless too.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/PageAssets.h"

namespace engine {
namespace {

// The static's initialiser runs once per process, so a failed start is logged once and not tried
// again.
bool EnsureTtf() {
  static const bool ready = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    LogError(std::string("text: the font renderer did not start: ") + TTF_GetError() + "; no text will be drawn");
    return false;
  }();
  return ready;
}

// The text with the terminating zero SDL_ttf asks for, in a buffer kept for the next call (fonts
// are used on the main thread only).
const char* Terminated(std::string_view utf8) {
  static std::string buffer;
  buffer.assign(utf8);
  return buffer.c_str();
}

}  // namespace

// Owns the SDL_ttf handle and remembers the size it is set to, which lets Open skip needless
// resizes.
struct Font::Face {
  TTF_Font* font = nullptr;
  int pixelSize = 0;
  ~Face() {
    if (font) TTF_CloseFont(font);
  }
};

Font::Font(std::filesystem::path file, int faceIndex) : _file(std::move(file)), _faceIndex(faceIndex) {}

Font::~Font() = default;

// One handle per face, resized on demand: labels are cached as bitmaps, so sizes change rarely.
Font::Face* Font::Open(int pixelSize) {
  if (_failed || pixelSize <= 0) return nullptr;
  if (!_face) {
    if (!EnsureTtf()) {
      _failed = true;
      return nullptr;
    }
    TTF_Font* font = TTF_OpenFontIndex(_file.string().c_str(), pixelSize, _faceIndex);
    if (!font && AwaitedFromPage(_file)) return nullptr;  // asked again on next use
    if (!font) {
      LogError("text: font '" + _file.string() + "' could not be opened (" + TTF_GetError() +
               "); text in it will not be drawn");
      _failed = true;
      return nullptr;
    }
    _face = std::make_unique<Face>();
    _face->font = font;
    _face->pixelSize = pixelSize;
  }
  if (_face->pixelSize != pixelSize) {
    if (TTF_SetFontSize(_face->font, pixelSize) != 0) return nullptr;
    _face->pixelSize = pixelSize;
  }
  return _face.get();
}

// Size does not matter to glyph coverage: reuse whatever size the face is at.
Font::Face* Font::OpenAnySize() { return Open(_face ? _face->pixelSize : 16); }

// Opens the font file if nothing has yet, at 16 pixels, so the first call may do file work and
// log.
bool Font::IsValid() { return OpenAnySize() != nullptr; }

bool Font::HasGlyph(char32_t c) {
  Face* face = OpenAnySize();
  return face && TTF_GlyphIsProvided32(face->font, static_cast<Uint32>(c)) != 0;
}

FontMetrics Font::Metrics(int pixelSize) {
  Face* face = Open(pixelSize);
  if (!face) return {};
  // SDL_ttf gives the descent as a negative number for glyphs reaching below the baseline.
  return {TTF_FontAscent(face->font), TTF_FontDescent(face->font), TTF_FontLineSkip(face->font)};
}

int Font::MeasureWidth(std::string_view utf8, int pixelSize) {
  Face* face = Open(pixelSize);
  if (!face || utf8.empty()) return 0;
  int w = 0, h = 0;
  return TTF_SizeUTF8(face->font, Terminated(utf8), &w, &h) == 0 ? w : 0;
}

void Font::Render(std::string_view utf8, int pixelSize, GlyphCoverage& out) {
  out.width = out.height = 0;
  out.alpha.clear();
  Face* face = Open(pixelSize);
  if (!face || utf8.empty()) return;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(face->font, Terminated(utf8), SDL_Color{255, 255, 255, 255});
  if (!rendered) return;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return;
  out.width = surface->w;
  out.height = surface->h;
  out.alpha.resize(static_cast<std::size_t>(surface->w) * surface->h);
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x) out.alpha[static_cast<std::size_t>(y) * surface->w + x] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
}

}  // namespace engine
