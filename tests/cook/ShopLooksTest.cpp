// The shop's girl and boy builders over the look configuration the game ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "characters/CharacterFixture.h"
#include "cook/KCICShopLooks.h"

namespace {

using namespace Kuv::CharacterBuilding;
using engine::Color;
using Kuv::Cook::IceCream::KCICShopLooks;

// The fixture supplies `config`, against which the second test checks the parts that the builders
// return.
class ShopLooks : public testing_support::CharacterWorldTest {};

TEST_F(ShopLooks, GirlsAndBoysComeInRoughlyEqualNumbersWithTheirOwnHair) {
  const std::set<std::string> girlHair{"f", "g", "h", "i", "j", "k", "l", "m", "n"};
  const std::set<std::string> boyHair{"a", "b", "c", "d", "e", "o", "p"};
  int girls = 0;
  // The two hair sets share no id, so a sprite id tells girl from boy. An even split of 2000 draws
  // has a standard deviation of about 22, so bounds 150 away from 1000 leave chance failures very
  // unlikely.
  for (int i = 0; i < 2000; ++i) {
    const std::string hair = KCICShopLooks::RandomCharModel().GetPart("hair")->spriteId;
    ASSERT_TRUE(girlHair.count(hair) || boyHair.count(hair)) << hair;
    girls += girlHair.count(hair) ? 1 : 0;
  }
  EXPECT_GT(girls, 850);
  EXPECT_LT(girls, 1150);
}

TEST_F(ShopLooks, TheBuildersGiveSevenPartsWithRangesTheConfigurationHas) {
  const std::vector<std::string> hairColors = KCICShopLooks::RandomHairColors();
  for (int i = 0; i < 200; ++i) {
    CharacterModel child = KCICShopLooks::RandomCharModel();
    std::vector<std::string> ids;
    for (const CharacterPartModel& part : child.parts) ids.push_back(part.id);
    // The checks below reach parts by position, such as 0 for the head and 5 for the hair.
    // Asserting the ids first stops the test before a missing or reordered part is indexed.
    ASSERT_EQ(ids, (std::vector<std::string>{"head", "mouth", "eyes", "eyebrows", "nose", "hair", "cloth"}));
    EXPECT_EQ(child.parts[0].color->id, "brown");
    EXPECT_EQ(child.parts[4].color->id, "black");
    EXPECT_NE(std::find(hairColors.begin(), hairColors.end(), child.parts[5].color->id), hairColors.end());
    // Mouth, eyes, eyebrows and cloth carry no colour, so the colour lookup further down skips
    // them.
    for (int part : {1, 2, 3, 6}) EXPECT_FALSE(child.parts[static_cast<std::size_t>(part)].HasColor());
    for (const CharacterPartModel& part : child.parts) {
      const std::vector<std::string>& shipped = config.GetPartModel(part)->path;
      EXPECT_NE(std::find(shipped.begin(), shipped.end(), part.spriteId), shipped.end()) << part.SpritePath();
      if (part.HasColor()) {
        EXPECT_NE(config.GetPartColor(part.id, part.color), Color::White()) << part.id;
      }
    }
  }
}

}  // namespace
