#pragma once
// Every sprite path the ice-cream stations build, in one place, so that the stations and the
// test that checks the art for every id and level read the same formats. Paths are resource
// paths without extension under the sprite folder ("sprites/icecream/cone_2").
#include <string>
#include <string_view>

namespace Kuv::Cook::IceCreamPaths {

inline constexpr std::string_view kRoot = "sprites/";

inline std::string Join(std::string_view id, int lvl) { return std::string(id) + "_" + std::to_string(lvl); }

// A cone, a scoop, a milkshake or a cupcake as one picture: "icecream/{id}_{lvl}".
inline std::string Item(std::string_view id, int lvl) { return std::string(kRoot) + "icecream/" + Join(id, lvl); }
// A flavour box and the closed box of a flavour not offered yet.
inline std::string Box(std::string_view id, int lvl) { return std::string(kRoot) + "icecream/box_" + Join(id, lvl); }
inline std::string BoxLid(std::string_view id) {
  return std::string(kRoot) + "icecream/box_" + std::string(id) + "_lid";
}
// A topping on the ice cream, and the bowl it is taken from.
inline std::string Topping(std::string_view id, int lvl) {
  return std::string(kRoot) + "icecream/topping_" + Join(id, lvl);
}
inline std::string ToppingBox(std::string_view id, int lvl) {
  return std::string(kRoot) + "icecream/toppingbox_" + Join(id, lvl);
}
// The milkshake glass: part is "back", "front" or "complete"; a fill stage is "half" or "almost".
inline std::string Milkshake(int lvl, std::string_view part) {
  return std::string(kRoot) + "icecream/milkshake_" + std::to_string(lvl) + "_" + std::string(part);
}
// A drink maker's fill stage: "{prefix}_{lvl}_{stage}".
inline std::string FillStage(std::string_view prefix, int lvl, std::string_view stage) {
  return std::string(prefix) + "_" + std::to_string(lvl) + "_" + std::string(stage);
}
// The maker's machine parts ("back", "front") and its pouring stream.
inline std::string Maker(std::string_view id, int lvl, std::string_view part) {
  return std::string(kRoot) + "icecream/" + Join(id, lvl) + "_" + std::string(part);
}
// The oven's parts: "body", "dooropen", "doorclose".
inline std::string Oven(int lvl, std::string_view part) {
  return std::string(kRoot) + "icecream/oven_" + std::to_string(lvl) + "_" + std::string(part);
}
// "{prefix}_{lvl}": the cupcake on a tray slot.
inline std::string Prefixed(std::string_view prefix, int lvl) {
  return std::string(prefix) + "_" + std::to_string(lvl);
}

// Designer prefixes of the stations.
inline const std::string kMilkshakeFill = std::string(kRoot) + "icecream/milkshake";
inline const std::string kCupcake = std::string(kRoot) + "icecream/cupcake";

}  // namespace Kuv::Cook::IceCreamPaths
