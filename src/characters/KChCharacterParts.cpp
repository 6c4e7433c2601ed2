/*
 * Adapts the base part to pieces that need more than one renderer or a different sprite name. The
 * sprite overrides replace the base version, so each must store the new sprite id itself before
 * building a name from the model. The colour overrides run the base tint first and then copy its
 * result.
 */
#include "characters/KChCharacterParts.h"

#include <algorithm>

#include "engine/SpriteRenderer.h"

namespace Kuv::Cook::IceCream {

void KMPCharacterHair::UpdateSprite(const std::string& spriteId) {
  MutableModel().spriteId = spriteId;
  const std::string name = Model().SpritePath();
  bool hasBack = std::find(hasBackHairs.begin(), hasBackHairs.end(), spriteId) != hasBackHairs.end();
  // Assigning null clears the back piece left by an earlier hair style.
  if (srBack) srBack->sprite = hasBack ? LoadPartSprite(name + "_back") : nullptr;
  if (srTarget) srTarget->sprite = LoadPartSprite(name + "_front");
}

void KMPCharacterHair::UpdateColor() {
  KChCharacterPartBase::UpdateColor();
  if (srBack && srTarget) srBack->color = srTarget->color;
}

void KPHCharacterHead::UpdateColor() {
  KChCharacterPartBase::UpdateColor();
  if (!srTarget) return;
  for (engine::SpriteRenderer* part : srParts)
    if (part) part->color = srTarget->color;
}

}  // namespace Kuv::Cook::IceCream

namespace Kuv::CharacterBuilding {
namespace {

// Sprite path "foot_3" with side "L" and suffix "_b" gives "foot_3_L_b"; with an empty side it
// gives "foot_3_b".
std::string SidedName(const CharacterPartModel& model, const std::string& side, const std::string& suffix) {
  std::string name = model.SpritePath();
  if (!side.empty()) name += "_" + side;
  return name + suffix;
}

}  // namespace

void KMPCharacterFoot::UpdateSprite(const std::string& spriteId) {
  MutableModel().spriteId = spriteId;
  if (srTarget) srTarget->sprite = LoadPartSprite(SidedName(Model(), footId, Suffix()));
}

void KMPCharacterHand::UpdateSprite(const std::string& spriteId) {
  MutableModel().spriteId = spriteId;
  if (srTarget) srTarget->sprite = LoadPartSprite(SidedName(Model(), handId, Suffix()));
}

}  // namespace Kuv::CharacterBuilding
