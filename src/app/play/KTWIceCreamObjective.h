#pragma once
// The banner that drops in before a level starts: the level, its objective and its rules. It falls
// from above the screen, stays a moment, leaves below it, then reports that play may start.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "level/ServeIcon.h"
#include "ui/KuvVoiceOver.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Kuv {
class ISceneAudioController;
}

namespace Kuv::Cook {
struct KCIceCreamLevelModel;
}

namespace Kuv::Cook::IceCream {

class KCICGameController;

class KTWIceCreamObjective : public engine::Component {
 public:
  std::function<void()> OnDone;  // the banner has left: play may start

  // designer-set
  engine::Image* bg = nullptr;
  float durationShow = 1.5f;
  engine::RectTransform* panel = nullptr;
  engine::Text* txtLevel = nullptr;
  engine::Text* txtObjectiveTitle = nullptr;
  engine::Text* txtObjectiveSubtitle = nullptr;
  engine::Image* imgServe = nullptr;  // the objective's kind
  std::vector<ServeIcon> serveIcons;
  engine::Image* imgTrash = nullptr;
  engine::Image* imgAngry = nullptr;
  // Shown on a relaxed level, in place of the time limit: a picture and its line.
  engine::Image* imgRelaxed = nullptr;
  engine::Text* txtRelaxed = nullptr;

  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kBackdropAlpha = 0.5f;
  // Canvas units from the laid-out place to off the screen, and the swing past it on the way.
  static constexpr float kTravel = 1300;
  static constexpr float kSwing = 200;
  // The banner waits for its spoken line to end, up to this many seconds in all.
  static constexpr float kMaxStayWithVoice = 8;

  void Init(KCICGameController& gc, const KCIceCreamLevelModel& level);
  // Drops in, stays durationShow seconds and leaves; then onDone and OnDone.
  void Show(std::function<void()> onDone = {});
  // Leaves now (from wherever the banner is in its stay); onDone replaces the waiting one.
  void Hide(std::function<void()> onDone = {});
  bool IsShowing() const { return _phase != Phase::Idle; }
  // The clips said as the banner appears: the objective, then the time limit or the relaxed line.
  const std::vector<std::string>& VoiceKeys() const { return _voiceKeys; }

  void Update(float dt) override;

 private:
  enum class Phase { Idle, In, Stay, Out };

  void Enter(Phase phase);
  void Place(float t);
  void Finish();
  void PlaySfx(const char* name);

  Phase _phase = Phase::Idle;
  float _elapsed = 0;
  engine::Vec2 _initPos{};
  std::function<void()> _onDone;
  Kuv::ISceneAudioController* _sfx = nullptr;
  std::vector<std::string> _voiceKeys;
  Kuv::KuvVoiceOver _voice;
};

}  // namespace Kuv::Cook::IceCream
