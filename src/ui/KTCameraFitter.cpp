/*
 * Start fits the camera once and then subscribes Fit to the engine's screen size event, so the
 * first fit and later ones share one calculation.
 */
#include "ui/KTCameraFitter.h"

#include "core/ZEngine.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Kuv::Cook::IceCream {

void KTCameraFitter::Start() {
  Fit();
  if (auto* engineObject = Zelmo::Core::ZEngine::Instance())
    _onResize = engineObject->OnScreenSizeChanged.Add([this] { Fit(); });
}

void KTCameraFitter::Fit() {
  if (!_camera) _camera = Object().GetComponent<engine::Camera>();
  engine::Vec2Int screen = GetWorld().ScreenSize();
  if (!_camera || screen.x <= 0) return;
  // The orthographic size is half the view's height: refWidth 32 on a 1080 x 1920 screen gives 32
  // / 1080 * 0.5 * 1920, about 28.4.
  float size = refWidth / static_cast<float>(screen.x) * 0.5f * static_cast<float>(screen.y);
  if (_camera->orthographicSize != size) _camera->orthographicSize = size;
  if (maxOrthoSize > 0 && _camera->orthographicSize > maxOrthoSize) {
    _camera->orthographicSize = maxOrthoSize;
    return;
  }
  if (minOrthoSize > 0 && _camera->orthographicSize < minOrthoSize) _camera->orthographicSize = minOrthoSize;
}

}  // namespace Kuv::Cook::IceCream
