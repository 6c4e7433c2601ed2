#pragma once
// The part components of a character's body: body, hair (with the piece behind the head), head
// (tinting its ears and hands along), feet and hands (named by their side).
#include <string>
#include <vector>

#include "characters/KChCharacterPartBase.h"

namespace Kuv::Cook::IceCream {

class KMPCharacterBody : public CharacterBuilding::KChCharacterPartBase {};

class KMPCharacterHair : public CharacterBuilding::KChCharacterPartBase {
 public:
  engine::SpriteRenderer* srBack = nullptr;  // designer-set: the hair behind the head
  std::vector<std::string> hasBackHairs;     // designer-set: the sprite ids with a back piece

  // <id>_<spriteId>_front on srTarget; <id>_<spriteId>_back on srBack for the ids with a back
  // piece, else nothing there. Hair takes no look suffix.
  void UpdateSprite(const std::string& spriteId) override;
  // The base tint, copied to srBack.
  void UpdateColor() override;
};

class KPHCharacterHead : public CharacterBuilding::KChCharacterPartBase {
 public:
  std::vector<engine::SpriteRenderer*> srParts;  // designer-set: tinted like the head (ears, hands)

  void UpdateColor() override;
};

}  // namespace Kuv::Cook::IceCream

namespace Kuv::CharacterBuilding {

// Feet and hands: <id>_<spriteId>_<side><suffix>, the side left out when empty.
class KMPCharacterFoot : public KChCharacterPartBase {
 public:
  std::string footId;  // designer-set
  void UpdateSprite(const std::string& spriteId) override;
};

class KMPCharacterHand : public KChCharacterPartBase {
 public:
  std::string handId;  // designer-set
  void UpdateSprite(const std::string& spriteId) override;
};

}  // namespace Kuv::CharacterBuilding
