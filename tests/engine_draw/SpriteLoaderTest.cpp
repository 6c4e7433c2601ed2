/*
 * Checks how sprites and texts are loaded by path from an asset folder, cached and released. The
 * fixture fills a scratch world's folder with image files, and the tests add further files of
 * their own before asking for them. Paths carry no extension, so the loader picks the file type
 * itself. The world's screen size decides how finely an SVG is rasterised, so tests that check
 * raster sizes set it before loading. Pixel checks go through one helper that reads a bitmap's raw
 * bytes, and failures are judged by the error lines captured in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/FileIO.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "support/LogCapture.h"
#include "support/ScratchWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::Sprite;
using engine::Vec2;

// A world whose asset folder holds the fixtures (as "art/<name>"), plus a sprite present both as
// SVG and PNG.
class SpriteLoaderTest : public testing_support::ScratchWorldTest {
 protected:
  // The fixtures are found beside this source file through __FILE__, so the source tree must be
  // present when the test runs. The folder is created before anything is copied into it. copy_file
  // throws when its target exists, so no fixture may itself be called both.svg or both.png.
  SpriteLoaderTest() : ScratchWorldTest("sprites") {
    fs::path fixtures = fs::path(__FILE__).parent_path() / "fixtures";
    fs::create_directories(assetDir / "art");
    for (auto& f : fs::directory_iterator(fixtures)) fs::copy_file(f.path(), assetDir / "art" / f.path().filename());
    fs::copy_file(fixtures / "badge.svg", assetDir / "art" / "both.svg");
    fs::copy_file(fixtures / "tiles.png", assetDir / "art" / "both.png");
  }

  engine::Resources& Res() { return world.GetResources(); }
  // RGBA of a bitmap pixel, rows from the top.
  static std::vector<int> PixelAt(const engine::Bitmap& b, int x, int y) {
    // Four bytes per pixel with no padding between rows: (2, 1) in a bitmap 3 wide starts at byte
    // (1 * 3 + 2) * 4 = 20. Nothing checks the range, so callers must stay inside the bitmap.
    const std::uint8_t* p = b.Pixels() + (static_cast<std::size_t>(y) * b.Width() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

TEST_F(SpriteLoaderTest, SvgKeepsItsDesignSizeButIsRasterisedFiner) {
  // The short side, 2160, is twice 1080, so the 200 x 100 design gets a 400 x 200 raster while
  // PixelSize stays at the design's own units.
  world.SetScreenSize({3840, 2160});
  std::shared_ptr<Sprite> badge = Res().LoadSprite("art/badge");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->PixelSize(), (Vec2{200, 100}));
  EXPECT_EQ(badge->GetBitmap()->Width(), 400);
  EXPECT_EQ(badge->GetBitmap()->Height(), 200);
  EXPECT_EQ(badge->Pivot(), (Vec2{0.5f, 0.5f}));
  // Left half opaque red; right half green at half alpha, not darkened by premultiplication.
  EXPECT_EQ(PixelAt(*badge->GetBitmap(), 100, 100), (std::vector<int>{255, 0, 0, 255}));
  std::vector<int> green = PixelAt(*badge->GetBitmap(), 300, 100);
  EXPECT_EQ(green[1], 255);
  EXPECT_NEAR(green[3], 128, 2);
  EXPECT_EQ(Res().LoadSprite("art/badge"), badge) << "decoded once, then cached";
}

// What no renderer holds and nobody asked for since the previous release is let go (a screen
// stopped showing it), and loaded afresh when asked again; what is held stays the same sprite;
// what was asked for meanwhile gets one more round; texts stay loaded.
TEST_F(SpriteLoaderTest, ReleasingUnusedSpritesLetsGoOnlyWhatNobodyHoldsOrAskedFor) {
  std::ofstream(assetDir / "note.txt") << "kept";
  auto text = Res().LoadText("note");
  // Only a weak reference is kept, so the test itself does not keep the text loaded.
  std::weak_ptr<const std::string> textSeen = text;
  text.reset();
  auto* shown = world.CreateObject("Shown")->AddComponent<engine::SpriteRenderer>();
  shown->sprite = Res().LoadSprite("art/badge");
  // The returned shared pointer dies with this statement, leaving no holder in the test; the
  // badge, in contrast, is held by the renderer.
  std::weak_ptr<Sprite> left = Res().LoadSprite("art/tiles");
  Res().ReleaseUnusedSprites();
  ASSERT_FALSE(left.expired()) << "asked for since the last release";
  Res().ReleaseUnusedSprites();
  EXPECT_TRUE(left.expired()) << "nothing shows it and nobody asked for it";
  EXPECT_EQ(Res().LoadSprite("art/badge"), shown->sprite);
  std::weak_ptr<Sprite> again = Res().LoadSprite("art/tiles");
  EXPECT_FALSE(again.expired()) << "loaded again when asked";
  Res().ReleaseUnusedSprites();
  // This load also counts as asking, so the sprite outlives the next release and goes only with
  // the second one.
  EXPECT_EQ(Res().LoadSprite("art/tiles"), again.lock()) << "in use every round: kept";
  Res().ReleaseUnusedSprites();
  Res().ReleaseUnusedSprites();
  EXPECT_TRUE(again.expired());
  EXPECT_FALSE(textSeen.expired());
}

TEST_F(SpriteLoaderTest, SvgRasterFollowsTheScreensShortSide) {
  struct Case {
    engine::Vec2Int screen;
    int rasterWidth;  // of the 200-pixel-wide design
  };
  // Width is 200 * short side / 1080, rounded: 720 gives 133 and 1440 gives 267. The result stays
  // between 50 and 400, so 4320 does not reach 800 and 200 does not drop to 37. A screen of no
  // size gives the design width.
  const Case cases[] = {
      {{1280, 720}, 133},  {{1024, 768}, 142},  {{1920, 1080}, 200}, {{1080, 1920}, 200}, {{2560, 1440}, 267},
      {{3840, 2160}, 400}, {{7680, 4320}, 400}, {{320, 200}, 50},    {{0, 0}, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
    // Without this the sprite cached for the preceding screen could come back with its old raster.
    Res().ClearCache();
    world.SetScreenSize(c.screen);
    std::shared_ptr<Sprite> badge = Res().LoadSprite("art/badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetBitmap()->Width(), c.rasterWidth);
    EXPECT_EQ(badge->PixelSize(), (Vec2{200, 100})) << "the design size never changes";
  }
}

TEST_F(SpriteLoaderTest, VeryWideSvgIsRasterisedNoWiderThanATextureCanBe) {
  world.SetScreenSize({3840, 2160});
  std::ofstream(assetDir / "art" / "banner.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="3000" height="100"><rect width="3000" height="100"/></svg>)";
  std::shared_ptr<Sprite> banner = Res().LoadSprite("art/banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->PixelSize(), (Vec2{3000, 100}));
  // Twice the design would be 6000 wide; the limit of 4096 scales the height along with it, 100 *
  // 4096 / 3000 = 136.5, hence the tolerance of one.
  EXPECT_EQ(banner->GetBitmap()->Width(), 4096);
  EXPECT_NEAR(banner->GetBitmap()->Height(), 137, 1);
}

TEST_F(SpriteLoaderTest, PngDecodesToStraightRgbaRows) {
  std::shared_ptr<Sprite> tiles = Res().LoadSprite("art/tiles");
  ASSERT_NE(tiles, nullptr);
  EXPECT_EQ(tiles->PixelSize(), (Vec2{3, 2}));
  const engine::Bitmap& b = *tiles->GetBitmap();
  EXPECT_EQ(PixelAt(b, 0, 0), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(b, 1, 0), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ(PixelAt(b, 0, 1), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ(PixelAt(b, 2, 1), (std::vector<int>{0, 255, 0, 128}));
}

TEST_F(SpriteLoaderTest, SvgIsPreferredOverPng) {
  std::shared_ptr<Sprite> both = Res().LoadSprite("art/both");
  ASSERT_NE(both, nullptr);
  // The size tells which file was read: the SVG is 200 x 100, the PNG 3 x 2.
  EXPECT_EQ(both->PixelSize(), (Vec2{200, 100}));
}

TEST_F(SpriteLoaderTest, BoundsOfALoadedSpriteFollowTheTransformWithoutAWindow) {
  engine::SceneObject* o = world.CreateObject("Badge");
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->sprite = Res().LoadSprite("art/badge");
  o->SetPosition({3, -1, 0});
  o->SetLocalScale({2, 1, 1});
  // At 100 pixels per unit the badge is 2 x 1 units, stretched to 4 x 1. Centred on (3, -1), its
  // lower-left corner is (1, -1.5).
  EXPECT_EQ(r->Bounds(), (engine::Rect{1, -1.5f, 4, 1}));
  o->SetLocalRotation(90);
  engine::Rect turned = r->Bounds();
  EXPECT_NEAR(turned.w, 1, 1e-4f);
  EXPECT_NEAR(turned.h, 4, 1e-4f);
  EXPECT_NEAR(turned.Center().x, 3, 1e-4f);
  EXPECT_NEAR(turned.Center().y, -1, 1e-4f);
}

TEST_F(SpriteLoaderTest, SizesAreKnownBeforeAnyPixelIsDecoded) {
  // A sound header over a body cut short: the size is there at once, the fault only when drawn.
  std::string png = *engine::ReadFile(assetDir / "art" / "tiles.png");
  // A PNG's signature takes 8 bytes and its IHDR chunk 25, so 33 bytes hold the size and no image
  // data.
  std::ofstream(assetDir / "art" / "cut.png", std::ios::binary) << png.substr(0, 33);
  std::shared_ptr<Sprite> cut = Res().LoadSprite("art/cut");
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->PixelSize(), (Vec2{3, 2}));
  EXPECT_EQ(cut->Bounds(), (engine::Rect{-0.015f, -0.01f, 0.03f, 0.02f}));
  // Has to come before the pixels are read, since that is what brings the error out.
  EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
  log.ExpectError("cut.png");
  const engine::Bitmap& b = *cut->GetBitmap();
  EXPECT_EQ(PixelAt(b, 2, 1), (std::vector<int>{0, 0, 0, 0})) << "drawn transparent";
  std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cut.png"), std::string::npos) << errors[0];
  PixelAt(b, 0, 0);
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u) << "reported once";
}

TEST_F(SpriteLoaderTest, MissingOrBrokenSpritesComeBackEmptyAndAreReportedOnce) {
  log.ExpectError("");  // each case checks its own single error line
  std::ofstream(assetDir / "art" / "sizeless.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)";
  // The length is given because the text holds zero bytes, at the first of which a plain C string
  // would end.
  std::ofstream(assetDir / "art" / "other.png", std::ios::binary) << std::string("gimp xcf file\0\0\4\0\0", 18);
  for (const char* path : {"art/nothing", "art/broken", "art/sizeless", "art/other", "../outside"}) {
    SCOPED_TRACE(path);
    // Drops the preceding case's error, so the count below covers this path's two loads alone.
    log.Clear();
    EXPECT_EQ(Res().LoadSprite(path), nullptr);
    EXPECT_EQ(Res().LoadSprite(path), nullptr);
    std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::string(path).substr(std::string(path).find('/') + 1)), std::string::npos)
        << errors[0];
  }
}

}  // namespace
