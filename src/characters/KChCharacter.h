#pragma once
// A character built from part components: applies a CharacterModel to the parts found in its
// object and children. The configuration is not owned; it outlives the character.
#include <string>
#include <vector>

#include "characters/CharacterModel.h"
#include "characters/IChCharacterPart.h"
#include "characters/KChBuilderConfig.h"
#include "engine/Component.h"

namespace Zelmo::Core {
class ISceneStarter;
}

namespace Kuv::CharacterBuilding {

class KChCharacter : public engine::Component {
 public:
  Zelmo::Core::ISceneStarter* SceneStarter() const { return _sceneStarter; }
  const KChBuilderConfig* Config() const { return _config; }

  // Keeps the starter and configuration; collects every part below (inactive ones included) and
  // initialises each with the suffix; applies the model; then activates the object.
  virtual void InitCharacter(Zelmo::Core::ISceneStarter* sceneStarter, const KChBuilderConfig* config,
                             const CharacterModel& model, const std::string& suffix);

  const CharacterModel& Model() const { return _model; }
  // Stores the model and hands each part model to every part of that id; parts no part model
  // names keep what they show.
  void SetModel(const CharacterModel& model);

  std::vector<IChCharacterPart*> GetParts(const std::string& partId) const;
  void UpdatePartSprite(const std::string& partId, const std::string& spriteId);
  void UpdatePartColor(const CharacterPartModel& partModel);
  // Every part's renderer, in part order.
  std::vector<engine::SpriteRenderer*> PartRenderers() const;

 private:
  Zelmo::Core::ISceneStarter* _sceneStarter = nullptr;
  const KChBuilderConfig* _config = nullptr;
  CharacterModel _model;
  std::vector<IChCharacterPart*> _parts;
};

}  // namespace Kuv::CharacterBuilding
