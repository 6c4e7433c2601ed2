#pragma once
// The pause screen: music and sound switches, home and resume. Its panel slides; a request made
// while it slides is kept and carried out when the slide ends, and the game's paused state
// follows the last request, so the game never runs under the panel nor stays frozen without it.
#include <optional>

#include "core/ZEvent.h"
#include "core/ZObservable.h"
#include "engine/Component.h"
#include "ui/KuvTweenPanel.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Kuv {
class ISceneAudioController;
class KuvParentalGate;
}  // namespace Kuv

namespace Kuv::Cook::IceCream {

class KCICGameController;
class KCICSettingsBtnToggle;

class KCICScreenPause : public engine::Component {
 public:
  // designer-set; the group sits on a child, apart from this component
  engine::CanvasGroup* cg = nullptr;
  engine::RectTransform* panel = nullptr;
  KCICSettingsBtnToggle* btnSfx = nullptr;
  KCICSettingsBtnToggle* btnBgm = nullptr;

  void Init(KCICGameController& gc);
  // Shows (pausing) or hides (resuming) the panel.
  void Show(bool flag);
  void ToHome();
  // The store page of the maker's other apps, past the grown-ups' gate.
  void MoreGames();
  // Where the panel is heading: what it shows, or will show when its slide ends.
  bool IsShown() const { return _wanted; }

  void Update(float dt) override;

 private:
  void WireToggle(KCICSettingsBtnToggle* toggle, Zelmo::Generic::ZObservable<bool>& setting);
  void PlaySfx(const char* name);

  KCICGameController* _gc = nullptr;
  Kuv::ISceneAudioController* _sfxManager = nullptr;
  Kuv::KuvParentalGate* _gate = nullptr;
  std::optional<Kuv::KuvTweenPanel> _tw;
  bool _wanted = false;
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

}  // namespace Kuv::Cook::IceCream
