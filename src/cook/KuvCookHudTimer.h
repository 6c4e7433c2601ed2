#pragma once
// The label of the level countdown.
#include <string>

#include "engine/Component.h"
#include "engine/Text.h"

namespace Kuv::Cook {

class KuvCookHudTimer : public engine::Component {
 public:
  engine::Text* txtTimer = nullptr;  // designer-set

  void SetText(const std::string& txt) {
    if (txtTimer) txtTimer->text = txt;
  }
};

}  // namespace Kuv::Cook
