/*
 * Owns the tutorial handlers and the panel and finger they share. Init stores the controller,
 * hides both widgets, then takes the handlers one by one through Init and Handle, so a handler is
 * fully started before the next one begins. After that the handlers act by themselves on the
 * events they subscribed to.
 */
#include "app/play/KCICGameTutorial.h"

#include "app/play/KCICGameController.h"
#include "app/play/KCICGameTutorHandlers.h"
#include "app/play/KCICGameTutorPanel.h"
#include "core/Require.h"
#include "engine/SceneObject.h"
#include "locale/LocaleKeys.h"
#include "ui/KuvHudTutorFinger.h"

namespace Kuv::Cook::IceCream {

KCICGameTutorial::KCICGameTutorial() {
  _handlers.push_back(std::make_unique<KCICGameTutorLevel1>());
  _handlers.push_back(std::make_unique<KCICGameTutorTrash>());
  _handlers.push_back(std::make_unique<KCICGameTutorCandy>());
}

// Defined here because deleting the handlers needs their complete type, which the header only
// forward-declares.
KCICGameTutorial::~KCICGameTutorial() = default;

void KCICGameTutorial::Init(KCICGameController& gc) {
  Zelmo::Require::That(panel && finger, "KCICGameTutorial: set its designer fields panel and finger");
  Zelmo::Require::Present(gc.SceneStarter(), "KCICGameTutorial: Init it from the controller's InitSceneController");
  if (!panel || !finger || !gc.SceneStarter()) return;
  // Stored before the loop: a handler is given only this tutorial and has to reach the controller
  // through it.
  _gameController = &gc;
  panel->Init(*gc.SceneStarter());
  finger->ResetAndHide();
  for (auto& handler : _handlers) {
    handler->Init(*this);
    handler->Handle();
  }
}

void KCICGameTutorial::HideAll() {
  if (panel) panel->Hide();
  if (finger) finger->ResetAndHide();
}

// Needs panel and finger to be set; unlike HideAll it doesn't test them.
void KCICGameTutorial::TapWithText(engine::Vec2 tapPos, std::string_view textId) {
  finger->Tap(tapPos);
  panel->ShowLocaleText(textId);
}

const std::vector<std::string_view>& KCICGameTutorial::TextIds() {
  using namespace Zelmo::LocaleKeys;
  static const std::vector<std::string_view> ids{TutorTapCone, TutorTapBoxChoco, TutorTapIceCream, TutorTapCandyJar,
                                                 TutorDoubletapToTrash};
  return ids;
}

}  // namespace Kuv::Cook::IceCream
