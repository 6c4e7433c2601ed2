#include "app/play/KCICGameTutorHandlers.h"

#include <algorithm>

#include "app/play/KCICGameController.h"
#include "app/play/KCICGameTutorPanel.h"
#include "app/play/KCICGameTutorial.h"
#include "core/Assert.h"
#include "core/StringExt.h"
#include "core/ZEngine.h"
#include "level/KCICGameHud.h"
#include "level/KuvCookIceBox.h"
#include "level/KuvCookIceCream.h"
#include "level/KuvCookIceCreamCustomer.h"
#include "locale/LocaleKeys.h"
#include "progress/KCICSystem.h"
#include "ui/KuvHudTutorFinger.h"

namespace Kuv::Cook::IceCream {
namespace {

constexpr std::string_view kChocolateId = "ice_chocolate";

engine::Vec2 WorldXY(const engine::Component& c) { return c.Object().Position().XY(); }

KCICSystem* FindSystem(KCICGameController& gc) {
  Zelmo::Core::ZEngine* engineObject = gc.Engine();
  return engineObject ? engineObject->RequireSystem<KCICSystem>() : nullptr;
}

// Trashing is allowed, someone waits, and the ice cream as built can become nobody's order.
bool IsDeadEnd(KCICGameController& gc) {
  if (!gc.CanTrash()) return false;
  const auto& customers = gc.CurActiveCustomers();
  if (customers.empty()) return false;
  const KCIceCreamOrderModel& built = gc.stations.iceCream->OrderModel();
  return std::all_of(customers.begin(), customers.end(),
                     [&](const KuvCookIceCreamCustomer* c) { return c->IsWrongIceCreamOrder(built); });
}

// The trash hint shows from the second level on, at every dead end.
bool ShowsTrashHint(KCICGameController& gc) { return gc.CurLevelIdx() != 0 && IsDeadEnd(gc); }

}  // namespace

// --- the base -------------------------------------------------------------------------------------

KCICGameController& KCICGameTutorHandlerBase::GameController() const { return *_tutorController->GameController(); }

void KCICGameTutorHandlerBase::TapAt(const engine::Component& target, std::optional<std::string_view> textId) {
  Tutorial().finger->Tap(WorldXY(target));
  if (textId)
    Tutorial().panel->ShowLocaleText(*textId);
  else
    Tutorial().panel->Hide();
}

KuvCookIceBox* KCICGameTutorHandlerBase::ChocolateBox() const {
  const auto& boxes = GameController().stations.iceBoxes;
  auto it = std::find_if(boxes.begin(), boxes.end(), [](const KuvCookIceBox* box) {
    return Zelmo::StringExt::CompareStandard(box->id, std::string(kChocolateId));
  });
  KuvCookIceBox* box = it == boxes.end() ? nullptr : *it;
  Zelmo::Assert::Null(box, "KCICGameTutorial: the stand has no ice_chocolate box to point at");
  return box;
}

void KCICGameTutorHandlerBase::FollowBuild(bool& hasTapCone, bool& hasTapIceCream, bool& hasComplete, bool withText) {
  KCICGameController& gc = GameController();
  _subscriptions += gc.stations.iceCream->OnUpdated.Add([this, &hasTapCone, &hasTapIceCream, &hasComplete, withText] {
    if (hasComplete) return;
    // An ice cream nobody can take: the trash hint, shown just before, says what to do.
    if (ShowsTrashHint(GameController())) return;
    Tutorial().HideAll();
    if (!hasTapCone) {
      hasTapCone = true;
      if (KuvCookIceBox* box = NextBox())
        TapAt(*box, withText ? std::optional(Zelmo::LocaleKeys::TutorTapBoxChoco) : std::nullopt);
    } else if (!hasTapIceCream) {
      hasTapIceCream = true;
      TapAt(*GameController().stations.iceCream,
            withText ? std::optional(Zelmo::LocaleKeys::TutorTapIceCream) : std::nullopt);
    }
  });
  _subscriptions += gc.OnCustomerServed.Add([this, &hasComplete](KuvCookIceCreamCustomer&) {
    if (hasComplete) return;
    hasComplete = true;
    Tutorial().HideAll();
  });
}

// --- level 1 --------------------------------------------------------------------------------------

void KCICGameTutorLevel1::Handle() {
  KCICGameController& gc = GameController();
  if (gc.CurLevelIdx() != 0) return;
  gc.IsInteractable = false;
  _subscriptions += gc.OnCustomerSpawned.Add(this, &KCICGameTutorLevel1::OnCustomerSpawned);
  FollowBuild(_hasTapCone, _hasTapIceCream, _hasComplete, true);
}

// Every arrival until the first serve shows the cone again: a customer who left unserved has
// taken the lesson's ice cream with them.
void KCICGameTutorLevel1::OnCustomerSpawned(KuvCookIceCreamCustomer&) {
  if (_hasComplete) return;
  GameController().IsInteractable = true;
  TapAt(*GameController().stations.iceCone, Zelmo::LocaleKeys::TutorTapCone);
}

// --- the candy jar ----------------------------------------------------------------------------------

void KCICGameTutorCandy::Init(KCICGameTutorial& tutorController) {
  KCICGameTutorHandlerBase::Init(tutorController);
  _sys = FindSystem(GameController());
}

void KCICGameTutorCandy::Handle() {
  KCICGameController& gc = GameController();
  if (!_sys || gc.CurLevelIdx() != 1 || _sys->TutorModel().hasCandyJar) return;
  MakeJarUsable();
  gc.IsInteractable = false;
  _subscriptions += gc.OnCustomerSpawned.Add(this, &KCICGameTutorCandy::OnCustomerSpawned);
  _subscriptions += gc.OnUseCandy.Add(this, &KCICGameTutorCandy::OnUseCandy);
  FollowBuild(_hasTapCone, _hasTapIceCream, _hasComplete, false);
}

// Nothing but the jar takes taps until a candy is used, so a hidden or empty jar would leave the
// level unplayable: the lesson shows the jar and puts a candy in it when there is none.
void KCICGameTutorCandy::MakeJarUsable() {
  KCICGameCandyJar& jar = *GameController().stations.candyJar;
  jar.Object().SetActive(true);
  if (_sys->Candies() >= 1) return;
  _sys->SetCandies(1);
  jar.SetCount(1);
}

// The second level offers two flavours: the finger goes to the one the first waiting customer
// wants (the chocolate's box when nobody waits).
KuvCookIceBox* KCICGameTutorCandy::NextBox() const {
  KCICGameController& gc = GameController();
  for (const KuvCookIceCreamCustomer* customer : gc.CurActiveCustomers())
    for (const KCIceCreamOrderModel& ice : customer->Order()->IceCreams) {
      if (ice.IsServed || ice.CreamIds.empty()) continue;
      for (KuvCookIceBox* box : gc.stations.iceBoxes)
        if (Zelmo::StringExt::CompareStandard(box->id, ice.CreamIds.front())) return box;
    }
  return ChocolateBox();
}

void KCICGameTutorCandy::OnCustomerSpawned(KuvCookIceCreamCustomer& customer) {
  if (_isDone) return;
  customer.SetCurPatienceAmount(kSpawnPatience);
  TapAt(*GameController().stations.candyJar, Zelmo::LocaleKeys::TutorTapCandyJar);
}

void KCICGameTutorCandy::OnUseCandy() {
  if (_isDone) return;
  GameController().IsInteractable = true;
  _sys->TutorModel().hasCandyJar = true;
  _isDone = true;
  TapAt(*GameController().stations.iceCone, std::nullopt);
}

// --- the trash --------------------------------------------------------------------------------------

void KCICGameTutorTrash::Init(KCICGameTutorial& tutorController) {
  KCICGameTutorHandlerBase::Init(tutorController);
  _sys = FindSystem(GameController());
}

void KCICGameTutorTrash::Handle() {
  KCICGameController& gc = GameController();
  _subscriptions += gc.OnCustomerSpawned.Add([this](KuvCookIceCreamCustomer&) { Check(); });
  _subscriptions += gc.stations.iceCream->OnUpdated.Add(this, &KCICGameTutorTrash::Check);
}

bool KCICGameTutorTrash::IsDeadEnd() const { return Kuv::Cook::IceCream::IsDeadEnd(GameController()); }

// Any other moment hides whatever hint shows; a handler called after this one shows its own again.
void KCICGameTutorTrash::Check() {
  if (GameController().CurLevelIdx() == 0) return;
  if (!ShowsTrashHint(GameController())) {
    Tutorial().HideAll();
    return;
  }
  Tutorial().finger->DoubleTap(WorldXY(*GameController().stations.iceCream));
  Tutorial().panel->ShowLocaleText(Zelmo::LocaleKeys::TutorDoubletapToTrash);
  // Once shown, a throw counts as the lesson learnt (one listener is enough for every showing).
  if (!_trashSubscription.IsValid())
    _trashSubscription = GameController().OnIceCreamTrashed.Add(this, &KCICGameTutorTrash::OnIceCreamTrashed);
}

void KCICGameTutorTrash::OnIceCreamTrashed() {
  if (_sys) _sys->TutorModel().hasTrashed = true;
  Tutorial().HideAll();
}

}  // namespace Kuv::Cook::IceCream
