#pragma once
// Small builders the scene code uses to put sprites, UI images, labels and buttons in place.
#include <functional>
#include <string>
#include <string_view>

#include "audio/KuvSceneSfxManager.h"
#include "core/ZEngine.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"

namespace scenes {

// The warm brown of the texts and lines drawn on the game's panels.
inline constexpr engine::Color kInk = engine::Color::Hex(0x5B3A29);
// The middle of a parent: the anchor of a centred rectangle.
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// A world sprite from a resource path, at a world position, in the Default layer at an order.
engine::SpriteRenderer* AddSprite(engine::SceneObject& parent, std::string name, std::string_view spritePath,
                                  engine::Vec2 position, int sortingOrder);

// A screen-space canvas at a sort order with the 1920 x 1080 reference resolution.
engine::SceneObject* AddCanvas(engine::World& world, std::string name, int sortingOrder);

// A UI rectangle pinned at an anchor point of its parent, with an offset and a size.
engine::RectTransform* AddRect(engine::SceneObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                               engine::Vec2 size);

// A UI image over a new rectangle; the sprite path may be empty for a plain colour.
engine::Image* AddImage(engine::SceneObject& parent, std::string name, std::string_view spritePath, engine::Vec2 anchor,
                        engine::Vec2 offset, engine::Vec2 size);

// A picture centred in its parent at an offset, that takes no taps (they reach what lies under it).
engine::Image* AddIcon(engine::SceneObject& parent, std::string name, std::string_view spritePath, engine::Vec2 at,
                       engine::Vec2 size);

// The reference height (and width) a tap target needs to measure 9 mm on a 6-inch phone
// (55 px at 844 x 390, where the canvas shows the reference at 0.36): 152, and a little more.
inline constexpr float kTapSize = 160;

// An invisible area of at least kTapSize a side centred on a target, over its pictures, taking
// the taps the target answers (they reach it up the parent chain). For targets drawn smaller.
void GrowTapArea(engine::SceneObject& target, engine::Vec2 size);

// A label filling its parent's rectangle.
engine::Text* AddLabel(engine::SceneObject& parent, std::string name, std::string text, float fontSize,
                       engine::Color color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// An empty label (named "Text") in a rectangle of its own centred in its parent at an offset.
engine::Text* AddText(engine::SceneObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size, float fontSize,
                      engine::Color color = kInk);

// The same, showing the locale tables' text under key (the rectangle's name) in the chosen language.
engine::Text* AddLocaleText(engine::SceneObject& parent, const char* key, engine::Vec2 at, engine::Vec2 size,
                            float fontSize, engine::Color color = kInk);

// A picture centred in its parent at an offset that calls onClick when tapped.
engine::Image* AddButtonImage(engine::SceneObject& parent, std::string name, std::string_view spritePath,
                              engine::Vec2 at, engine::Vec2 size, std::function<void()> onClick);

// A round button of size a side pinned at an anchor point of its parent, its icon (iconSize a side)
// in the middle.
engine::Image* AddRoundButton(engine::SceneObject& parent, std::string name, std::string_view back,
                              std::string_view icon, engine::Vec2 anchor, engine::Vec2 at, float size, float iconSize,
                              std::function<void()> onClick);

// The scene's sound player ("SceneSfx"): effects from audio/sfx through its own audio source.
Kuv::KuvSceneSfxManager* AddSceneSfx(engine::World& world);

// Makes a rectangle fill its parent's.
void Stretch(engine::RectTransform& rect);

}  // namespace scenes
