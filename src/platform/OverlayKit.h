#pragma once
// Full-screen overlays that stand above every scene (adverts, the purchase sheet, the review
// dialog, the parental gate) and the few UI pieces they are built from. An overlay root survives
// scene loads and, while active, its backdrop takes every tap so nothing below reacts.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace platform {

// Sort orders of the overlays: above every scene canvas and the scene loader's cover.
inline constexpr int kOverlayOrder = 5000;

// A root object kept across scene loads with a screen canvas at sortingOrder and a backdrop
// filling the screen in `backdrop` colour. Starts inactive.
engine::SceneObject* MakeOverlayRoot(engine::World& world, std::string name, int sortingOrder, engine::Color backdrop);

// An image stretched over the whole of its parent's rectangle (the screen for a canvas), taking taps.
engine::Image* AddBackdrop(engine::SceneObject& parent, engine::Color color);

// A UI image centred on its parent's centre plus offset; an empty path gives a plain colour.
engine::Image* AddPicture(engine::SceneObject& parent, std::string name, std::string_view spritePath,
                          engine::Vec2 offset, engine::Vec2 size);
// Moves a UI piece's anchor to a point of its parent ((0, 1) top-left, (1, 1) top-right, ...), so
// it keeps its offset from that corner on any screen shape.
void PinRect(engine::SceneObject& object, engine::Vec2 anchor);
template <class T>
T* Pin(T* piece, engine::Vec2 anchor) {
  PinRect(piece->Object(), anchor);
  return piece;
}

// A centred label of its own size at an offset; it takes no taps.
engine::Text* AddCaption(engine::SceneObject& parent, std::string name, std::string text, engine::Vec2 offset,
                         engine::Vec2 size, float fontSize, engine::Color color);
// A button made of a picture that runs onClick when tapped.
engine::Image* AddPictureButton(engine::SceneObject& parent, std::string name, std::string_view spritePath,
                                engine::Vec2 offset, engine::Vec2 size, std::function<void()> onClick);

}  // namespace platform
