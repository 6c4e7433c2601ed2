#pragma once
// A clickable UI element. A press and release over the button (through the engine's input) raise
// onClick while the button is interactable: its own flag, every canvas group above it, and its
// object active. Pressing tints the target graphic (the Image on this object unless set).
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Pointer.h"

namespace engine {

class Graphic;

enum class ButtonTransition { None, ColorTint };

struct ButtonColors {
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  bool interactable = true;
  ButtonTransition transition = ButtonTransition::ColorTint;
  ButtonColors colors;
  Graphic* targetGraphic = nullptr;  // nullptr: the Image on this object
  Event<> onClick;

  bool IsInteractable() const;
  bool IsPressed() const { return _pressed; }
  Graphic* TargetGraphic() const;
  // The colour the transition multiplies into the target graphic now.
  Color CurrentTint() const;
  // The tint of every button on the graphic's object that targets it (white when none).
  static Color TintFor(const Graphic& graphic);

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override { _pressed = false; }

 private:
  bool _pressed = false;
};

}  // namespace engine
