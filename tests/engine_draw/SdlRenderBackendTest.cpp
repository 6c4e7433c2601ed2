// Draws through the real SDL backend: the dummy video driver with the software renderer, read back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "DrawFixture.h"
#include "engine/Material.h"
#include "engine/WorldDraw.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace {

using engine::Color;

// A pixel as plain integers, so that differences between channels can go negative without wrapping
// as bytes would.
struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}
// Equal colour channels within the software renderer's rounding.
bool Near(Rgba x, Rgba y) {
  // Alpha is left out of the comparison, although operator== includes it.
  const int tolerance = 2;
  return std::abs(x.r - y.r) <= tolerance && std::abs(x.g - y.g) <= tolerance && std::abs(x.b - y.b) <= tolerance;
}

// A 320 x 180 world (18 pixels per unit) drawn into a software renderer of the same size.
class SdlRenderBackendTest : public draw_test::DrawTest {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already set in the environment; the dummy one is only the
    // default. It must be set before the video subsystem starts, which is when SDL reads it.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    OpenWindow({320, 180});
    camera->backgroundColor = Color::Hex(0x204060);
  }
  void TearDown() override {
    // The window and renderer belong to the video subsystem, so they go before it is shut down.
    CloseWindow();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // Replaces any open window, so a test can call it again for another size. The world gets the
  // same size as the window, which DrawAndRead relies on when it compares the two.
  void OpenWindow(engine::Vec2Int size) {
    CloseWindow();
    _window = SDL_CreateWindow("test", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN);
    ASSERT_NE(_window, nullptr) << SDL_GetError();
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(_renderer, nullptr) << SDL_GetError();
    sdl = std::make_unique<engine::SdlRenderBackend>(_renderer);
    world.SetScreenSize(size);
  }
  void CloseWindow() {
    // The backend was built on the renderer, so it goes first, then the renderer, then the window
    // it draws to. Clearing the pointers makes a second call harmless, as when SetUp opens the
    // first window.
    sdl.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    _renderer = nullptr;
    _window = nullptr;
  }

  // Draws a frame and reads it back; pixel (x, y) is counted from the bottom-left like the engine.
  void DrawAndRead() {
    engine::DrawFrame(world, *sdl);
    // Pixels are read before EndFrame, because SDL does not promise the back buffer's contents
    // once a frame has been presented.
    ASSERT_TRUE(sdl->ReadPixels(_pixels, _size));
    ASSERT_EQ(_size, world.ScreenSize());
    sdl->EndFrame();
  }
  Rgba At(int x, int y) const {
    // Rows are stored from the top with 4 bytes a pixel, so y is flipped: in a 320 x 180 frame
    // At(0, 0) reads row 179. The point must lie inside the frame last read.
    const std::uint8_t* p = _pixels.data() + (static_cast<std::size_t>(_size.y - 1 - y) * _size.x + x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  std::unique_ptr<engine::SdlRenderBackend> sdl;
  // The same colour as the camera's 0x204060, split into channels.
  const Rgba background{0x20, 0x40, 0x60, 255};

 private:
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::vector<std::uint8_t> _pixels;
  engine::Vec2Int _size;
};

TEST_F(SdlRenderBackendTest, SpritesAppearWhereTheCameraPutsThem) {
  // Centre (160, 90); 18 pixels per unit.
  AddSprite("red", draw_test::SolidSprite(Color::Hex(0xFF0000)), {-3, 0, 0});  // x 97..115, y 81..99
  AddSprite("blue", draw_test::SolidSprite(Color::Hex(0x0000FF)), {3, 2, 0});  // x 205..223, y 117..135
  // Covers x 106..124 and so overlaps the red square from 106 to 115, where the pixel at 112 is
  // taken.
  AddSprite("green", draw_test::SolidSprite(Color::Hex(0x00FF00)), {-2.5f, 0, 0})->sortingOrder = 1;
  engine::SpriteRenderer* ghost = AddSprite("ghost", draw_test::SolidSprite(Color::White()), {6, -3, 0});
  ghost->color = Color::White().WithAlpha(0.5f);
  DrawAndRead();
  EXPECT_PRED2(Near, At(100, 90), (Rgba{255, 0, 0, 255}));
  EXPECT_PRED2(Near, At(112, 90), (Rgba{0, 255, 0, 255})) << "the higher order covers the overlap";
  EXPECT_PRED2(Near, At(214, 126), (Rgba{0, 0, 255, 255})) << "y up: above the centre on screen";
  // The blue square's centre mirrored about the middle row, 126 to 54: it would be blue if the
  // picture were upside down.
  EXPECT_PRED2(Near, At(214, 54), background);
  // World (6, -3) is pixel (160 + 108, 90 - 54). The mean of white and the background is (143,
  // 159, 175).
  EXPECT_PRED2(Near, At(268, 36), (Rgba{(255 + 0x20) / 2, (255 + 0x40) / 2, (255 + 0x60) / 2, 255}))
      << "half alpha blends with the background";
  for (auto [x, y] : {std::pair{5, 5}, {315, 175}, {160, 150}}) EXPECT_PRED2(Near, At(x, y), background);
}

TEST_F(SdlRenderBackendTest, WhatCanShowThroughIsBlendedWhateverElseDrawsUnblended) {
  // Opaque pictures under opaque colours are drawn without blending; one picture can be drawn both
  // ways in a frame, and a see-through picture or colour always blends.
  auto white = draw_test::SolidSprite(Color::White());
  // One sprite with its tint alpha and the colour expected at its centre.
  struct Case {
    const char* name;
    std::shared_ptr<engine::Sprite> sprite;
    float alpha;
    Rgba expected;
  };
  const Rgba half{(255 + 0x20) / 2, (255 + 0x40) / 2, (255 + 0x60) / 2, 255};
  const Case cases[] = {
      {"opaque", white, 1, {255, 255, 255, 255}},
      {"the same picture faded", white, 0.5f, half},
      {"a see-through picture", draw_test::SolidSprite(Color::White().WithAlpha(0.5f)), 1, half},
  };
  float x = -6;
  // x steps before use, giving -3, 0 and 3, or pixels 106, 160 and 214; the loop below finds them
  // again as 160 + (i - 1) * 54.
  for (const Case& c : cases) AddSprite(c.name, c.sprite, {x += 3, 0, 0})->color = Color::White().WithAlpha(c.alpha);
  DrawAndRead();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_PRED2(Near, At(160 + (i - 1) * 54, 90), cases[i].expected);
  }
}

TEST_F(SdlRenderBackendTest, FilledGaugeShowsOnlyItsFilledPart) {
  // A 400 x 100 pixel design over a bitmap of another size: 4 units wide, hence 72 pixels here.
  auto bar = std::make_shared<engine::Sprite>("bar", draw_test::SolidSprite(Color::Hex(0xFFFF00))->SharedBitmap(),
                                              engine::Vec2{400, 100});
  engine::SpriteRenderer* gauge = AddSprite("gauge", bar);  // x 124..196
  gauge->material = std::make_shared<engine::Material>(engine::MaterialKind::Fill);
  // Half of 72 pixels fills x 124..160, so 130 is inside the filled part and 190 is past its end.
  gauge->material->SetFloat(engine::Material::kFill, 0.5f);
  DrawAndRead();
  EXPECT_PRED2(Near, At(130, 90), (Rgba{255, 255, 0, 255}));
  EXPECT_PRED2(Near, At(190, 90), background);
}

// A gradient: red grows to the right, green downwards, so every texel says where it is.
std::shared_ptr<engine::Sprite> GradientSprite(int side) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
  std::uint8_t* p = rgba.data();
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x, p += 4) {
      p[0] = static_cast<std::uint8_t>(x * 255 / (side - 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / (side - 1));
      p[2] = 128;
      p[3] = 255;
    }
  auto bitmap = std::make_shared<const engine::Bitmap>(side, side, std::move(rgba));
  return std::make_shared<engine::Sprite>("gradient", bitmap, engine::Vec2{100, 100});
}

