/*
 * Setters for images and text labels that return the object they were given, so calls can be
 * chained. Colour and sprite are written straight to the image, while size, position, scale and
 * rotation pass through Rect to UIRectExtensions. SetParent and Normalize work on the scene object
 * instead. Colour lists are read by FloatExt::ToColor for images and labels alike.
 */
#include "core/ImageExtensions.h"

#include "core/FloatExt.h"
#include "core/UIRectExtensions.h"
#include "core/VectorExt.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace Zelmo {
using Img = engine::Image;
using RT = engine::RectTransform;

namespace {
// Applies a rectangle short-hand to the image's rectangle and returns the image.
template <class F>
Img& OnRect(Img& img, F&& apply) {
  apply(ImageExtensions::Rect(img));
  return img;
}
}  // namespace

// The image is const, yet its object gains a RectTransform when it has none, so even a getter such
// as Width or LocalPos can add a component.
engine::RectTransform& ImageExtensions::Rect(const Img& img) {
  engine::SceneObject& o = img.Object();
  auto* rect = o.GetComponent<engine::RectTransform>();
  return rect ? *rect : *o.AddComponent<engine::RectTransform>();
}

Img& ImageExtensions::SetNativeSizeWithMul(Img& img, float m) {
  // The size is reset before it is multiplied, so m applies to the native size and repeated calls
  // do not compound.
  img.SetNativeSize();
  UIRectExtensions::MultiplySize(Rect(img), m);
  return img;
}

Img& ImageExtensions::SetMaxSize(Img& img, float max) {
  // Starting from the native size keeps an earlier, smaller size from carrying over into the
  // limit.
  img.SetNativeSize();
  UIRectExtensions::SetMaxSize(Rect(img), max);
  return img;
}

Img& ImageExtensions::SetColor(Img& img, engine::Color c) {
  img.color = c;
  return img;
}
Img& ImageExtensions::SetColor(Img& img, const std::vector<float>& rgba) {
  // Short lists are filled up: {1, 0.5} gives red 1, green 0.5, blue 0 and alpha 1.
  return SetColor(img, FloatExt::ToColor(rgba));
}
Img& ImageExtensions::SetAlpha(Img& img, float a) {
  img.color.a = a;
  return img;
}

engine::Vec2 ImageExtensions::LocalPos(const Img& img) { return UIRectExtensions::LocalPos(Rect(img)); }
Img& ImageExtensions::SetLocalPos(Img& img, engine::Vec2 p) {
  return OnRect(img, [&](RT& r) { UIRectExtensions::SetLocalPos(r, p); });
}
Img& ImageExtensions::SetWorldPos(Img& img, engine::Vec2 screen) {
  return OnRect(img, [&](RT& r) { UIRectExtensions::SetWorldPos(r, screen); });
}
Img& ImageExtensions::SetLocalX(Img& img, float x) {
  return OnRect(img, [&](RT& r) { UIRectExtensions::SetLocalX(r, x); });
}
Img& ImageExtensions::SetLocalY(Img& img, float y) {
  return OnRect(img, [&](RT& r) { UIRectExtensions::SetLocalY(r, y); });
}
Img& ImageExtensions::SetScale(Img& img, float s) {
  return OnRect(img, [&](RT& r) { UIRectExtensions::SetScale(r, s); });
}
float ImageExtensions::Rotation(const Img& img) { return UIRectExtensions::Rotation(Rect(img)); }
Img& ImageExtensions::SetRotation(Img& img, float degrees) {
  return OnRect(img, [&](RT& r) { UIRectExtensions::SetRotation(r, degrees); });
}
Img& ImageExtensions::SetParent(Img& img, engine::SceneObject* parent, bool keepWorld) {
  img.Object().SetParent(parent, keepWorld);
  return img;
}
float ImageExtensions::Width(const Img& img) { return UIRectExtensions::Width(Rect(img)); }
Img& ImageExtensions::SetWidth(Img& img, float w) {
  return OnRect(img, [&](RT& r) { UIRectExtensions::SetWidth(r, w); });
}
float ImageExtensions::Height(const Img& img) { return UIRectExtensions::Height(Rect(img)); }
Img& ImageExtensions::SetHeight(Img& img, float h) {
  return OnRect(img, [&](RT& r) { UIRectExtensions::SetHeight(r, h); });
}
engine::Vec2 ImageExtensions::Size(const Img& img) { return UIRectExtensions::Size(Rect(img)); }
Img& ImageExtensions::SetSize(Img& img, engine::Vec2 size) {
  return OnRect(img, [&](RT& r) { UIRectExtensions::SetSize(r, size); });
}
Img& ImageExtensions::SetSprite(Img& img, std::shared_ptr<engine::Sprite> sprite) {
  // Only the sprite changes here. To fit the size to the new sprite, call SetNativeSizeWithMul or
  // SetMaxSize after this, not before.
  img.sprite = std::move(sprite);
  return img;
}
Img& ImageExtensions::Normalize(Img& img) {
  // Opacity, rotation and scale are reset; the tint's red, green and blue, the sprite, the
  // position and the size stay as they were.
  img.color.a = 1;
  img.Object().SetLocalRotation(0);
  img.Object().SetLocalScale({1, 1, 0});
  return img;
}

engine::Text& TextExt::SetColor(engine::Text& label, const std::vector<float>& rgba) {
  // The whole colour is replaced, alpha included: a list of three values sets alpha to 1 and
  // undoes an earlier SetAlpha, so set the alpha last.
  label.color = FloatExt::ToColor(rgba);
  return label;
}
engine::Text& TextExt::SetAlpha(engine::Text& label, float a) {
  label.color.a = a;
  return label;
}
float TextExt::Alpha(const engine::Text& label) { return label.color.a; }
engine::Text& TextExt::Set(engine::Text& label, std::string text) {
  label.text = std::move(text);
  return label;
}

}  // namespace Zelmo
