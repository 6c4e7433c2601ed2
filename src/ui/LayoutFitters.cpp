/*
 * Sets scale or position from measured sizes at Start, giving up early when a needed object is
 * missing or a size it divides by is not positive. Only the camera fit listens for screen size
 * changes and measures again.
 */
#include "ui/LayoutFitters.h"

#include <algorithm>

#include "core/CameraExtensions.h"
#include "core/SpriteRendererExtensions.h"
#include "core/TransformExt.h"
#include "core/ZEngine.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace Kuv {
void KuvFitToParent::Start() {
  auto* own = Object().GetComponent<engine::RectTransform>();
  engine::SceneObject* parentObject = Object().Parent();
  auto* parent = parentObject ? parentObject->GetComponent<engine::RectTransform>() : nullptr;
  if (!own || !parent) return;
  engine::Vec2 size = own->Size(), room = parent->Size();
  if (size.x <= 0 || size.y <= 0) return;
  // The smaller ratio keeps both axes inside: a 200 x 100 rectangle in 400 x 300 with offset 10
  // gives min(1.95, 2.9) = 1.95.
  Zelmo::TransformExt::SetScale(*this, std::min((room.x - offset) / size.x, (room.y - offset) / size.y));
}

void KuvAspectScaler::Start() {
  auto* own = Object().GetComponent<engine::RectTransform>();
  if (!own || referenceWidth <= 0) return;
  Zelmo::TransformExt::SetScale(*this, own->Size().x / referenceWidth);
}

void KuvSRAnchorToCamera::Start() {
  _renderer = Object().GetComponent<engine::SpriteRenderer>();
  if (!renderCamera || !_renderer) return;
  Zelmo::SpriteRendererExtensions::AnchorToCamera(*_renderer, *renderCamera, screenAnchor);
  engine::Vec2 size = _renderer->Bounds().Size();
  engine::Vec3 p = Object().Position();
  // Added to the anchored position, so anchoring comes first: a 2 x 1 sprite with sizeAnchor (0.5,
  // -1) moves by (1, -1).
  Object().SetPosition({p.x + size.x * sizeAnchor.x, p.y + size.y * sizeAnchor.y, p.z});
}

// Subscribed after the camera's fitter (which started first), so it reads the refitted view.
void KuvSRFitToCamera::Start() {
  Fit();
  if (auto* engineObject = Zelmo::Core::ZEngine::Instance())
    _onResize = engineObject->OnScreenSizeChanged.Add([this] { Fit(); });
}

void KuvSRFitToCamera::Fit() {
  _renderer = Object().GetComponent<engine::SpriteRenderer>();
  if (!renderCamera || !_renderer) return;
  // Back to 1 first, since the bounds grow with the scale and a repeated fit would otherwise
  // measure its own earlier result.
  Zelmo::TransformExt::SetScale(*this, 1);
  engine::Vec2 sprite = _renderer->Bounds().Size();
  if (sprite.x <= 0 || sprite.y <= 0) return;
  engine::Vec2 view = Zelmo::CameraExtensions::OrthoSize(*renderCamera);
  // The larger ratio leaves no gap: view 16 x 9 and sprite 4 x 3 give max(4, 3) = 4, so 16 x 12.
  Zelmo::TransformExt::SetScale(*this, std::max(view.x / sprite.x, view.y / sprite.y));
}

}  // namespace Kuv

namespace Zelmo::TwoDee {

void ZScaleFitCanvas::Start() {
  // Copied once, so the canvas must already have its scale.
  if (canvasObject && rootObject) rootObject->SetLocalScale(canvasObject->LocalScale());
}

}  // namespace Zelmo::TwoDee
