/*
 * Works out how reference pixels map to screen pixels, and which canvas in a hierarchy defines
 * that mapping. Size divides the screen by ScaleFactor and CanvasToScreen multiplies by it, so the
 * two agree as long as the screen size holds.
 */
#include "engine/Canvas.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {
namespace {

bool IsCanvas(const Canvas* c) { return c && c->Enabled() && !c->IsDestroyed(); }

}  // namespace

float Canvas::ScaleFor(Vec2Int screen, Vec2 reference, float match) {
  // A minimised window reports zero; keep the scale finite.
  float w = static_cast<float>(std::max(screen.x, 1)), h = static_cast<float>(std::max(screen.y, 1));
  float logWidth = std::log(w / std::max(reference.x, 1.0f));
  float logHeight = std::log(h / std::max(reference.y, 1.0f));
  // A 3840 x 1080 screen on the default reference has ratios 2 and 1; a match of 0.5 gives their
  // geometric mean, about 1.41.
  return std::exp(Lerp(logWidth, logHeight, Clamp01(match)));
}

float Canvas::ScaleFactor() const {
  // Zero or a negative constant falls back to 1, since Size divides by this factor.
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > kEpsilon ? constantScaleFactor : 1;
  return ScaleFor(GetWorld().ScreenSize(), referenceResolution, matchWidthOrHeight);
}

Vec2 Canvas::Size() const {
  Vec2Int screen = GetWorld().ScreenSize();
  return Vec2{static_cast<float>(screen.x), static_cast<float>(screen.y)} / ScaleFactor();
}

Affine2 Canvas::CanvasToScreen() const {
  Vec2Int screen = GetWorld().ScreenSize();
  float s = ScaleFactor();
  return Affine2::TRS({screen.x * 0.5f, screen.y * 0.5f}, 0, {s, s});
}

bool Canvas::IsRootCanvas() const {
  for (const SceneObject* o = Object().Parent(); o; o = o->Parent())
    if (IsCanvas(o->GetComponent<Canvas>())) return false;
  return true;
}

Canvas* Canvas::RootOf(const SceneObject& object) {
  Canvas* root = nullptr;
  // Walks to the top without stopping, so the highest enabled canvas wins.
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (Canvas* c = o->GetComponent<Canvas>(); IsCanvas(c)) root = c;
  return root;
}

}  // namespace engine
