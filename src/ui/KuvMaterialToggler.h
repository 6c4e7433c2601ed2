#pragma once
// Switches a renderer between two materials: each gets its own copy, handed out through
// CurMaterial (a renderer that shares the pointer draws with it).
#include <memory>

#include "core/ZObservable.h"
#include "engine/Material.h"

namespace Kuv {

class KuvMaterialToggler {
 public:
  Zelmo::Generic::ZObservable<std::shared_ptr<engine::Material>> CurMaterial{nullptr};

  KuvMaterialToggler(const engine::Material& first, const engine::Material& second)
      : _first(std::make_shared<engine::Material>(first)), _second(std::make_shared<engine::Material>(second)) {}

  void SetFirst() { CurMaterial.Next(_first); }
  void SetSecond() { CurMaterial.Next(_second); }

 private:
  std::shared_ptr<engine::Material> _first;
  std::shared_ptr<engine::Material> _second;
};

}  // namespace Kuv
