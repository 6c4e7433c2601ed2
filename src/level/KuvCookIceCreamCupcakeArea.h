#pragma once
// The cupcake tray: one slot per product of a batch, side by side and centred on the area; a
// finished bake fills every slot and a tap offers the nearest cupcake to the controller.
#include <vector>

#include "engine/Pointer.h"
#include "engine/Prefab.h"
#include "level/KuvCookOven.h"

namespace Kuv::Cook {

class KuvCookIceCreamController;

class KuvCookIceCreamCupcakeArea : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerClickHandler {
 public:
  engine::Prefab templateProduct;                // a KuvCookOvenProduct
  engine::SceneObject* parentProduct = nullptr;  // designer-set

  void Init(KuvCookIceCreamController& gc, const KuvCookOvenProductModel& model, int count);
  // Every slot shows its cupcake, also those still holding one.
  void SetReady();
  const KuvCookOvenProductModel& Model() const { return _model; }
  const std::vector<KuvCookOvenProduct*>& Products() const { return _products; }

  // The tap sound on the press, when an item is there to take.
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

 private:
  KuvCookIceCreamController* _gc = nullptr;
  KuvCookOvenProductModel _model;
  std::vector<KuvCookOvenProduct*> _products;
  std::vector<KuvCookOvenProduct*> _showing;  // reused per tap
};

}  // namespace Kuv::Cook