TEST_F(SdlRenderBackendTest, LargeSpritesOfLargeBitmapsKeepTheirPicture) {
  // A 720 x 720 pixel quad over a 2048 x 2048 texture: triangles that large once scrambled half
  // of the picture in the software renderer.
  OpenWindow({1280, 720});
  AddSprite("big", GradientSprite(2048))->Object().SetLocalScale({10, 10, 1});  // x 280..1000, y 0..720
  DrawAndRead();
  // Mismatches among the 225 sampled pixels are counted, so a scrambled picture gives one failure
  // with its extent.
  int wrong = 0;
  for (int y = 10; y < 720; y += 50)
    for (int x = 290; x < 1000; x += 50) {
      // The pixel centre is mapped to 0..1 across the quad. v is turned over because At counts y
      // from the bottom while green grows from the top: at (290, 10) the expected red is 4 and
      // green 251.
      float u = (x + 0.5f - 280) / 720, v = 1 - (y + 0.5f) / 720;
      Rgba expected{static_cast<int>(u * 255 + 0.5f), static_cast<int>(v * 255 + 0.5f), 128, 255};
      if (!Near(At(x, y), expected)) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
}

TEST_F(SdlRenderBackendTest, TexturesAreUploadedOnceAndDroppedWhenIdle) {
  engine::SpriteRenderer* a = AddSprite("a", draw_test::SolidSprite(Color::White()), {-2, 0, 0});
  // Shares the first sprite and so its bitmap, which is why two drawn objects need a single
  // texture.
  AddSprite("b", a->sprite, {2, 0, 0});
  DrawAndRead();
  EXPECT_EQ(sdl->TextureCount(), 1u);
  a->Object().SetActive(false);
  world.FindObject("b")->SetActive(false);
  // Runs one frame more than the idle limit. The backend's own frames are stepped directly, with
  // nothing drawn in them.
  for (long i = 0; i <= engine::SdlRenderBackend::kTextureIdleFrames; ++i) {
    sdl->BeginFrame(Color::Black());
    sdl->EndFrame();
  }
  EXPECT_EQ(sdl->TextureCount(), 0u);
  a->Object().SetActive(true);
  DrawAndRead();
  EXPECT_PRED2(Near, At(124, 90), (Rgba{255, 255, 255, 255})) << "uploaded again when drawn again";
}

// A picture drawn anew under its id (a label's text changed) reaches the screen, whether it kept its
// size (the texture is updated) or not (a new texture).
TEST_F(SdlRenderBackendTest, APictureReplacedUnderItsIdIsUploadedAgain) {
  auto solid = [](int size, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < size * size; ++i) rgba.insert(rgba.end(), {r, g, b, 255});
    return engine::Bitmap::Own(std::move(rgba));
  };
  auto bitmap = std::make_shared<engine::Bitmap>(4, 4, solid(4, 255, 0, 0));
  AddSprite("picture", std::make_shared<engine::Sprite>("picture", bitmap, engine::Vec2{100, 100}));
  DrawAndRead();
  EXPECT_PRED2(Near, At(160, 90), (Rgba{255, 0, 0, 255}));
  struct Case {
    const char* change;
    int size;
    Rgba drawn;
  };
  for (const Case& c : {Case{"same size", 4, Rgba{0, 0, 255, 255}}, Case{"new size", 8, Rgba{0, 255, 0, 255}}}) {
    SCOPED_TRACE(c.change);
    bitmap->Replace(c.size, c.size,
                    solid(c.size, static_cast<std::uint8_t>(c.drawn.r), static_cast<std::uint8_t>(c.drawn.g),
                          static_cast<std::uint8_t>(c.drawn.b)));
    DrawAndRead();
    EXPECT_PRED2(Near, At(160, 90), c.drawn);
    EXPECT_EQ(sdl->TextureCount(), 1u);
  }
}

}  // namespace

