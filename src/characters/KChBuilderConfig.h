#pragma once
// The designers' character look configuration: for every part id the sprite variants it may take
// and the colour ranges it may be tinted with, and the resource folders of the part sprites and
// icons. Read from a JSON asset (Load); colours are hex texts.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/CharacterModel.h"
#include "characters/ColorJson.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {
class World;
}

namespace Kuv::CharacterBuilding {

struct KChColorRangeData {
  std::string id;
  engine::Color bottomLimit = engine::Color::White();
  engine::Color topLimit = engine::Color::White();

  // bottomLimit + (topLimit - bottomLimit) * t per channel, t clamped to 0..1.
  engine::Color GetColor(float t) const;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("bottomLimit", bottomLimit);
    v("topLimit", topLimit);
  }
};

struct CharPartSelectionModel {
  std::string id;                         // the part id
  std::vector<KChColorRangeData> colors;  // the ranges it may be tinted with
  std::vector<std::string> path;          // the sprite ids it may take

  const KChColorRangeData* GetRangeData(std::string_view rangeId) const;
  // The first range at value 0.5; none without ranges.
  std::optional<ColorModel> GetFirstColorOrDefault() const;
  // A range picked uniformly at value 0.5; none without ranges.
  std::optional<ColorModel> GetRandomColor() const;
  // The named range's colour at value; white when no range has that id.
  engine::Color GetColor(std::string_view rangeId, float value) const;
  engine::Color GetColor(const std::optional<ColorModel>& colorModel) const;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("colors", colors);
    v("path", path);
  }
};

// Raised by the builder screens when a colour is chosen for a part.
struct ChangeColorEv {
  const CharPartSelectionModel* Model = nullptr;
  engine::Color Color;
};

struct KChBuilderConfig {
  std::string partResourcePath;  // resource folder of the part sprites
  std::string partIconPath;      // resource folder of the builder screens' part icons
  std::vector<CharPartSelectionModel> partModels;

  // The configuration asset at path; empty (every part untinted) with an error line when it is
  // missing or malformed.
  static KChBuilderConfig Load(engine::World& world, std::string_view path);

  const CharPartSelectionModel* GetPartModel(const CharacterPartModel& partModel) const;
  std::shared_ptr<engine::Sprite> GetMainPartIconSprite(engine::World& world,
                                                        const CharacterPartModel& partModel) const;
  // The tint of a part: white unless the part has a range named by the colour model.
  engine::Color GetPartColor(std::string_view partId, const std::optional<ColorModel>& colorModel) const;

  template <class V>
  void Fields(V& v) {
    v("partResourcePath", partResourcePath);
    v("partIconPath", partIconPath);
    v("partModels", partModels);
  }
};

// folder + "/" + name; name alone when the folder is empty.
std::string JoinResourcePath(std::string_view folder, std::string_view name);

}  // namespace Kuv::CharacterBuilding
