#pragma once
// The plain button of the game: a UI tappable that shrinks a little while pressed and calls its
// action on every release inside it.
#include <functional>

#include "ui/ZTappable.h"

namespace Kuv {

class KuvBtnBase : public Zelmo::TwoDee::ZTappableUI {
 public:
  virtual void InitBtn(engine::Camera* camera, std::function<void()> onTap);
};

}  // namespace Kuv