// Follows one bitmap through draw, release, draw, read, release and draw, counting how often its
// source is called. A working source is asked 1, 2 and then 3 times, the third for the read, after
// which the kept pixels serve the last upload. A failing source is asked once and the sprite shows
// nothing.
TEST_F(SdlRenderBackendTest, APictureMadeOnDemandIsMadeForEachUploadAndKeptOnlyOnceRead) {
  struct Case {
    const char* name;
    bool makes;  // else the source fails
    Rgba drawn;
  };
  for (const Case& c : {Case{"made", true, Rgba{255, 255, 255, 255}}, Case{"failing", false, background}}) {
    SCOPED_TRACE(c.name);
    int asked = 0;
    // The source holds references to the counter and case of this loop pass, so the bitmap must
    // not be asked for pixels after the pass ends.
    auto bitmap = std::make_shared<const engine::Bitmap>(2, 2, [&asked, &c]() -> engine::Bitmap::PixelData {
      ++asked;
      // 16 bytes are 2 x 2 pixels of 4 channels, all opaque white; a null result reports failure.
      return c.makes ? engine::Bitmap::Own(std::vector<std::uint8_t>(16, 255)) : nullptr;
    });
    engine::SpriteRenderer* r =
        AddSprite(c.name, std::make_shared<engine::Sprite>(c.name, bitmap, engine::Vec2{100, 100}));
    DrawAndRead();
    DrawAndRead();
    EXPECT_PRED2(Near, At(160, 90), c.drawn);
    EXPECT_EQ(asked, 1) << "made for the upload";
    // Drops the texture, so the next draw has to upload it again.
    sdl->Release(*bitmap);
    DrawAndRead();
    EXPECT_EQ(asked, c.makes ? 2 : 1) << "no copy kept beside the texture; a failure is not retried";
    // Reads the alpha of the first pixel. After a failure the pixels are still readable, but
    // transparent.
    EXPECT_EQ(bitmap->Pixels()[3], c.makes ? 255 : 0);
    sdl->Release(*bitmap);
    DrawAndRead();
    EXPECT_EQ(asked, c.makes ? 3 : 1) << "pixels once read are kept";
    EXPECT_PRED2(Near, At(160, 90), c.drawn);
    // Clears the scene for the next case, which expects to see the background where this sprite
    // was.
    r->Object().Destroy();
    world.Frame(0);
  }
}

