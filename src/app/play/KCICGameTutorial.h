#pragma once
// The level tutorials: a pointing finger and a text panel that show young players where to tap.
// The game controller starts it last in its scene set-up; its handlers watch the controller's
// events and may switch the controller's input off, never the rules of the game.
//   level 1: cone, chocolate, serve, with texts; taps wait for the first customer;
//   level 2, until the candy jar has once been used: customers come with half patience and
//     nothing but the jar takes taps until a candy is used;
//   every later level: the finger double-taps an ice cream that no waiting customer can take.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Kuv {
class KuvHudTutorFinger;
}

namespace Kuv::Cook::IceCream {

class KCICGameController;
class KCICGameTutorPanel;
class KCICGameTutorHandlerBase;

class KCICGameTutorial : public engine::Component {
 public:
  // designer-set
  KCICGameTutorPanel* panel = nullptr;
  Kuv::KuvHudTutorFinger* finger = nullptr;

  KCICGameTutorial();
  ~KCICGameTutorial() override;

  // Hides the panel and the finger, then lets each handler, in order, decide whether it runs on
  // this level and subscribe to the controller's events.
  void Init(KCICGameController& gc);
  void HideAll();
  void TapWithText(engine::Vec2 tapPos, std::string_view textId);

  KCICGameController* GameController() const { return _gameController; }
  // The locale keys of every text the tutorials show.
  static const std::vector<std::string_view>& TextIds();

 private:
  KCICGameController* _gameController = nullptr;
  // Level 1, trash, candy: they subscribe, and so are called, in this order.
  std::vector<std::unique_ptr<KCICGameTutorHandlerBase>> _handlers;
};

}  // namespace Kuv::Cook::IceCream
