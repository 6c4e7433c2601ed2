/*
 * Turns pointer events into a pressed flag and a click event, and derives the tint of the target
 * graphic from the button's state whenever it is asked for.
 */
#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::StateAt(Object()).interactable;
}

Graphic* Button::TargetGraphic() const { return targetGraphic ? targetGraphic : Object().GetComponent<Image>(); }

Color Button::CurrentTint() const {
  if (transition != ButtonTransition::ColorTint) return Color::White();
  if (!IsInteractable()) return colors.disabledColor;
  return _pressed ? colors.pressedColor : colors.normalColor;
}

Color Button::TintFor(const Graphic& graphic) {
  Color tint = Color::White();
  graphic.Object().ForEachComponent<Button>([&](const Button& button) {
    // Tints multiply when several enabled buttons target one graphic: two at 0.78 give about 0.61.
    if (button.Enabled() && button.TargetGraphic() == &graphic) tint = tint * button.CurrentTint();
  });
  return tint;
}

void Button::OnPointerDown(PointerEventData&) { _pressed = IsInteractable(); }

void Button::OnPointerUp(PointerEventData&) { _pressed = false; }

void Button::OnPointerClick(PointerEventData&) {
  // Asked again here, since the button may have been switched off after the press.
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
