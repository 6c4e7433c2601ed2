// The look configuration: tints of parts and colour ranges, random looks over it, and the
// configuration asset the game ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "CharacterFixture.h"
#include "characters/KChExtensions.h"
#include "engine/Json.h"
#include "support/LogCapture.h"

namespace {

using namespace Kuv::CharacterBuilding;
using engine::Color;

// The hair has two ranges and a single variant, the head two variants and no range, so the tests
// can tell a missing range from a missing part. The ends of "red" differ in alpha too, which shows
// that the mix covers all four channels, while both ends of "gold" are equal.
KChBuilderConfig HairAndHead() {
  KChBuilderConfig config;
  config.partModels = {
      {"hair", {{"red", Color{1, 0, 0, 1}, Color{0, 0, 1, 0}}, {"gold", Color{1, 1, 0, 1}, Color{1, 1, 0, 1}}}, {"f"}},
      {"head", {}, {"a", "b"}},
  };
  return config;
}

// A tint is a linear mix between the two ends of the range. For "red" at 0.25 the red channel
// falls from 1 to 0.75, blue rises from 0 to 0.25 and alpha falls from 1 to 0.75. Every kind of
// failed lookup gives white.
TEST(LookConfig, APartIsTintedWhiteUnlessItHasTheNamedRange) {
  const KChBuilderConfig config = HairAndHead();
  struct Case {
    const char* part;
    std::optional<ColorModel> color;
    Color expected;
  } cases[] = {
      {"hair", ColorModel("red", 0.25f), {0.75f, 0, 0.25f, 0.75f}},
      {"hair", ColorModel("red", 3.0f), {0, 0, 1, 0}},  // the value is clamped to the range's end
      {"hair", ColorModel("blue", 0.5f), Color::White()},
      {"hair", std::nullopt, Color::White()},
      {"head", ColorModel("red", 0.5f), Color::White()},  // a part without ranges
      {"nose", ColorModel("red", 0.5f), Color::White()},  // no such part
  };
  for (const Case& c : cases) EXPECT_EQ(config.GetPartColor(c.part, c.color), c.expected) << c.part;
}

// A colour with an empty range id counts as no tint even though the optional is set, so callers
// should ask HasColor instead of testing the optional.
TEST(LookConfig, PartModelsNameTheirSpriteAndKnowWhetherTheyAreTinted) {
  CharacterPartModel hair{"hair", "f", ColorModel("", 0.5f)};
  EXPECT_EQ(hair.SpritePath(), "hair_f");
  EXPECT_FALSE(hair.HasColor());
  hair.color->id = "red";
  EXPECT_TRUE(hair.HasColor());
  // Searching backwards from position 0 can match at the very start alone, so a result of 0 means
  // that the id has this prefix.
  EXPECT_EQ(CharacterModel().id.rfind("Char_", 0), 0u);
  EXPECT_NE(CharacterModel().id, CharacterModel().id);
}

// A default-made model draws a fresh id, so an equal id after reading shows that it came from the
// text. The part without a colour must come back without one, not with an empty colour.
TEST(LookConfig, ACharacterModelSurvivesAJsonRoundTrip) {
  CharacterModel model;
  model.parts = {{"hair", "f", ColorModel("red", 0.3f)}, {"eyes", "a", std::nullopt}};
  auto back = engine::FromJson<CharacterModel>(engine::ToJson(model));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->id, model.id);
  ASSERT_EQ(back->parts.size(), 2u);
  // The lookup ignores case and the trailing space, so "HAIR " finds the part "hair".
  EXPECT_FLOAT_EQ(back->GetPart("HAIR ")->color->value, 0.3f);
  EXPECT_FALSE(back->GetPart("eyes")->color.has_value());
  EXPECT_EQ(back->GetPart("nose"), nullptr);
}

// Parts come out in the order of the configuration, which is why index 0 is the hair and index 1
// the head. The choice is random, so 200 models are drawn: missing one of two even choices in that
// many draws is practically impossible. The position within the range is not random but fixed at
// 0.5.
TEST(RandomLooks, EveryPartGetsAVariantOfItsListAndARangeAtHalf) {
  const KChBuilderConfig config = HairAndHead();
  std::set<std::string> ranges, heads;
  for (const CharacterModel& model : KChExtensions::GetRandomCharModels(config, 200)) {
    ASSERT_EQ(model.parts.size(), 2u);
    EXPECT_EQ(model.parts[0].spriteId, "f");  // a one-item list gives its item
    EXPECT_FLOAT_EQ(model.parts[0].color->value, 0.5f);
    EXPECT_FALSE(model.parts[1].color.has_value());
    ranges.insert(model.parts[0].color->id);
    heads.insert(model.parts[1].spriteId);
  }
  EXPECT_EQ(ranges, (std::set<std::string>{"red", "gold"}));
  EXPECT_EQ(heads, (std::set<std::string>{"a", "b"}));
  EXPECT_TRUE(KChExtensions::GetRandomCharModels(config, 0).empty());
}

// There is nothing to draw from in an empty variant list, so the part is skipped and the model has
// fewer parts than the configuration. Callers must expect GetPart to give null for it.
TEST(RandomLooks, APartWithoutVariantsIsLeftOutInsteadOfReadingPastItsList) {
  KChBuilderConfig config = HairAndHead();
  config.partModels.push_back({"hat", {}, {}});
  CharacterModel model = KChExtensions::GetRandomCharModel(config);
  EXPECT_EQ(model.GetPart("hat"), nullptr);
  EXPECT_EQ(model.parts.size(), 2u);
}

class ShopLooks : public testing_support::CharacterWorldTest {};

TEST_F(ShopLooks, EverySpriteTheLooksCanNameIsShipped) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(ICECREAM_SOURCE_ASSETS) / config.partResourcePath;
  // With an empty configuration the loop below would check nothing and pass.
  ASSERT_FALSE(config.partModels.empty());
  for (const CharPartSelectionModel& part : config.partModels)
    for (const std::string& spriteId : part.path) {
      // Hair is stored in pieces and its front is the one checked here: "hair" with "f" gives
      // hair_f_front, while a head "b" gives plain head_b.
      std::string name = part.id + "_" + spriteId + (part.id == "hair" ? "_front" : "");
      EXPECT_TRUE(fs::exists(folder / (name + ".svg"))) << name;
    }
  // A range that is missing gives white, so any other colour shows that the name exists. The value
  // 0 picks the first end of the range.
  for (const char* range : {"red", "yellow", "dark_yellow", "gold", "dark_red"})
    EXPECT_NE(config.GetPartColor("hair", ColorModel(range, 0)), Color::White()) << range;
}

// A failed load is reported through the log and the returned configuration stays usable: it has no
// parts, and each tint asked of it is white.
TEST_F(ShopLooks, AMissingConfigurationGivesAnEmptyOneAndSaysSo) {
  testing_support::LogCapture log;
  log.ExpectError("config/NoSuchLooks");
  KChBuilderConfig missing = KChBuilderConfig::Load(world, "config/NoSuchLooks");
  // Has to stop the test here, because back() on an empty list is undefined.
  ASSERT_FALSE(log.Messages(engine::LogLevel::Error).empty());
  EXPECT_NE(log.Messages(engine::LogLevel::Error).back().find("config/NoSuchLooks"), std::string::npos);
  EXPECT_TRUE(missing.partModels.empty());
  EXPECT_EQ(missing.GetPartColor("head", ColorModel("brown", 0.5f)), Color::White());
}

}  // namespace
