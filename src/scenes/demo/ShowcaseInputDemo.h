#pragma once
// The touch corner of the showcase: a tile that presses in, a scoop that answers double taps, a
// pad that reads swipes and trails sparkles under the finger, a coin to drag that flies home when
// let go, and a button that slides a panel in and out. Effects come from the scene's particle pool.
#include <memory>
#include <string>

#include "core/ISceneStarter.h"
#include "engine/Component.h"
#include "engine/World.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Zelmo::UI {
class CGestureHandler;
struct SwipeEventData;
}  // namespace Zelmo::UI

namespace Zelmo::Tween {
class InterpolationVec2;
}

namespace Zelmo::TwoDee {
class ZDraggable;
class ZParticlePool;
class ZTappableSpriteRenderer;
}  // namespace Zelmo::TwoDee

namespace Kuv {
class KuvBtnBase;
class KuvDoubleTapChecker;
class KuvTweenPanel;
}  // namespace Kuv

namespace scenes {

// Adds the demo to a showcase scene under its canvas (and the scene's world).
void AddInputDemo(engine::World& world, engine::SceneObject& canvas);

class InputDemo : public engine::Component, public Zelmo::Core::ISceneController {
 public:
  static constexpr const char* kBurstId = "star_burst";
  static constexpr const char* kTrailId = "sparkle_trail";

  // Designer-set by AddInputDemo.
  Kuv::KuvBtnBase* pressTile = nullptr;
  engine::Text* pressLabel = nullptr;
  Zelmo::TwoDee::ZTappableSpriteRenderer* scoop = nullptr;
  engine::Text* doubleTapLabel = nullptr;
  engine::SceneObject* swipePad = nullptr;
  engine::Text* swipeLabel = nullptr;
  Zelmo::TwoDee::ZDraggable* dragCoin = nullptr;
  Kuv::KuvBtnBase* panelButton = nullptr;
  engine::SceneObject* slidingPanel = nullptr;

  InputDemo();
  ~InputDemo() override;

  void InitSceneController(Zelmo::Core::ISceneStarter& starter) override;
  void Update(float dt) override;

  int Presses() const { return _presses; }
  int DoubleTaps() const { return _doubleTaps; }
  const std::string& LastSwipe() const { return _lastSwipe; }
  int Drags() const { return _drags; }
  bool PanelShowing() const;

 private:
  void OnPress();
  void OnScoopTap();
  void OnSwipeEnd(const Zelmo::UI::SwipeEventData& end);
  void OnCoinLetGo(bool dragged);
  void Burst(engine::SceneObject& at);

  Zelmo::TwoDee::ZParticlePool* _pool = nullptr;
  std::unique_ptr<Kuv::KuvDoubleTapChecker> _doubleTap;
  std::unique_ptr<Zelmo::UI::CGestureHandler> _swipe;
  std::unique_ptr<Kuv::KuvTweenPanel> _panel;
  std::unique_ptr<Zelmo::Tween::InterpolationVec2> _coinReturn;
  engine::Vec3 _coinHome;
  int _drags = 0;
  engine::Vec2 _swipeStart;
  int _presses = 0;
  int _doubleTaps = 0;
  std::string _lastSwipe;
};

}  // namespace scenes
