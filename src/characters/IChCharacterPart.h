#pragma once
// A part component of a character (head, hair, eyes, ...): shows the sprite and tint its part
// model names.
#include <string>

#include "characters/CharacterModel.h"

namespace engine {
class SpriteRenderer;
}

namespace Kuv::CharacterBuilding {

class KChCharacter;

class IChCharacterPart {
 public:
  virtual ~IChCharacterPart() = default;
  virtual const std::string& Id() const = 0;
  virtual const CharacterPartModel& Model() const = 0;
  // Stores the model, then tints and loads the sprite it names.
  virtual void SetModel(const CharacterPartModel& model) = 0;
  virtual engine::SpriteRenderer* Renderer() const = 0;
  // Once, by the character that collects the part; suffix is appended to sprite names.
  virtual void InitPart(KChCharacter& character, const std::string& suffix) = 0;
  virtual void UpdateSprite(const std::string& spriteId) = 0;
  virtual void UpdateColor() = 0;
};

}  // namespace Kuv::CharacterBuilding
