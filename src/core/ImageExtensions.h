#pragma once
// Short-hands for UI images (and, in TextExt, text labels). Positions and sizes are those of the
// image's UI rectangle (UIRectExtensions). Setters return the image so calls chain.
#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"

namespace engine {
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace Zelmo {

class ImageExtensions {
 public:
  using Img = engine::Image;

  // The sprite's design size times m.
  static Img& SetNativeSizeWithMul(Img& img, float m);
  // The sprite's design size, scaled down so the larger side equals max.
  static Img& SetMaxSize(Img& img, float max);
  static Img& SetColor(Img& img, engine::Color c);
  static Img& SetColor(Img& img, const std::vector<float>& rgba);
  static float Alpha(const Img& img) { return img.color.a; }
  static Img& SetAlpha(Img& img, float a);
  static Img& AddAlpha(Img& img, float d) { return SetAlpha(img, img.color.a + d); }
  static engine::Vec2 LocalPos(const Img& img);
  static Img& SetLocalPos(Img& img, engine::Vec2 p);
  static Img& SetWorldPos(Img& img, engine::Vec2 screen);
  static Img& SetLocalX(Img& img, float x);
  static Img& SetLocalY(Img& img, float y);
  static Img& SetScale(Img& img, float s);
  static float Rotation(const Img& img);
  static Img& SetRotation(Img& img, float degrees);
  static Img& SetParent(Img& img, engine::SceneObject* parent, bool keepWorld = false);
  static float Width(const Img& img);
  static Img& SetWidth(Img& img, float w);
  static float Height(const Img& img);
  static Img& SetHeight(Img& img, float h);
  static engine::Vec2 Size(const Img& img);
  static Img& SetSize(Img& img, engine::Vec2 size);
  static Img& SetSprite(Img& img, std::shared_ptr<engine::Sprite> sprite);
  // Alpha 1, no rotation, scale (1, 1, 0).
  static Img& Normalize(Img& img);

  // The image's rectangle; images live on UI objects, which carry one (added when missing).
  static engine::RectTransform& Rect(const Img& img);
};

class TextExt {
 public:
  static engine::Text& SetColor(engine::Text& label, const std::vector<float>& rgba);
  static engine::Text& SetAlpha(engine::Text& label, float a);
  static float Alpha(const engine::Text& label);
  // Sets the text and returns the label.
  static engine::Text& Set(engine::Text& label, std::string text);
};

}  // namespace Zelmo
