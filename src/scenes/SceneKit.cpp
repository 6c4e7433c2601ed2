/*
 * Assembles scene objects from an engine object plus the components that make it visible or
 * tappable. The helpers build on one another: AddRect places a rectangle, AddImage puts a picture
 * over it, and the icon, tap-area and button helpers wrap AddImage, while AddText and
 * AddLocaleText put a filling label inside a rectangle. No state is kept here. Each new object
 * hangs under the given parent or in the given world, and the returned pointer lets the caller
 * adjust it further.
 */
#include "scenes/SceneKit.h"

#include <algorithm>

#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "locale/KuvLocaleText.h"

namespace scenes {

// The position is local to the parent, so it equals a world position only while the parent sits
// unmoved at the origin. Depth stays 0, leaving the sorting order to decide what overlaps what.
engine::SpriteRenderer* AddSprite(engine::SceneObject& parent, std::string name, std::string_view spritePath,
                                  engine::Vec2 position, int sortingOrder) {
  engine::SceneObject* obj = parent.AddChild(std::move(name));
  obj->SetLocalPosition({position.x, position.y, 0});
  auto* sr = obj->AddComponent<engine::SpriteRenderer>();
  sr->sprite = parent.GetWorld().GetResources().LoadSprite(spritePath);
  sr->sortingOrder = sortingOrder;
  return sr;
}

engine::SceneObject* AddCanvas(engine::World& world, std::string name, int sortingOrder) {
  engine::SceneObject* obj = world.CreateObject(std::move(name));
  obj->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  return obj;
}

engine::RectTransform* AddRect(engine::SceneObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                               engine::Vec2 size) {
  engine::SceneObject* obj = parent.AddChild(std::move(name));
  auto* rect = obj->AddComponent<engine::RectTransform>();
  // With both anchors on one point the rectangle does not stretch with its parent, so sizeDelta is
  // its actual size.
  rect->anchorMin = rect->anchorMax = anchor;
  rect->sizeDelta = size;
  rect->SetAnchoredPosition(offset);
  return rect;
}

engine::Image* AddImage(engine::SceneObject& parent, std::string name, std::string_view spritePath, engine::Vec2 anchor,
                        engine::Vec2 offset, engine::Vec2 size) {
  engine::RectTransform* rect = AddRect(parent, std::move(name), anchor, offset, size);
  auto* image = rect->Object().AddComponent<engine::Image>();
  // An empty path skips the load and leaves the sprite unset, which is how GrowTapArea gets a bare
  // rectangle.
  if (!spritePath.empty()) image->sprite = parent.GetWorld().GetResources().LoadSprite(spritePath);
  return image;
}

engine::Image* AddIcon(engine::SceneObject& parent, std::string name, std::string_view spritePath, engine::Vec2 at,
                       engine::Vec2 size) {
  engine::Image* image = AddImage(parent, std::move(name), spritePath, {0.5f, 0.5f}, at, size);
  // A picture laid over a button would otherwise take the taps meant for the button beneath it.
  image->raycastTarget = false;
  return image;
}

// Each side is raised to the minimum on its own: a 100 x 200 target gets an area of 160 x 200,
// while one of 300 x 200 keeps its size.
void GrowTapArea(engine::SceneObject& target, engine::Vec2 size) {
  engine::Image* area =
      AddImage(target, "TapArea", "", {0.5f, 0.5f}, {0, 0}, {std::max(size.x, kTapSize), std::max(size.y, kTapSize)});
  // Only the alpha is zeroed. raycastTarget is left alone, unlike in AddIcon, because this image
  // is there to be hit.
  area->color = engine::Color::White().WithAlpha(0);
}

engine::Text* AddLabel(engine::SceneObject& parent, std::string name, std::string text, float fontSize,
                       engine::Color color, engine::TextAnchor alignment) {
  engine::SceneObject* obj = parent.AddChild(std::move(name));
  auto* rect = obj->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  // With the anchors on opposite corners sizeDelta is added to the parent's size, so zero means an
  // exact fit.
  rect->sizeDelta = {0, 0};
  auto* label = obj->AddComponent<engine::Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  label->raycastTarget = false;
  return label;
}

// The returned label belongs to the inner "Text" object. To move or resize the text, change the
// rectangle of its parent, which carries the given name.
engine::Text* AddText(engine::SceneObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size, float fontSize,
                      engine::Color color) {
  engine::RectTransform* rect = AddRect(parent, std::move(name), {0.5f, 0.5f}, at, size);
  return AddLabel(rect->Object(), "Text", "", fontSize, color);
}

// The key serves as both the rectangle's name and the locale id, and must not be null because it
// is turned into a std::string.
engine::Text* AddLocaleText(engine::SceneObject& parent, const char* key, engine::Vec2 at, engine::Vec2 size,
                            float fontSize, engine::Color color) {
  engine::Text* label = AddText(parent, key, at, size, fontSize, color);
  label->Object().AddComponent<Kuv::KuvLocaleText>()->id = key;
  return label;
}

// The callback is stored in the button, so whatever it captures by reference or pointer has to
// stay alive as long as the button can be clicked.
engine::Image* AddButtonImage(engine::SceneObject& parent, std::string name, std::string_view spritePath,
                              engine::Vec2 at, engine::Vec2 size, std::function<void()> onClick) {
  engine::Image* image = AddImage(parent, std::move(name), spritePath, {0.5f, 0.5f}, at, size);
  image->Object().AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  return image;
}

engine::Image* AddRoundButton(engine::SceneObject& parent, std::string name, std::string_view back,
                              std::string_view icon, engine::Vec2 anchor, engine::Vec2 at, float size, float iconSize,
                              std::function<void()> onClick) {
  engine::Image* button = AddImage(parent, std::move(name), back, anchor, at, {size, size});
  button->Object().AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  // The icon is a child that ignores taps, so the whole face of the button responds, its middle
  // included.
  AddIcon(button->Object(), "Icon", icon, {0, 0}, {iconSize, iconSize});
  return button;
}

Kuv::KuvSceneSfxManager* AddSceneSfx(engine::World& world) {
  engine::SceneObject* obj = world.CreateObject("SceneSfx");
  auto* sfx = obj->AddComponent<Kuv::KuvSceneSfxManager>();
  sfx->resourcePath = "audio/sfx";
  // The player and its source sit on the same object and so go away together.
  sfx->audioSource = obj->AddComponent<engine::AudioSource>();
  return sfx;
}

// Drops any offset and size the rectangle had before, so call it ahead of adjustments that should
// last.
void Stretch(engine::RectTransform& rect) {
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace scenes
