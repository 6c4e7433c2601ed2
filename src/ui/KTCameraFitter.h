#pragma once
// Fits the game camera to the screen's width: the view is refWidth world units wide on every
// screen, within optional limits on the orthographic size.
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
  void Start() override { Fit(); }

 private:
  engine::Camera* _camera = nullptr;
};

}  // namespace Kuv::Cook::IceCream
