#pragma once
// Tells the player, once a run, that progress cannot be saved (the data folder is missing and
// cannot be made, is read-only, is a file, or its disk is full): a picture of the progress with a
// cross, one line from the locale tables ("progress_cannot_save"), and a tick that closes it. The
// game goes on; what was stored stays as it was.
#include "core/ISystem.h"
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Prefab.h"

namespace Kuv::Cook::IceCream {

class KCICSaveNotice : public engine::Component, public Zelmo::Core::ISystem {
 public:
  static constexpr const char* TextKey = "progress_cannot_save";

  // The system template: the notice on an overlay canvas above every other, hidden.
  static engine::Prefab MakePrefab();

  engine::SceneObject* panel = nullptr;  // designer-set: what shows and hides

  void InitSystem() override {}
  // Follows the game data system's saves, and shows at once if one already failed.
  void StartSystem(Zelmo::Core::ZEngine& engine) override;
  void UpdateSystem(float /*dt*/) override {}

  // Shows the notice unless it was shown before in this run.
  void Tell();
  void Close();
  bool IsShowing() const;

 private:
  bool _told = false;
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

}  // namespace Kuv::Cook::IceCream
