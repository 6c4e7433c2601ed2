/*
 * Keeps a character's look in step with its model by passing each change to the part components
 * below its object. InitCharacter must run first, because it collects the parts that the other
 * methods search by id.
 */
#include "characters/KChCharacter.h"

#include "core/ResourcesExt.h"
#include "core/StringExt.h"
#include "engine/SceneObject.h"

namespace Kuv::CharacterBuilding {

void KChCharacter::InitCharacter(Zelmo::Core::ISceneStarter* sceneStarter, const KChBuilderConfig* config,
                                 const CharacterModel& model, const std::string& suffix) {
  _sceneStarter = sceneStarter;
  _config = config;
  _parts = Object().GetComponentsInChildren<IChCharacterPart>(true);
  // Parts are initialised before SetModel hands them their models, and after the config is stored,
  // so they can already reach it through the character.
  for (IChCharacterPart* part : _parts) part->InitPart(*this, suffix);
  SetModel(model);
  Object().SetActive(true);
}

void KChCharacter::SetModel(const CharacterModel& model) {
  _model = model;
  for (const CharacterPartModel& partModel : _model.parts)
    for (IChCharacterPart* part : GetParts(partModel.id)) part->SetModel(partModel);
  // Runs after the parts have taken their new models, so sprites they no longer use can be
  // released.
  Zelmo::ResourcesExt::UnloadUnusedAssets(GetWorld());
}

// Several parts may share an id, and all of them are returned; an unknown id gives an empty list,
// making updates do nothing.
std::vector<IChCharacterPart*> KChCharacter::GetParts(const std::string& partId) const {
  std::vector<IChCharacterPart*> found;
  for (IChCharacterPart* part : _parts)
    if (Zelmo::StringExt::CompareStandard(part->Id(), partId)) found.push_back(part);
  return found;
}

void KChCharacter::UpdatePartSprite(const std::string& partId, const std::string& spriteId) {
  for (IChCharacterPart* part : GetParts(partId)) part->UpdateSprite(spriteId);
  Zelmo::ResourcesExt::UnloadUnusedAssets(GetWorld());
}

void KChCharacter::UpdatePartColor(const CharacterPartModel& partModel) {
  // Only the id of partModel is used here.
  for (IChCharacterPart* part : GetParts(partModel.id)) part->UpdateColor();
}

std::vector<engine::SpriteRenderer*> KChCharacter::PartRenderers() const {
  std::vector<engine::SpriteRenderer*> renderers;
  for (IChCharacterPart* part : _parts) renderers.push_back(part->Renderer());
  return renderers;
}

}  // namespace Kuv::CharacterBuilding
