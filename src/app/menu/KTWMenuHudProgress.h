#pragma once
// The small widgets of the upgrade tabs: a bar with a caption from the current value to the next
// (or the single maximum), and a row of dots lit up to the item's step.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Kuv::Cook::IceCream {

class KTWMenuHudProgress : public engine::Component {
 public:
  engine::Image* imgFill = nullptr;       // designer-set, a filled image
  engine::Text* txtFrom = nullptr;        // designer-set
  engine::Text* txtTo = nullptr;          // designer-set
  engine::Text* txtMax = nullptr;         // designer-set
  engine::Image* imgArrowNext = nullptr;  // designer-set

  void Init() {}
  void Fill(float amount);
  // Shows the bar with "from → to".
  void Set(const std::string& from, const std::string& to);
  // Shows the single value v; the bar itself is not shown by this.
  void Max(const std::string& v);
};

class KCICHudUpgradeDots : public engine::Component {
 public:
  std::vector<engine::Image*> dots;  // designer-set

  // Dot i shows exactly when i < lvl.
  void Set(int lvl);
};

}  // namespace Kuv::Cook::IceCream
