/*
 * Dresses the glass, the machine and the shelf of the milkshake station with pictures chosen by
 * upgrade level, and turns taps on the shelf into offers to the controller. The shelf creates its
 * glasses once, in Init, and keeps them hidden in a list that ShowMax and both pointer handlers
 * work on. A glass counts as there to take while its object is active. The handlers do nothing
 * until Init has stored the controller and a render camera exists.
 */
#include "level/KuvCookIceCreamMilkshake.h"

#include "cook/IKuvCookGameController.h"
#include "core/Assert.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "level/KuvCookIceCreamArt.h"
#include "level/KuvCookIceCreamController.h"
#include "level/KuvCookIceCreamPaths.h"
#include "level/KuvCookShelfTap.h"

namespace Kuv::Cook {

void KuvCookIceCreamMilkshake::Init(const KuvCookDrinkModel& model) {
  KuvCookDrink::Init(model);
  ShowSprite(*srBack, IceCreamPaths::Milkshake(model.lvl, "back"));
  ShowSprite(*srFront, IceCreamPaths::Milkshake(model.lvl, "front"));
  ShowSprite(*srFill, IceCreamPaths::Milkshake(model.lvl, "complete"));
}

void KuvCookIceCreamMilkshakeMaker::Init(IKuvCookGameController& gc, const KuvCookDrinkMakerModel& model,
                                         const KuvCookDrinkModel& drinkModel) {
  KuvCookDrinkMaker::Init(gc, model, drinkModel);
  ShowSprite(*srBack, IceCreamPaths::Maker("milkshake_maker", model.lvl, "back"));
  ShowSprite(*srFront, IceCreamPaths::Maker("milkshake_maker", model.lvl, "front"));
  // The stream follows the drink's level, the machine parts the maker's: maker level 2 with drink
  // level 3 gives "milkshake_maker_2_back" but "milkshake_3_flow".
  ShowSprite(*srFlow, IceCreamPaths::Maker("milkshake", drinkModel.lvl, "flow"));
  // Held in a member because the callback uses this maker. A change to false is ignored.
  _startSubscription = gc.IsGameStarted().Subscribe([this](const bool& started) {
    if (started) Run();
  });
}

void KuvCookIceCreamMilkshakeArea::Init(KuvCookIceCreamController& gc, const KuvCookDrinkModel& drinkModel, int count) {
  Zelmo::Assert::If(static_cast<int>(positions.size()) >= count, "positions is less than drink count");
  Object().SetActive(true);
  _gc = &gc;
  // Bounded by both numbers, so positions is never indexed past its end: a count of 4 with 3
  // positions makes 3 glasses.
  for (int i = 0; i < count && i < static_cast<int>(positions.size()); ++i) {
    auto* milkshake = GetWorld().Instantiate(templateMilkshake, &Object())->GetComponent<KuvCookIceCreamMilkshake>();
    milkshake->Init(drinkModel);
    milkshake->Object().SetPosition(positions[static_cast<std::size_t>(i)]->Position());
    if (milkshake->sortGroup) milkshake->sortGroup->sortingOrder = i;
    milkshake->Object().SetActive(false);
    _milkshakes.push_back(milkshake);
  }
  // Room for every glass at once, so the list reused per tap need not grow during play.
  _visible.reserve(_milkshakes.size());
}

void KuvCookIceCreamMilkshakeArea::ShowMax() {
  for (KuvCookIceCreamMilkshake* milkshake : _milkshakes) milkshake->Show();
}

// The press only gives feedback and takes nothing. The click searches again, since the shelf may
// have changed in between.
void KuvCookIceCreamMilkshakeArea::OnPointerDown(engine::PointerEventData& e) {
  if (!_gc || !_gc->RenderCamera()) return;
  if (NearestShownItem(
          _milkshakes, _visible, [](const KuvCookIceCreamMilkshake& m) { return m.Object().ActiveSelf(); }, e,
          *_gc->RenderCamera()))
    _gc->AnswerPress();
}

void KuvCookIceCreamMilkshakeArea::OnPointerClick(engine::PointerEventData& e) {
  if (!_gc || !_gc->RenderCamera()) return;
  KuvCookIceCreamMilkshake* nearest = NearestShownItem(
      _milkshakes, _visible, [](const KuvCookIceCreamMilkshake& m) { return m.Object().ActiveSelf(); }, e,
      *_gc->RenderCamera());
  // The glass is finished only if the controller accepts it; a refused one is left as it was.
  if (nearest && _gc->OnSelectMilkshake(*nearest)) nearest->DoneFill();
}

}  // namespace Kuv::Cook
