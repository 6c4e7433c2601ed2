// The image reader: sizes from headers, the raster cap, and bytes that must not reach a decoder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/FileIO.h"
#include "engine/ImageDecoder.h"

namespace {

using engine::DecodeImage;
using engine::ImageFormat;
using engine::ReadImageHeader;
using engine::Vec2;
using engine::Vec2Int;

// The path is built from this source file's location, so the working directory does not matter.
// The named file has to be there, as its contents are used straight away.
std::string Fixture(const char* name) {
  return *engine::ReadFile(std::filesystem::path(__FILE__).parent_path() / "fixtures" / name);
}

// An SVG whose root element opens with `root` (a prolog may come first), painted red all over.
std::string PaintedSvg(const std::string& root) {
  // The rectangle reaches from -1000 to 99000 both ways, beyond every size and viewBox used here,
  // so any pixel left unpainted means the picture does not fill its raster.
  return root + R"(<rect x="-1000" y="-1000" width="100000" height="100000" fill="#ff0000"/></svg>)";
}

// The size the rasteriser itself gives the picture when asked for no particular size.
Vec2Int RasteriserSize(const std::string& svg) {
  // SDL reads from the string's own memory without copying it, so `svg` must stay alive until the
  // stream is closed.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, 0, 0);
  // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
  SDL_RWclose(rw);
  Vec2Int size = surface ? Vec2Int{surface->w, surface->h} : Vec2Int{};
  // SDL accepts a null surface here, so a failed load needs no branch and simply reports size 0 x
  // 0.
  SDL_FreeSurface(surface);
  return size;
}

TEST(ImageDecoderTest, SvgSizeIsReadFromTheRootAsTheRasteriserReadsIt) {
  struct Case {
    const char* root;
    Vec2 design;
  };
  // Units convert at 96 px to the inch: 72pt and 2.54cm are both 96, and 1.5pc is 24. Fractions
  // round up, 10.2 to 11. A missing or percentage side comes from the viewBox, so width 400 with a
  // 200 x 100 box gives 400 x 100. In the last case the svg tags inside the comment and the entity
  // must be skipped.
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)", {200, 100}},
      {R"(<svg viewBox="0 0 64 32">)", {64, 32}},
      {R"(<svg viewBox="-5,-5,30,20" width="100%" height="100%">)", {30, 20}},
      {R"(<svg width="400" viewBox="0 0 200 100">)", {400, 100}},
      {R"(<svg width="1in" height="72pt">)", {96, 96}},
      {R"(<svg width="2.54cm" height="1.5pc">)", {96, 24}},
      {R"(<svg width="10.2" height="+5.5px">)", {11, 6}},
      {R"(<svg width = '20' height='1e1' >)", {20, 10}},
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n"
       "<!DOCTYPE svg [ <!ENTITY e \"<svg>\"> ]>\n<svg height=\"30\" width=\"40\">",
       {40, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    std::string svg = PaintedSvg(c.root);
    engine::ImageHeader header = ReadImageHeader(svg, ImageFormat::Svg, 1.0f);
    ASSERT_EQ(header.error, "");
    EXPECT_EQ(header.designSize, c.design);
    Vec2Int rasterised = RasteriserSize(svg);
    EXPECT_EQ((Vec2{static_cast<float>(rasterised.x), static_cast<float>(rasterised.y)}), c.design)
        << "the rasteriser agrees";
    engine::DecodedImage image = DecodeImage(svg, ImageFormat::Svg, 1.0f);
    ASSERT_NE(image.bitmap, nullptr) << image.error;
    const engine::Bitmap& b = *image.bitmap;
    // Byte offset of the last pixel, at four bytes each. For 11 x 6 that is 65 * 4 = 260, with its
    // alpha at 263.
    std::size_t last = (static_cast<std::size_t>(b.Width()) * b.Height() - 1) * 4;
    EXPECT_EQ(b.Pixels()[3], 255) << "painted to the first pixel";
    EXPECT_EQ(b.Pixels()[last + 3], 255) << "and to the last: the picture fills its raster";
  }
}

TEST(ImageDecoderTest, HeadersThatDeclareNoUsableImageAreRefusedBeforeDecoding) {
  struct Case {
    std::string bytes;
    ImageFormat format;
  };
  std::string png = Fixture("tiles.png");
  // The cases cover missing, zero, negative, infinite and incomplete sizes, a root tag that never
  // closes, a wrong root element, empty input, and bytes paired with the other format. A PNG's
  // height ends at byte 24, so cutting at 23 loses its last byte.
  const Case cases[] = {
      {PaintedSvg(R"(<svg xmlns="http://www.w3.org/2000/svg">)"), ImageFormat::Svg},
      {PaintedSvg(R"(<svg width="0" height="0">)"), ImageFormat::Svg},
      {PaintedSvg(R"(<svg width="-5" height="5">)"), ImageFormat::Svg},
      {PaintedSvg(R"(<svg width="inf" height="5">)"), ImageFormat::Svg},
      {PaintedSvg(R"(<svg viewBox="0 0 10">)"), ImageFormat::Svg},
      {R"(<svg width="200" height="100)", ImageFormat::Svg},
      {R"(<html><svg width="200" height="100"></svg></html>)", ImageFormat::Svg},
      {"", ImageFormat::Svg},
      {"", ImageFormat::Png},
      {png.substr(0, 23), ImageFormat::Png},
      {png, ImageFormat::Svg},
      {PaintedSvg(R"(<svg width="2" height="2">)"), ImageFormat::Png},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, 60));
    // Both entry points must refuse the input. A caller may decode without reading the header
    // first, and still has to get an error text with the null bitmap.
    EXPECT_NE(ReadImageHeader(c.bytes, c.format, 1.0f).error, "");
    engine::DecodedImage image = DecodeImage(c.bytes, c.format);
    EXPECT_EQ(image.bitmap, nullptr);
    EXPECT_NE(image.error, "");
  }
}

