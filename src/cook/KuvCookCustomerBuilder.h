#pragma once
// The template of the shop's customer: a child built from part sprites that stand on one origin
// (the body's centre), with arms that swing and rise, eyes that blink and show moods, a mouth that
// talks in time with the voice clips of "greetings" and "grateful", and an order bubble above the
// head carrying the patience gauge. Scenes and derived customers build their templates from it.
#include <string>
#include <vector>

#include "cook/KuvCookCustomer.h"
#include "cook/KuvCookCustomerBubble.h"
#include "engine/SceneObject.h"

namespace Kuv::Cook {

class KuvCookCustomerBuilder {
 public:
  static constexpr const char* kPartFolder = "sprites/characters";
  static constexpr const char* kSfxFolder = "audio/sfx";

  // Builds the child's parts under root and fills the customer's designer fields. The object is
  // left inactive; building the character with a look activates it.
  static void BuildChild(engine::SceneObject& root, KuvCookCustomer& customer);

  // An order bubble above the child's head-right, its patience gauge inside, hidden until shown.
  template <class TBubble>
  static TBubble* AddBubble(engine::SceneObject& root) {
    engine::SceneObject* obj = root.AddChild("Bubble");
    auto* bubble = obj->AddComponent<TBubble>();
    BuildBubble(*obj, *bubble);
    return bubble;
  }

  // The sprite ids whose hair has a piece behind the head.
  static std::vector<std::string> BackHairIds();

 private:
  static void BuildBubble(engine::SceneObject& obj, KuvCookCustomerBubble& bubble);
};

}  // namespace Kuv::Cook
