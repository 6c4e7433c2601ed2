/*
 * Builds the object trees that overlays are made of. Each piece is a child object with a
 * RectTransform, to which an Image, a Text or a Button is then added. MakeOverlayRoot hands its
 * root back inactive, so a caller adds its panel, captions and buttons first and calls
 * SetActive(true) last. The helpers keep no state of their own; the returned pointers are the
 * caller's way to the new pieces.
 */
#include "platform/OverlayKit.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"

namespace platform {
namespace {
engine::RectTransform* AddCentredRect(engine::SceneObject& parent, std::string name, engine::Vec2 offset,
                                      engine::Vec2 size) {
  auto* rect = parent.AddChild(std::move(name))->AddComponent<engine::RectTransform>();
  rect->sizeDelta = size;
  rect->SetAnchoredPosition(offset);
  return rect;
}
}  // namespace

engine::SceneObject* MakeOverlayRoot(engine::World& world, std::string name, int sortingOrder, engine::Color backdrop) {
  engine::SceneObject* root = world.CreateObject(std::move(name));
  root->SetDontDestroyOnLoad();
  root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  root->AddComponent<engine::CanvasGroup>();
  AddBackdrop(*root, backdrop);
  root->SetActive(false);
  return root;
}

engine::Image* AddBackdrop(engine::SceneObject& parent, engine::Color color) {
  auto* rect = parent.AddChild("Backdrop")->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  // Anchors at opposite corners with no extra size make the rectangle follow its parent, whatever
  // the screen shape.
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  auto* image = rect->Object().AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Image* AddPicture(engine::SceneObject& parent, std::string name, std::string_view spritePath,
                          engine::Vec2 offset, engine::Vec2 size) {
  auto* image = AddCentredRect(parent, std::move(name), offset, size)->Object().AddComponent<engine::Image>();
  if (!spritePath.empty()) image->sprite = parent.GetWorld().GetResources().LoadSprite(spritePath);
  return image;
}

// The object must already have a RectTransform. The offset is read before the anchors change and
// set again afterwards, so it now counts from the new anchor: {-120, -90} pinned to (1, 1) lies
// 120 left of and 90 below the top-right corner.
void PinRect(engine::SceneObject& object, engine::Vec2 anchor) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  engine::Vec2 offset = rect->AnchoredPosition();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->SetAnchoredPosition(offset);
}

engine::Text* AddCaption(engine::SceneObject& parent, std::string name, std::string text, engine::Vec2 offset,
                         engine::Vec2 size, float fontSize, engine::Color color) {
  auto* label = AddCentredRect(parent, std::move(name), offset, size)->Object().AddComponent<engine::Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = engine::TextAnchor::MiddleCenter;
  // A label laid over a button would otherwise take the tap meant for it.
  label->raycastTarget = false;
  return label;
}

engine::Image* AddPictureButton(engine::SceneObject& parent, std::string name, std::string_view spritePath,
                                engine::Vec2 offset, engine::Vec2 size, std::function<void()> onClick) {
  engine::Image* image = AddPicture(parent, std::move(name), spritePath, offset, size);
  image->Object().AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  return image;
}

}  // namespace platform
