#pragma once
// A dialogue box: world sprites with a text label that types the dialogue of the selected
// language, chunk by chunk, and flies in and out along short curves. The scene wires it: its taps
// and buttons call Next, Skip and StartTyping.
//
// The box's own object carries its sprite renderer(s) (a tap on them raises OnTap); btnNext and
// btnSkip are objects shown as the dialogue goes; txt is a label on a screen canvas, anchored at
// its parent's centre, that the box keeps over itself every frame.
#include <functional>
#include <memory>
#include <vector>

#include "dialogue/KuvDialogueConfig.h"
#include "dialogue/KuvDialogueController.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Pointer.h"
#include "tween/ZBezierCurve.h"

namespace engine {
class Camera;
class SceneObject;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Zelmo {
class ZLocaleSystem;
namespace Core {
class ISceneStarter;
}
}  // namespace Zelmo

namespace Kuv {

class KuvDialogue : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr float kTypeDuration = 0.02f;  // seconds per typed character
  static constexpr float kMoveDuration = 0.2f;   // seconds of each box motion

  std::function<void()> OnInit;  // for the scene's own use; the box never raises it
  std::function<void()> OnTap;   // a click on the box

  // Designer-set.
  engine::Text* txt = nullptr;
  engine::SceneObject* btnNext = nullptr;
  engine::SceneObject* btnSkip = nullptr;

  // Takes the camera, the engine's locale system and the box's active sprite renderers; sets up
  // the controller and the buttons, empties the label and hides the box.
  void Init(Zelmo::Core::ISceneStarter& sceneStarter, engine::Camera& camera);
  // The chunks of the config's model in the selected language (else the default language's).
  KuvDialogue& SetModel(const KuvDialogueConfig& config);
  // Null before Init.
  KuvDialogueController* Controller() { return _controller.get(); }

  void StartTyping();
  bool Next();
  void Skip();

  bool CanNext() const { return _canNext; }
  void SetCanNext(bool flag) { EnableNext(flag); }
  // btnNext shows only when the flag is set and a chunk follows the current one.
  void EnableNext(bool flag);

  // The font size and the box's x/y scale as Init found them, or as given.
  KuvDialogue& ResetTransform();
  KuvDialogue& SetFontSize(float size);
  KuvDialogue& SetScale(float scale);

  // Shows the box at pos + offset and moves it to pos.
  void Show(engine::Vec2 pos, engine::Vec2 offset, std::function<void()> onDone = {});
  // Shows it resting on the bottom (top) edge of the screen, raised (lowered) by offset, coming
  // from 1 unit beyond it.
  void ShowAtBottomScreen(float offset, std::function<void()> onDone = {});
  void ShowAtTopScreen(float offset, std::function<void()> onDone = {});
  // Shows it just right of the target sprite, level with its centre.
  void ShowAtRight(const engine::SpriteRenderer& target);
  // Moves it out past the top (bottom) edge of the screen, then hides it and calls onDone (at once
  // when it is hidden already). A motion started meanwhile replaces this one and its onDone.
  void HideToTop(std::function<void()> onDone = {});
  void HideToBottom(std::function<void()> onDone = {});
  void Hide();
  bool IsMoving() const { return _curve != nullptr; }

  void OnPointerClick(engine::PointerEventData& e) override;
  void Update(float dt) override;
  void LateUpdate(float dt) override;

 private:
  void BindController();
  void UpdateBtnNext();
  void SetShown(bool shown);
  // The box's size: the union of its sprite boxes.
  engine::Vec2 BoxSize() const;
  // The world point of a viewport point, moved by half the box's size times pivot, plus offset.
  engine::Vec2 AnchorPoint(engine::Vec2 viewport, engine::Vec2 pivot, engine::Vec2 offset) const;
  // Moves out to target, then hides; at once when the box is hidden already.
  void HideTo(engine::Vec2 target, engine::Vec2 controlOffset, std::function<void()> onDone);
  void MoveTo(engine::Vec2 target, engine::Vec2 controlOffset, std::function<void()> onDone);
  void SetPosition(engine::Vec2 p);
  // Keeps the label over the box on the screen.
  void PinLabel();

  std::unique_ptr<KuvDialogueController> _controller;
  engine::Camera* _camera = nullptr;
  Zelmo::ZLocaleSystem* _locale = nullptr;
  std::unique_ptr<Zelmo::Tween::ZBezierCurve> _curve;  // none when still
  std::vector<engine::SpriteRenderer*> _renderers;
  float _initFontSize = 0;
  float _initScale = 1;
  bool _canNext = true;
};

}  // namespace Kuv
