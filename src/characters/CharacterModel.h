#pragma once
// The look of a character as plain, serialisable records: a list of parts, each naming a sprite
// variant and, for tinted parts, a position inside one of the part's colour ranges.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace Kuv::CharacterBuilding {

struct KChColorRangeData;

struct ColorModel {
  std::string id;      // the id of a colour range of the part
  float value = 0.5f;  // the position inside that range, 0..1

  ColorModel() = default;
  ColorModel(std::string id_, float value_) : id(std::move(id_)), value(value_) {}
  explicit ColorModel(const KChColorRangeData& range);

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("value", value);
  }
};

struct CharacterPartModel {
  std::string id;        // the part id: "head", "hair", ...
  std::string spriteId;  // the variant: "a", "b", ...
  std::optional<ColorModel> color;

  // id + "_" + spriteId, the sprite's name in the part folder ("head_a").
  std::string SpritePath() const { return id + "_" + spriteId; }
  bool HasColor() const { return color && !color->id.empty(); }

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("spriteId", spriteId);
    v("color", color);
  }
};

struct CharacterModel {
  std::string id;  // "Char_" and a short unique id
  std::vector<CharacterPartModel> parts;

  CharacterModel();

  // The first part whose id equals id under the standard comparison, or nullptr.
  const CharacterPartModel* GetPart(std::string_view partId) const;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("parts", parts);
  }
};

}  // namespace Kuv::CharacterBuilding

// A part without a colour model is written as null and read back as none.
template <>
struct nlohmann::adl_serializer<std::optional<Kuv::CharacterBuilding::ColorModel>> {
  template <class J>
  static void to_json(J& j, const std::optional<Kuv::CharacterBuilding::ColorModel>& color) {
    if (color)
      j = *color;
    else
      j = nullptr;
  }
  template <class J>
  static void from_json(const J& j, std::optional<Kuv::CharacterBuilding::ColorModel>& color) {
    if (j.is_null())
      color.reset();
    else
      color = j.template get<Kuv::CharacterBuilding::ColorModel>();
  }
};
