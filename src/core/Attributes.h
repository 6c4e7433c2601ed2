#pragma once
// Markers for how an editor shows designer-set fields. This game has no editor; the game never
// reads them. They are kept so field declarations can say what a designer may see.
#include <string>

namespace Zelmo {

// Shows a field only while the named bool field of the same component is true.
struct ConditionalHideAttribute {
  std::string ConditionalSourceField;
  bool HideInInspector = false;
};

// Shows a field without letting it be edited.
struct ReadonlyAttribute {};

}  // namespace Zelmo
