#pragma once
// Colours in designer JSON are hex texts: "#RRGGBB" or "#RRGGBBAA" (ColorExt::HexToColor; a text
// that is no colour reads as white, with a warning).
#include "core/ColorExt.h"
#include "engine/Json.h"
#include "engine/Math.h"

template <>
struct nlohmann::adl_serializer<engine::Color> {
  template <class J>
  static void to_json(J& j, const engine::Color& color) {
    j = "#" + Zelmo::ColorExt::ColorToHex(color);
  }
  template <class J>
  static void from_json(const J& j, engine::Color& color) {
    color = Zelmo::ColorExt::HexToColor(j.template get<std::string>());
  }
};
