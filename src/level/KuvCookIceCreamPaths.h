#pragma once
// Every sprite path the ice-cream stations build, in one place, so that the stations and the
// test that checks the art for every id and level read the same formats. Paths are resource
// paths without extension under the sprite folder ("sprites/icecream/cone_2"), built in place
// (the stations build them at every tap and order).
#include <string>
#include <string_view>

#include "engine/ResourcePath.h"

namespace Kuv::Cook::IceCreamPaths {

using engine::ResourcePath;

inline constexpr std::string_view kRoot = "sprites/";

inline ResourcePath Join(std::string_view id, int lvl) { return ResourcePath::Of(id, "_", lvl); }

// A cone, a scoop, a milkshake or a cupcake as one picture: "icecream/{id}_{lvl}".
inline ResourcePath Item(std::string_view id, int lvl) { return ResourcePath::Of(kRoot, "icecream/", id, "_", lvl); }
// A flavour box and the closed box of a flavour not offered yet.
inline ResourcePath Box(std::string_view id, int lvl) { return ResourcePath::Of(kRoot, "icecream/box_", id, "_", lvl); }
inline ResourcePath BoxLid(std::string_view id) { return ResourcePath::Of(kRoot, "icecream/box_", id, "_lid"); }
// A topping on the ice cream, and the bowl it is taken from.
inline ResourcePath Topping(std::string_view id, int lvl) {
  return ResourcePath::Of(kRoot, "icecream/topping_", id, "_", lvl);
}
inline ResourcePath ToppingBox(std::string_view id, int lvl) {
  return ResourcePath::Of(kRoot, "icecream/toppingbox_", id, "_", lvl);
}
// The milkshake glass: part is "back", "front" or "complete"; a fill stage is "half" or "almost".
inline ResourcePath Milkshake(int lvl, std::string_view part) {
  return ResourcePath::Of(kRoot, "icecream/milkshake_", lvl, "_", part);
}
// A drink maker's fill stage: "{prefix}_{lvl}_{stage}".
inline ResourcePath FillStage(std::string_view prefix, int lvl, std::string_view stage) {
  return ResourcePath::Of(prefix, "_", lvl, "_", stage);
}
// The maker's machine parts ("back", "front") and its pouring stream.
inline ResourcePath Maker(std::string_view id, int lvl, std::string_view part) {
  return ResourcePath::Of(kRoot, "icecream/", id, "_", lvl, "_", part);
}
// The oven's parts: "body", "dooropen", "doorclose".
inline ResourcePath Oven(int lvl, std::string_view part) {
  return ResourcePath::Of(kRoot, "icecream/oven_", lvl, "_", part);
}
// "{prefix}_{lvl}": the cupcake on a tray slot.
inline ResourcePath Prefixed(std::string_view prefix, int lvl) { return ResourcePath::Of(prefix, "_", lvl); }

// Designer prefixes of the stations.
inline const std::string kMilkshakeFill = std::string(kRoot) + "icecream/milkshake";
inline const std::string kCupcake = std::string(kRoot) + "icecream/cupcake";

}  // namespace Kuv::Cook::IceCreamPaths
