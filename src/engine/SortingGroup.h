#pragma once
// Makes its object's subtree sort as one unit at the group's layer and order among everything
// else; inside the group, renderers sort among themselves as usual.
#include <string>

#include "engine/Component.h"
#include "engine/SortingLayers.h"

namespace engine {

class SortingGroup : public Component {
 public:
  SortingLayer sortingLayer;
  int sortingOrder = 0;

  int SortingLayerValue() const { return sortingLayer.Value(); }
};

}  // namespace engine
