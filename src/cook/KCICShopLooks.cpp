/*
 * Composes random customer looks: a coin toss chooses boy or girl, then Build draws one sprite id
 * per part from that side's table and adds colours for head, nose and hair. Both sides share
 * Build, so they differ only in their tables. Nothing is kept between calls; each call returns a
 * fresh model.
 */
#include "cook/KCICShopLooks.h"

#include "core/ListExt.h"
#include "core/MathExtensions.h"

namespace Kuv::Cook::IceCream {
namespace {

using CharacterBuilding::CharacterModel;
using CharacterBuilding::CharacterPartModel;
using CharacterBuilding::ColorModel;
using Ids = std::vector<std::string>;

// The sprite ids of each part, in the builders' part order.
struct LookLists {
  Ids head, mouth, eyes, eyebrows, nose, hair, cloth;
};

// Every girl's hair id except h and l also appears in KuvCookCustomerBuilder::BackHairIds, which
// decides whether a piece behind the head is loaded. None of the boy's ids do. A new hair with a
// back piece has to be added in both places.
const LookLists kGirl{{"a", "b", "c"}, {"e", "f", "h"}, {"a", "g", "i"},
                      {"a", "h", "i"}, {"a", "d", "e"}, {"f", "g", "h", "i", "j", "k", "l", "m", "n"},
                      {"b", "g"}};
const LookLists kBoy{{"a", "b", "c"},
                     {"e", "f", "h"},
                     {"a", "b", "f", "i"},
                     {"a", "b", "c", "d", "e", "g", "h", "i"},
                     {"a", "b", "c", "d", "e", "f"},
                     {"a", "b", "c", "d", "e", "o", "p"},
                     {"a", "c", "d", "e"}};

ColorModel RandomValueOf(std::string rangeId) {
  return {std::move(rangeId), static_cast<float>(Zelmo::MathExtensions::GetRandom().NextDouble())};
}

// A part given no colour carries an empty optional, as mouth, eyes, eyebrows and cloth do below.
CharacterPartModel Part(std::string id, const Ids& spriteIds, std::optional<ColorModel> color = std::nullopt) {
  return {std::move(id), Zelmo::ListExt::PickRandom(spriteIds), std::move(color)};
}

CharacterModel Build(const LookLists& looks) {
  CharacterModel model;
  // The list is evaluated from top to bottom, so reordering it also changes which random draw goes
  // to which part.
  model.parts = {
      Part("head", looks.head, RandomValueOf("brown")),
      Part("mouth", looks.mouth),
      Part("eyes", looks.eyes),
      Part("eyebrows", looks.eyebrows),
      Part("nose", looks.nose, RandomValueOf("black")),
      Part("hair", looks.hair, RandomValueOf(Zelmo::ListExt::PickRandom(KCICShopLooks::RandomHairColors()))),
      Part("cloth", looks.cloth),
  };
  return model;
}

}  // namespace

std::vector<std::string> KCICShopLooks::RandomHairColors() {
  return {"red", "yellow", "dark_yellow", "gold", "dark_red"};
}

CharacterModel KCICShopLooks::RandomCharModel() {
  return Zelmo::MathExtensions::GetRandom().Next(0, 2) == 1 ? RandomBoyCharModel() : RandomGirlCharModel();
}

CharacterModel KCICShopLooks::RandomGirlCharModel() { return Build(kGirl); }

CharacterModel KCICShopLooks::RandomBoyCharModel() { return Build(kBoy); }

}  // namespace Kuv::Cook::IceCream
