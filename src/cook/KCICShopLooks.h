#pragma once
// The looks of the shop's customers: seven parts (head, mouth, eyes, eyebrows, nose, hair, cloth),
// each variant drawn uniformly from the girl's or the boy's list; the head takes the "brown" range,
// the nose "black" and the hair one of RandomHairColors, each at a random value.
#include <string>
#include <vector>

#include "characters/CharacterModel.h"

namespace Kuv::Cook::IceCream {

struct KCICShopLooks {
  static std::vector<std::string> RandomHairColors();
  // A boy or a girl with chance one half each.
  static CharacterBuilding::CharacterModel RandomCharModel();
  static CharacterBuilding::CharacterModel RandomGirlCharModel();
  static CharacterBuilding::CharacterModel RandomBoyCharModel();
};

}  // namespace Kuv::Cook::IceCream
