/*
 * Builds a full-screen break overlay and decides each frame whether it should be up. UpdateSystem
 * feeds play time to the comfort system, asks it whether a break is due for the day, and shows or
 * hides the overlay through Show. The other way out is AskGrownUp, which lifts the break once the
 * gate is passed.
 */
#include "app/play/KCICBreakTime.h"

#include <ctime>

#include "cook/IKuvCookGameController.h"
#include "core/ZEngine.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "locale/KuvLocaleText.h"
#include "locale/ZLocaleSystem.h"
#include "platform/OverlayKit.h"
#include "progress/KCICComfort.h"
#include "services/KuvParentalGate.h"

namespace Kuv::Cook::IceCream {
namespace {
constexpr engine::Color kNightInk = engine::Color::Hex(0xFFF4D6);
}

engine::Prefab KCICBreakTime::MakePrefab() {
  return {"KCICBreakTime", [](engine::SceneObject& o) { o.AddComponent<KCICBreakTime>(); }};
}

std::string KCICBreakTime::LocalDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char day[16];
  std::strftime(day, sizeof day, "%Y-%m-%d", &local);
  return day;
}

// Below the gate, which opens over it.
void KCICBreakTime::InitSystem() {
  _overlay = platform::MakeOverlayRoot(GetWorld(), "BreakTime", platform::kOverlayOrder + 20,
                                       engine::Color::Hex(0x2E3A6EF2, true));
  _overlay->SetParent(&Object());
  platform::AddPicture(*_overlay, "Moon", "sprites/ui/break_moon", {0, 90}, {520, 520})->raycastTarget = false;
  engine::Text* title = platform::AddCaption(*_overlay, "Title", "", {0, -250}, {1400, 130}, 90, kNightInk);
  // The caption starts empty; its text comes by this id when StartSystem initialises the overlay's
  // locale texts.
  title->Object().AddComponent<KuvLocaleText>()->id = "break_title";
  // For grown-ups only, and small beside the picture: a child has nothing here to tap.
  platform::Pin(platform::AddPictureButton(*_overlay, "GrownUps", "sprites/ui/icon_lock", {-140, -140}, {160, 160},
                                           [this] { AskGrownUp(); }),
                {1, 1});
}

void KCICBreakTime::StartSystem(Zelmo::Core::ZEngine& gameEngine) {
  _comfort = gameEngine.GetSystem<KCICComfort>(false);
  _gate = gameEngine.GetSystem<KuvParentalGate>(false);
  if (auto* locale = gameEngine.GetSystem<Zelmo::ZLocaleSystem>(false))
    KuvLocaleText::InitLocaleTexts(*_overlay, *locale);
}

bool KCICBreakTime::IsShowing() const { return _overlay && _overlay->ActiveSelf(); }

void KCICBreakTime::AskGrownUp() {
  if (!_gate) return;
  _gate->Ask([this] {
    // The break is lifted before hiding: while it is still due, the next UpdateSystem would bring
    // the screen straight back.
    if (_comfort) _comfort->LiftBreak();
    Show(false);
  });
}

void KCICBreakTime::UpdateSystem(float) {
  if (!_comfort) return;
  // Unscaled time, so a change of the game's time scale neither stretches nor shortens the day's
  // count.
  const float dt = GetWorld().GetTime().unscaledDeltaTime;
  const std::string day = today();
  if (_level && _level->CanUpdateGameProgress()) _comfort->AddPlayTime(dt, day);
  const bool due = _comfort->IsBreakDue(day);
  if (!due) {
    if (IsShowing()) Show(false);  // a new day
    return;
  }
  // Showing again would repeat the spoken line and set the back handler anew every frame.
  if (IsShowing()) return;
  // The level under way is played to its end, and its end is seen, before the break.
  if (_level && !_level->IsGameOver().Value()) {
    // Held at zero during play, so each level's end gets its full two seconds.
    _sinceLevelEnd = 0;
    return;
  }
  // With no level watched, as in the menu, there is no end to wait for and the screen comes at
  // once.
  if (_level && (_sinceLevelEnd += dt) < kAfterLevelSeconds) return;
  Show(true);
}

void KCICBreakTime::Show(bool flag) {
  _overlay->SetActive(flag);
  // Clearing the handler gives back requests to the app again; left set, they would go on quitting
  // it during play.
  if (!flag) return _back.Clear();
  _voice.Say({"break_line"});
  _back.Set(GetWorld().GetAppEvents(), [this] {
    GetWorld().GetAppEvents().RequestQuit();
    return true;
  });
}

}  // namespace Kuv::Cook::IceCream
