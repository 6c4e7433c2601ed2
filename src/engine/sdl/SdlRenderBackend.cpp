/*
 * Turns engine triangles into SDL geometry and keeps a cache of textures keyed by bitmap id. A
 * frame runs BeginFrame, the DrawTriangles calls, then EndFrame; pixels must be read before
 * EndFrame, as presenting leaves the back buffer undefined. DrawTriangles gets an up-to-date
 * texture from TextureFor, converts the vertices, splits big triangles for the software renderer
 * and picks the blending. The frame counter ties this together: a draw stamps its texture with it,
 * and EndFrame drops textures whose stamp is too old.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
Uint8 ToByte(float channel) { return static_cast<Uint8>(Clamp01(channel) * 255.0f + 0.5f); }

// SDL 2.26's software renderer loses its texture stepping on a triangle that is large against a
// large texture (twice its area in pixels times the texture's side beyond about 2^30): half of a
// big quad then shows scrambled texels. Such triangles are split at their edge midpoints until
// they are well below that; the mapping is affine, so the picture does not change.
class LargeTriangleSplitter {
 public:
  // For a side of 1024 the limit is 2^28 / 1024 = 262144, so half of a 1920 by 1080 quad (2073600
  // as twice its area) is quartered twice, down to 129600, which makes 16 pieces.
  LargeTriangleSplitter(std::vector<SDL_Vertex>& vertices, int textureSide)
      : _vertices(vertices), _limit(static_cast<float>(1 << 28) / static_cast<float>(std::max(textureSide, 1))) {}

  bool NeedsSplit(std::span<const int> indices) const {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
      if (DoubleArea(indices[i], indices[i + 1], indices[i + 2]) > _limit) return true;
    return false;
  }
  // The same triangles in the same order (later ones still cover earlier ones), large ones split,
  // into out (emptied first; its capacity serves the next frame).
  void Split(std::span<const int> indices, std::vector<int>& out) {
    out.clear();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) Add(indices[i], indices[i + 1], indices[i + 2], 0, out);
  }

 private:
  static constexpr int kMaxDepth = 8;

  float DoubleArea(int a, int b, int c) const {
    SDL_FPoint p = _vertices[a].position, q = _vertices[b].position, r = _vertices[c].position;
    return std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y));
  }
  // Copies both ends first, since push_back may move the vector's storage. Two alphas of 255
  // average to 511 / 2 = 255, so a choice of blending made before the split still holds.
  int Midpoint(int a, int b) {
    SDL_Vertex u = _vertices[a], v = _vertices[b];
    auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    _vertices.push_back(
        {{(u.position.x + v.position.x) * 0.5f, (u.position.y + v.position.y) * 0.5f},
         {mid(u.color.r, v.color.r), mid(u.color.g, v.color.g), mid(u.color.b, v.color.b), mid(u.color.a, v.color.a)},
         {(u.tex_coord.x + v.tex_coord.x) * 0.5f, (u.tex_coord.y + v.tex_coord.y) * 0.5f}});
    return static_cast<int>(_vertices.size()) - 1;
  }
  void Add(int a, int b, int c, int depth, std::vector<int>& out) {
    // The negated test makes a NaN area count as small and end the recursion; the depth cap holds
    // one triangle to 4^8 = 65536 pieces.
    if (depth >= kMaxDepth || !(DoubleArea(a, b, c) > _limit)) {
      out.insert(out.end(), {a, b, c});
      return;
    }
    int ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    Add(a, ab, ca, depth + 1, out);
    Add(ab, b, bc, depth + 1, out);
    Add(ca, bc, c, depth + 1, out);
    Add(ab, bc, ca, depth + 1, out);
  }

  std::vector<SDL_Vertex>& _vertices;
  float _limit;
};

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : _renderer(renderer) {
  SDL_RendererInfo info;
  // A failed query counts as not software, so no splitting is done.
  _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderBackend::~SdlRenderBackend() {
  for (auto& [id, upload] : _textures) SDL_DestroyTexture(upload.texture);
}

Vec2Int SdlRenderBackend::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  return {w, h};
}

void SdlRenderBackend::BeginFrame(Color clear) {
  ++_frame;
  _uploadSpent = 0.0f;
  _outputHeight = OutputSize().y;
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(_renderer);
}

// Uploads the pixels; true when every texel is opaque.
bool SdlRenderBackend::Fill(SDL_Texture* texture, const Bitmap& bitmap) {
  bool opaque = true;
  bitmap.UsePixels([&](const std::uint8_t* rgba) {
    SDL_UpdateTexture(texture, nullptr, rgba, bitmap.Width() * 4);
    const std::size_t bytes = static_cast<std::size_t>(bitmap.Width()) * bitmap.Height() * 4;
    // Alpha is the fourth byte of each texel; the scan stops at the first one below 255.
    for (std::size_t i = 3; i < bytes && opaque; i += 4) opaque = rgba[i] == 255;
  });
  return opaque;
}

// Returns null when the budget is spent or creation fails, and DrawTriangles then skips the draw.
// The pointer leads into the map's own node: inserting other textures leaves it valid, erasing
// this entry does not.
SdlRenderBackend::Upload* SdlRenderBackend::TextureFor(const Bitmap& bitmap) {
  if (auto it = _textures.find(bitmap.Id()); it != _textures.end()) {
    Upload& upload = it->second;
    upload.lastFrame = _frame;
    if (upload.revision == bitmap.Revision()) return &upload;
    // Drawn anew: into the texture it has when the size is the same.
    if (upload.width == bitmap.Width() && upload.height == bitmap.Height()) {
      upload.opaque = Fill(upload.texture, bitmap);
      upload.revision = bitmap.Revision();
      return &upload;
    }
    // A picture already on screen (a label grown) is not held back by the budget.
    SDL_DestroyTexture(upload.texture);
    // The old entry must go first, because emplace in NewTexture does not replace an existing key.
    _textures.erase(it);
    return NewTexture(bitmap);
  }
  if (_uploadBudget <= 0.0f) return NewTexture(bitmap);
  // Tested before the work, so an upload may overshoot: with a budget of 0.008 and uploads of
  // 0.005 each, two are made (0.010) and the third waits.
  if (_uploadSpent >= _uploadBudget) return nullptr;
  const Uint64 start = SDL_GetPerformanceCounter();
  Upload* upload = NewTexture(bitmap);
  _uploadSpent +=
      static_cast<float>(SDL_GetPerformanceCounter() - start) / static_cast<float>(SDL_GetPerformanceFrequency());
  return upload;
}

SdlRenderBackend::Upload* SdlRenderBackend::NewTexture(const Bitmap& bitmap) {
  SDL_Texture* texture =
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.Width(), bitmap.Height());
  if (!texture) {
    LogError(std::string("cannot create a texture: ") + SDL_GetError());
    // Nothing is cached on failure, so the next draw of this bitmap tries again.
    return nullptr;
  }
  bool opaque = Fill(texture, bitmap);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  Upload upload{texture, _frame, opaque, bitmap.Revision(), bitmap.Width(), bitmap.Height()};
  return &_textures.emplace(bitmap.Id(), upload).first->second;
}

void SdlRenderBackend::DrawTriangles(const Bitmap* bitmap, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  SDL_Texture* texture = nullptr;
  bool opaque = true;
  if (bitmap) {
    Upload* upload = TextureFor(*bitmap);
    if (!upload) return;
    texture = upload->texture;
    opaque = upload->opaque;
  }
  // The fallback serves draws made before the first BeginFrame. With a height of 720, an engine y
  // of 700 becomes 20.
  float height = static_cast<float>(_outputHeight > 0 ? _outputHeight : OutputSize().y);
  _vertices.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    _vertices[i] = {{v.position.x, height - v.position.y},
                    {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                    {v.uv.x, v.uv.y}};
    opaque = opaque && _vertices[i].color.a == 255;
  }
  if (texture && _software) {
    LargeTriangleSplitter splitter(_vertices, std::max(bitmap->Width(), bitmap->Height()));
    if (splitter.NeedsSplit(indices)) {
      splitter.Split(indices, _indices);
      indices = _indices;
    }
  }
  const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // SDL takes the blend mode from the texture when there is one and from the renderer otherwise,
  // so both are set.
  if (texture) SDL_SetTextureBlendMode(texture, blend);
  SDL_SetRenderDrawBlendMode(_renderer, blend);
  // The vertex pointer is taken here, after the split, which may have grown and moved the storage.
  if (SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), indices.data(),
                         static_cast<int>(indices.size())) != 0)
    LogError(std::string("drawing failed: ") + SDL_GetError());
}

// On failure both outputs are emptied, so a caller cannot take a half-filled buffer for a frame.
bool SdlRenderBackend::ReadPixels(std::vector<std::uint8_t>& rgba, Vec2Int& size) {
  size = OutputSize();
  rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), size.x * 4) != 0) {
    LogError(std::string("cannot read the frame back: ") + SDL_GetError());
    rgba.clear();
    size = {};
    return false;
  }
  return true;
}

void SdlRenderBackend::EndFrame() {
  SDL_RenderPresent(_renderer);
  DropIdleTextures();
}

void SdlRenderBackend::Release(const Bitmap& bitmap) {
  if (auto it = _textures.find(bitmap.Id()); it != _textures.end()) {
    SDL_DestroyTexture(it->second.texture);
    _textures.erase(it);
  }
}

void SdlRenderBackend::DropIdleTextures() {
  std::erase_if(_textures, [&](auto& entry) {
    // A texture last drawn in frame 100 is kept through frame 700 and destroyed at the end of
    // frame 701.
    if (_frame - entry.second.lastFrame <= kTextureIdleFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine
