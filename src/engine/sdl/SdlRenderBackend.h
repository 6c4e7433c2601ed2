#pragma once
// The RenderBackend over an SDL renderer (accelerated in a window, software headless). Each
// bitmap is uploaded once into a texture (alpha blending, linear filtering) kept under its id
// (a bitmap that makes its pixels on demand decodes them for the upload and keeps no copy);
// textures not drawn for a while are dropped, so short-lived bitmaps (rendered text) do not pile
// up, and come back by a fresh upload if drawn again. Engine y-up screen pixels are flipped to SDL's
// y-down here. Triangles that cannot let anything show through (an opaque texture, or none, under
// opaque vertex colours) are drawn without blending, which gives the same pixels for less work per
// pixel (the painted background covers the whole screen).
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/RenderBackend.h"

namespace engine {

class SdlRenderBackend : public RenderBackend {
 public:
  // Frames a texture may go undrawn before it is dropped.
  static constexpr long kTextureIdleFrames = 600;

  // The renderer stays owned by the caller and must outlive this backend.
  explicit SdlRenderBackend(SDL_Renderer* renderer);
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;
  ~SdlRenderBackend() override;

  Vec2Int OutputSize() const override;
  void BeginFrame(Color clear) override;
  void DrawTriangles(const Bitmap* bitmap, std::span<const Vertex> vertices, std::span<const int> indices) override;
  bool ReadPixels(std::vector<std::uint8_t>& rgba, Vec2Int& size) override;
  void EndFrame() override;
  void Release(const Bitmap& bitmap) override;

  // At most this long each frame goes to new uploads (decoding pictures made on demand, the SVGs'
  // rasterising); a picture met past it is drawn from a later frame, so a scene's first frame does
  // not hold the page's one thread. The first new upload of a frame is always made. 0: no limit.
  void SetUploadBudget(float seconds) { _uploadBudget = seconds; }

  std::size_t TextureCount() const { return _textures.size(); }
  // What the textures hold, at four bytes a texel.
  std::size_t TextureBytes() const {
    std::size_t bytes = 0;
    for (auto& [id, upload] : _textures) bytes += static_cast<std::size_t>(upload.width) * upload.height * 4;
    return bytes;
  }

 private:
  struct Upload {
    SDL_Texture* texture;
    long lastFrame;
    bool opaque;  // every texel's alpha is full
    std::uint64_t revision;
    int width, height;
  };
  Upload* TextureFor(const Bitmap& bitmap);
  Upload* NewTexture(const Bitmap& bitmap);
  static bool Fill(SDL_Texture* texture, const Bitmap& bitmap);
  void DropIdleTextures();

  SDL_Renderer* _renderer;
  std::unordered_map<std::uint64_t, Upload> _textures;
  std::vector<SDL_Vertex> _vertices;  // reused between calls
  std::vector<int> _indices;          // reused when large triangles are split
  bool _software = false;
  long _frame = 0;
  int _outputHeight = 0;
  float _uploadBudget = 0.0f;
  float _uploadSpent = 0.0f;  // on new uploads this frame
};

}  // namespace engine
