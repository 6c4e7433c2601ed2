#pragma once
// The base of every part component: builds its sprite path from the part model and the
// configuration's part folder, loads the sprite onto srTarget and tints it.
#include <memory>
#include <string>

#include "characters/IChCharacterPart.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace Kuv::CharacterBuilding {

struct KChBuilderConfig;

class KChCharacterPartBase : public engine::Component, public IChCharacterPart {
 public:
  std::string id;                              // designer-set: the part id this component draws
  engine::SpriteRenderer* srTarget = nullptr;  // designer-set

  const std::string& Id() const override { return id; }
  void InitPart(KChCharacter& ch, const std::string& suffix) override;
  // Writes spriteId into the model; loads partResourcePath/<id>_<spriteId><suffix> onto srTarget.
  void UpdateSprite(const std::string& spriteId) override;
  // srTarget's colour = the configuration's tint of this part's colour model.
  void UpdateColor() override;

  engine::SpriteRenderer* Renderer() const override { return srTarget; }
  const CharacterPartModel& Model() const override { return _model; }
  void SetModel(const CharacterPartModel& model) override;

 protected:
  // Loads the sprite at path onto srTarget (nothing shown when it is missing).
  void SetSprite(const std::string& path);
  // The sprite at the path that joins the part folder and name, or none.
  std::shared_ptr<engine::Sprite> LoadPartSprite(const std::string& name) const;
  const KChBuilderConfig* Config() const;
  CharacterPartModel& MutableModel() { return _model; }
  const std::string& Suffix() const { return _suffix; }
  KChCharacter* Character() const { return _character; }

 private:
  KChCharacter* _character = nullptr;
  CharacterPartModel _model;
  std::string _suffix;
};

}  // namespace Kuv::CharacterBuilding
