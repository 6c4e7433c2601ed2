#include "engine/sdl/SdlRenderBackend.h"

#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(Clamp01(channel) * 255.0f + 0.5f); }

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : _renderer(renderer) {}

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
  _outputHeight = OutputSize().y;
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(_renderer);
}

SDL_Texture* SdlRenderBackend::TextureFor(const Bitmap& bitmap) {
  if (auto it = _textures.find(bitmap.Id()); it != _textures.end()) {
    it->second.lastFrame = _frame;
    return it->second.texture;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.Width(), bitmap.Height());
  if (!texture) {
    LogError(std::string("cannot create a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, bitmap.Pixels(), bitmap.Width() * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  _textures.emplace(bitmap.Id(), Upload{texture, _frame});
  return texture;
}

void SdlRenderBackend::DrawTriangles(const Bitmap* bitmap, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  SDL_Texture* texture = nullptr;
  if (bitmap) {
    texture = TextureFor(*bitmap);
    if (!texture) return;
  }
  float height = static_cast<float>(_outputHeight > 0 ? _outputHeight : OutputSize().y);
  _vertices.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    _vertices[i] = {{v.position.x, height - v.position.y},
                    {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                    {v.uv.x, v.uv.y}};
  }
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  if (SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), indices.data(),
                         static_cast<int>(indices.size())) != 0)
    LogError(std::string("drawing failed: ") + SDL_GetError());
}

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
    if (_frame - entry.second.lastFrame <= kTextureIdleFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine
