#include <gtest/gtest.h>

#include <functional>
#include <mutex>

#include "UiFixture.h"
#include "engine/Text.h"
#include "engine/TextLayout.h"
#include "engine/UIDraw.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::Color;
using engine::FontChain;
using engine::LayoutText;
using engine::Text;
using engine::TextAnchor;
using engine::TextLayout;
using engine::Vec2;

// Pixels of a bitmap with some coverage.
int InkedPixels(const engine::Bitmap& b) {
  int n = 0;
  for (int i = 0; i < b.Width() * b.Height(); ++i) n += b.Pixels()[i * 4 + 3] > 0;
  return n;
}

class TextTest : public ui_test::UiTest {
 protected:
  TextTest() { canvas = MakeCanvas("Canvas"); }
  Text* MakeText(const std::string& content, Vec2 size = {600, 200}) {
    auto* t = MakeRect(&canvas->Object(), "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {}})
                  ->Object()
                  .AddComponent<Text>();
    t->text = content;
    t->fontSize = 40;
    return t;
  }
  TextLayout Lay(const std::string& content, float wrapWidth = 0) {
    return LayoutText({{content, Color::White()}}, *fonts, {40, 1, wrapWidth});
  }
  std::shared_ptr<FontChain> fonts = FontChain::Default(ICECREAM_DEFAULT_ASSET_DIR);
  engine::Canvas* canvas = nullptr;
};

TEST_F(TextTest, MixedScriptsTakeGlyphsFromBothFonts) {
  ASSERT_TRUE(fonts->At(0).IsValid()) << "the build's asset folder lacks the Latin font";
  ASSERT_TRUE(fonts->At(1).IsValid()) << "the build's asset folder lacks the CJK font";
  TextLayout mixed = Lay("限制时间 1m 30s");
  ASSERT_EQ(mixed.lines.size(), 1u);
  std::vector<int> runFonts;
  for (auto& run : mixed.lines[0].runs) runFonts.push_back(run.font);
  EXPECT_EQ(runFonts, (std::vector<int>{1, 0}));  // the space after the CJK goes to the Latin face
  EXPECT_EQ(mixed.lines[0].runs[1].text, " 1m 30s");
  EXPECT_GT(mixed.Width(), Lay("1m 30s").Width() + 4 * 30);  // four CJK glyphs of about an em each

  Text* label = MakeText("限制时间 1m 30s");
  const engine::Bitmap* bitmap = label->RenderedBitmap();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_GT(InkedPixels(*bitmap), 200);
  EXPECT_GT(bitmap->Width(), Lay("1m 30s").Width());
  // The CJK half has ink (left of the Latin run) as well as the Latin half.
  int cjkEnd = static_cast<int>(mixed.lines[0].runs[1].x);
  int inkLeft = 0;
  for (int y = 0; y < bitmap->Height(); ++y)
    for (int x = 0; x < cjkEnd; ++x) inkLeft += bitmap->Pixels()[(y * bitmap->Width() + x) * 4 + 3] > 0;
  EXPECT_GT(inkLeft, 100);
}

TEST_F(TextTest, WrapsBetweenWordsAndBetweenCjkCharacters) {
  float word = Lay("Serve").Width();
  TextLayout latin = Lay("Serve three happy customers", word * 2.2f);
  ASSERT_GE(latin.lines.size(), 2u);
  for (auto& line : latin.lines) {
    EXPECT_LE(line.width, word * 2.2f);
    ASSERT_FALSE(line.runs.empty());
    EXPECT_NE(line.runs.front().text.front(), ' ');  // spaces stay at the end of the previous line
    EXPECT_NE(line.runs.back().text.back(), ' ');
  }
  EXPECT_EQ(latin.lines[0].runs[0].text, "Serve three");

  float glyph = Lay("限").Width();
  TextLayout cjk = Lay("限制时间限制时间", glyph * 3.5f);
  ASSERT_EQ(cjk.lines.size(), 3u);  // 3 + 3 + 2 characters
  EXPECT_EQ(cjk.lines[2].runs[0].text, "时间");

  // A word longer than the line breaks between its letters; '\n' always breaks.
  TextLayout longWord = Lay("Supercalifragilistic", word);
  EXPECT_GE(longWord.lines.size(), 3u);
  for (auto& line : longWord.lines) EXPECT_LE(line.width, word);
  EXPECT_EQ(Lay("a\n\nb").lines.size(), 3u);
  EXPECT_GT(Lay("a\nb").Height(), Lay("a").Height());
}

TEST_F(TextTest, AlignsInItsRectangleAndRastersAtTheCanvasScale) {
  Text* label = MakeText("OK", {400, 200});
  struct Case {
    TextAnchor anchor;
    Vec2 where;  // expected placement of the picture in the rectangle: 0 start, 0.5 middle, 1 end
  } cases[] = {
      {TextAnchor::UpperLeft, {0, 1}}, {TextAnchor::MiddleCenter, {0.5f, 0.5f}}, {TextAnchor::LowerRight, {1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    label->alignment = c.anchor;
    backend.BeginFrame(Color::Clear());
    engine::DrawCanvases(world, backend);
    ASSERT_EQ(backend.draws.size(), 1u);
    const auto& quad = backend.draws[0].vertices;  // bottom-left, bottom-right, top-right, top-left
    Vec2 size = quad[2].position - quad[0].position;
    Vec2 free = Vec2{400, 200} - size;
    ui_test::ExpectNear(quad[0].position, Vec2{760, 440} + Vec2::Scale(free, c.where), 1.0f);
  }

  int heightAt1080 = label->RenderedBitmap()->Height();
  world.SetScreenSize({3840, 2160});
  EXPECT_EQ(label->CurrentLayout().pixelSize, 80);
  EXPECT_NEAR(label->RenderedBitmap()->Height(), 2 * heightAt1080, 2);
  // Measured in reference pixels, the preferred size does not depend on the screen.
  float wide = label->PreferredWidth();
  world.SetScreenSize({1920, 1080});
  EXPECT_NEAR(label->PreferredWidth(), wide, 2);
}

// The picture is drawn again only when something it shows changes, and then into the bitmap it had
// while it fits there: same id, a new revision, and a buffer only as wide as the text needs.
TEST_F(TextTest, ThePictureIsRedrawnOnlyWhenItChangesIntoTheBitmapItHad) {
  Text* label = MakeText("Level 1");
  const engine::Bitmap* bitmap = label->RenderedBitmap();
  ASSERT_NE(bitmap, nullptr);
  const std::uint64_t id = bitmap->Id(), first = bitmap->Revision();
  label->color.a = 0.5f;  // alpha is applied when drawing
  EXPECT_EQ(label->RenderedBitmap()->Revision(), first);
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool sameBuffer;  // the bitmap's size is kept
  };
  const Case cases[] = {
      {"a digit", [&] { label->text = "Level 2"; }, true},
      {"the colour",
       [&] {
         label->color = Color{1, 0, 0, 1};
       },
       true},
      {"far longer", [&] { label->text = "Level 2 of the ice-cream stand, with sprinkles"; }, false},
      {"a second line", [&] { label->text = "Level<br>2"; }, false},
  };
  std::uint64_t revision = first;
  engine::Vec2Int buffer{bitmap->Width(), bitmap->Height()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    const engine::Bitmap* now = label->RenderedBitmap();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->Id(), id) << "one bitmap for the label's life";
    EXPECT_NE(now->Revision(), revision);
    revision = now->Revision();
    engine::Vec2Int picture = label->PictureSize();
    EXPECT_EQ(now->Height(), picture.y);
    EXPECT_GE(now->Width(), picture.x);
    EXPECT_LT(now->Width(), 2 * picture.x + 32) << "no buffer far wider than its text";
    EXPECT_NEAR(picture.x, label->CurrentLayout().Width(), 1);
    EXPECT_EQ((engine::Vec2Int{now->Width(), now->Height()} == buffer), c.sameBuffer);
    buffer = {now->Width(), now->Height()};
  }

  // The quad shows the picture only, not the rest of a wider buffer.
  backend.BeginFrame(Color::Clear());
  engine::DrawCanvases(world, backend);
  ASSERT_EQ(backend.draws.size(), 1u);
  const auto& quad = backend.draws[0].vertices;  // bottom-left, bottom-right, top-right, top-left
  const engine::Bitmap& drawn = *label->RenderedBitmap();
  EXPECT_NEAR(quad[1].uv.x, static_cast<float>(label->PictureSize().x) / static_cast<float>(drawn.Width()), 1e-4f);
  EXPECT_TRUE(backend.released.empty()) << "the backend updates the texture it has";
}

TEST_F(TextTest, PreferredSizeAndBestFit) {
  Text* label = MakeText("Three happy customers", {300, 80});
  float oneLine = label->PreferredWidth();
  EXPECT_GT(oneLine, 300);
  EXPECT_GT(label->PreferredHeight(), 80);  // wrapped in 300 it needs two lines
  label->fontSize = 80;
  EXPECT_NEAR(label->PreferredWidth(), 2 * oneLine, oneLine * 0.03f);  // hinting rounds each glyph

  label->bestFit = true;
  label->minSize = 10;
  label->maxSize = 80;
  float fitted = label->FontSizeUsed();
  EXPECT_LT(fitted, 40);
  EXPECT_GE(fitted, 10);
  EXPECT_LE(label->CurrentLayout().Height(), 80.5f);
}

TEST(TextWithoutFonts, DrawsNothingAndSaysSoOnce) {
  testing_support::TempDir assets{"nofonts"};
  testing_support::LogCapture log;
  log.ExpectError("could not be opened");
  {
    engine::World world{engine::WorldOptions{assets, assets / "data", {1280, 720}}};
    auto* canvas = world.CreateObject("Canvas")->AddComponent<engine::Canvas>();
    auto* rect = world.CreateObject("Label", &canvas->Object())->AddComponent<engine::RectTransform>();
    auto* label = rect->Object().AddComponent<Text>();
    label->text = "限制时间 1m 30s";
    engine::RecordingBackend backend;
    for (int frame = 0; frame < 3; ++frame) {
      label->text += "!";
      backend.BeginFrame(Color::Clear());
      engine::DrawCanvases(world, backend);
      EXPECT_TRUE(backend.draws.empty());
    }
    EXPECT_EQ(label->RenderedBitmap(), nullptr);
    EXPECT_EQ(label->PreferredWidth(), 0);
  }
  EXPECT_EQ(log.Count("font"), 2);  // one for each file of the chain
}

}  // namespace
