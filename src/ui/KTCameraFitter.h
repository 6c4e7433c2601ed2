#pragma once
// Fits the game camera to the screen's width: the view is refWidth world units wide on every
// screen, within optional limits on the orthographic size. It fits again whenever the window
// changes size, so the stand stays whole on the new shape.
#include "core/ZEvent.h"
#include "engine/Component.h"

namespace engine {
class Camera;
}

namespace Kuv::Cook::IceCream {

class KTCameraFitter : public engine::Component {
 public:
  float refWidth = 32;     // world units across the screen
  float maxOrthoSize = 0;  // 0: no upper limit
  float minOrthoSize = 0;  // 0: no lower limit

  // Sets the camera on its object (when there is one) to the fitted size.
  void Fit();
  void Start() override;

 private:
  engine::Camera* _camera = nullptr;
  Zelmo::Generic::ZScopedSubscription _onResize;
};

}  // namespace Kuv::Cook::IceCream
