#pragma once
// Settings of the platform stand-ins and services, read from JSON files packed with the app
// (assets/config/...). A missing or malformed file is logged and gives the record's defaults.
#include <string_view>

#include "engine/Json.h"
#include "engine/Resources.h"

namespace platform {

template <engine::HasFields T>
T LoadSettings(engine::Resources& resources, std::string_view path) {
  auto text = resources.LoadText(path);
  if (!text) return T{};
  return engine::FromJson<T>(*text, path).value_or(T{});
}

}  // namespace platform
