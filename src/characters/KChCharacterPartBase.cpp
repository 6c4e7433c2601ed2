/*
 * Stores the part model and turns it into a sprite and a tint on the target renderer. The
 * configuration is reached through the character given to InitPart; until then Config() is null
 * and the updates change only the stored model.
 */
#include "characters/KChCharacterPartBase.h"

#include "characters/KChCharacter.h"
#include "core/ResourcesExt.h"
#include "engine/SpriteRenderer.h"

namespace Kuv::CharacterBuilding {

void KChCharacterPartBase::InitPart(KChCharacter& ch, const std::string& suffix) {
  _character = &ch;
  _suffix = suffix;
}

void KChCharacterPartBase::SetModel(const CharacterPartModel& model) {
  _model = model;
  UpdateColor();
  // The argument is the stored field itself, so the assignment inside UpdateSprite leaves the text
  // as it is.
  UpdateSprite(_model.spriteId);
}

void KChCharacterPartBase::UpdateSprite(const std::string& spriteId) {
  _model.spriteId = spriteId;
  // With folder "parts", sprite path "hat_2" and suffix "_b" the sprite is loaded from
  // "parts/hat_2_b".
  if (const KChBuilderConfig* config = Config())
    SetSprite(JoinResourcePath(config->partResourcePath, _model.SpritePath() + _suffix));
}

void KChCharacterPartBase::UpdateColor() {
  const KChBuilderConfig* config = Config();
  if (srTarget && config) srTarget->color = config->GetPartColor(id, _model.color);
}

void KChCharacterPartBase::SetSprite(const std::string& path) {
  if (srTarget) srTarget->sprite = Zelmo::ResourcesExt::LoadResource<engine::Sprite>(GetWorld(), path);
}

std::shared_ptr<engine::Sprite> KChCharacterPartBase::LoadPartSprite(const std::string& name) const {
  const KChBuilderConfig* config = Config();
  if (!config) return nullptr;
  return Zelmo::ResourcesExt::LoadResource<engine::Sprite>(GetWorld(),
                                                           JoinResourcePath(config->partResourcePath, name));
}

const KChBuilderConfig* KChCharacterPartBase::Config() const { return _character ? _character->Config() : nullptr; }

}  // namespace Kuv::CharacterBuilding