// A PNG's signature and IHDR chunk claiming the given size, and nothing after it.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
  // 33 bytes are the 8-byte signature plus the 25-byte IHDR chunk: length, type, 13 bytes of data
  // and checksum.
  std::string bytes = Fixture("tiles.png").substr(0, 33);
  for (int i = 0; i < 4; ++i) {
    // PNG stores sizes with the highest byte first, width at byte 16 and height at byte 20. 4097
    // is written as 0, 0, 16, 1.
    bytes[16 + i] = static_cast<char>(w >> (24 - 8 * i));
    bytes[20 + i] = static_cast<char>(h >> (24 - 8 * i));
  }
  return bytes;
}

TEST(ImageDecoderTest, PngIsDecodedAsPngOnlyAndWithinTheSizeCap) {
  // Another format's header named .png once reached a decoder that sniffed it and asked for
  // about 460 GB.
  std::string xcf("gimp xcf file\0\x00\x04\x00\x00\x00\x04\x00\x00\x00\x00\x00\x00", 26);
  // Padding makes the input longer than a PNG's signature and IHDR chunk, so it is turned away for
  // what it contains and not for being too short.
  xcf.resize(35, '\0');
  EXPECT_EQ(DecodeImage(xcf, ImageFormat::Png).error, "not a PNG file");

  EXPECT_EQ(ReadImageHeader(PngHeader(4096, 4096), ImageFormat::Png, 1.0f).rasterSize, (Vec2Int{4096, 4096}));
  // 4096 is still allowed, so 4097 on either side is the first size refused. The largest 32-bit
  // value would wrap if it were handled as signed, and the message must show it as 4294967295.
  for (auto [w, h] : {std::pair{4097u, 1u}, {1u, 4097u}, {0xFFFFFFFFu, 0xFFFFFFFFu}, {0u, 5u}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine::DecodedImage image = DecodeImage(PngHeader(w, h), ImageFormat::Png);
    EXPECT_EQ(image.bitmap, nullptr);
    EXPECT_NE(image.error.find(std::to_string(w) + " x " + std::to_string(h)), std::string::npos) << image.error;
  }
  // A size of 3 x 2 passes the cap, so this failure has to come from the decoder itself.
  engine::DecodedImage cut = DecodeImage(PngHeader(3, 2), ImageFormat::Png);
  EXPECT_EQ(cut.bitmap, nullptr) << "a sound header over a missing body still fails cleanly";
  EXPECT_NE(cut.error, "");
}

TEST(ImageDecoderTest, EverySideOfAnSvgRasterStaysWithinTheCap) {
  struct Case {
    int w, h;
    float scale;
    // The longer side is capped and the other follows in proportion. 3000 x 100 at scale 2 would
    // be 6000 x 200; held to 4096 wide, the height is 100 * 4096 / 3000 = 136.5, giving 137. A
    // side never falls below 1, as 20000 x 1 shows.
    Vec2Int raster;
  };
  const Case cases[] = {
      {3000, 100, 2, {4096, 137}},     {4100, 10, 1, {4096, 10}},   {10, 4100, 2, {10, 4096}},
      {20000, 20000, 2, {4096, 4096}}, {20000, 1, 1, {4096, 1}},    {4096, 4096, 1, {4096, 4096}},
      {200, 100, 0.5f, {100, 50}},     {200, 100, 0.25f, {50, 25}}, {3, 1, 0.25f, {1, 1}},
  };
  for (const Case& c : cases) {
    std::string svg = PaintedSvg("<svg width=\"" + std::to_string(c.w) + "\" height=\"" + std::to_string(c.h) + "\">");
    SCOPED_TRACE(svg.substr(0, 40));
    engine::ImageHeader header = ReadImageHeader(svg, ImageFormat::Svg, c.scale);
    EXPECT_EQ(header.rasterSize, c.raster);
    // The design size keeps the declared numbers whatever the cap or scale did to the raster, so
    // layout does not depend on the resolution.
    EXPECT_EQ(header.designSize, (Vec2{static_cast<float>(c.w), static_cast<float>(c.h)}));
  }
}

TEST(ImageDecoderTest, AHugeSvgIsRasterisedOnceAtTheCappedSize) {
  // Rasterised at full size first, this one took 1.87 GB.
  for (const char* root : {R"(<svg width="20000" height="20000">)", R"(<svg width="4100" height="10">)"}) {
    SCOPED_TRACE(root);
    engine::ImageHeader header = ReadImageHeader(PaintedSvg(root), ImageFormat::Svg, 1.0f);
    engine::DecodedImage image = DecodeImage(PaintedSvg(root), ImageFormat::Svg, 1.0f);
    ASSERT_NE(image.bitmap, nullptr) << image.error;
    // The decoded bitmap must have exactly the size the header reading promised, so a caller can
    // plan for it before decoding.
    EXPECT_EQ((Vec2Int{image.bitmap->Width(), image.bitmap->Height()}), header.rasterSize);
    EXPECT_EQ(image.designSize, header.designSize);
  }
}

}  // namespace