// Past the frame's budget for new uploads a picture waits for a later frame; the first new upload
// of a frame is always made, so every picture arrives, and what is on screen is never held back.
TEST_F(SdlRenderBackendTest, NewUploadsPastTheFrameBudgetWaitForTheNextFrame) {
  auto slowWhite = [] {
    return std::make_shared<const engine::Bitmap>(2, 2, []() -> engine::Bitmap::PixelData {
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      return engine::Bitmap::Own(std::vector<std::uint8_t>(16, 255));
    });
  };
  sdl->SetUploadBudget(0.001f);
  for (const char* name : {"left", "right"})
    AddSprite(name, std::make_shared<engine::Sprite>(name, slowWhite(), engine::Vec2{100, 100}),
              {name[0] == 'l' ? -3.0f : 3.0f, 0, 0});
  const Rgba white{255, 255, 255, 255};
  DrawAndRead();
  EXPECT_PRED2(Near, At(106, 90), white);
  EXPECT_PRED2(Near, At(214, 90), background) << "over the budget: not drawn yet";
  EXPECT_EQ(sdl->TextureCount(), 1u);
  DrawAndRead();
  EXPECT_PRED2(Near, At(106, 90), white) << "already uploaded: drawn whatever the budget";
  EXPECT_PRED2(Near, At(214, 90), white);
  EXPECT_EQ(sdl->TextureCount(), 2u);
}
