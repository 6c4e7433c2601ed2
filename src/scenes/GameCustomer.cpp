#include "scenes/GameCustomer.h"

#include "cook/KuvCookCustomerBuilder.h"
#include "engine/Resources.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "game/KuvCookIceCreamContent.h"
#include "game/KuvCookIceCreamCustomer.h"
#include "scenes/GameKit.h"

namespace scenes {
namespace {

using engine::Prefab;
using engine::SceneObject;
namespace Cook = Kuv::Cook;

// Holds the look configuration for the scene's lifetime.
class CharacterConfigHolder : public engine::Component {
 public:
  Kuv::CharacterBuilding::KChBuilderConfig config;
};

// Each picture sorts as one unit over the bubble's back, inside the customer's group.
void SortOverBubble(SceneObject& item) {
  auto* group = item.AddComponent<engine::SortingGroup>();
  group->sortingOrder = 30;  // over the back (20) and the gauge, whose layer it shares
}

engine::SpriteRenderer* AddCheck(SceneObject& item) {
  engine::SpriteRenderer* check = AddGameSprite(item, "Check", "sprites/ui/icon_check", {1.0f, 0}, 20);
  check->Object().SetLocalScale({0.9f, 0.9f, 1});
  return check;
}

Prefab BubbleIceCreamTemplate() {
  return {"BubbleIceCream", [](SceneObject& o) {
            SortOverBubble(o);
            auto* item = o.AddComponent<Cook::KuvCookIceCreamBubbleContentIceCream>();
            SceneObject* drawing = o.AddChild("Drawing");
            drawing->SetLocalScale({0.55f, 0.55f, 1});
            auto* content = drawing->AddComponent<Cook::KuvCookIceCreamContent>();
            content->templateSr = {"Layer", [](SceneObject& l) { l.AddComponent<engine::SpriteRenderer>(); }};
            content->srTopping = drawing->AddChild("Topping")->AddComponent<engine::SpriteRenderer>();
            item->iceCream = content;
            item->srCheck = AddCheck(o);
          }};
}

Prefab BubbleFoodBeverageTemplate() {
  return {"BubbleFB", [](SceneObject& o) {
            SortOverBubble(o);
            auto* item = o.AddComponent<Cook::KuvCookIceCreamBubbleContentFB>();
            item->srContent = AddGameSprite(o, "Picture", "", {0, 0}, 5);
            item->srContent->Object().SetLocalScale({0.8f, 0.8f, 1});
            item->srCheck = AddCheck(o);
          }};
}

// The builder's bubble, holding the order's pictures and growing with the order.
void SetUpBubble(Cook::KuvCookIceCreamBubble& bubble) {
  auto& resources = bubble.GetWorld().GetResources();
  bubble.templateIceCream = BubbleIceCreamTemplate();
  bubble.templateFB = BubbleFoodBeverageTemplate();
  bubble.srBack = bubble.Object().Find("Back")->GetComponent<engine::SpriteRenderer>();
  // Beside the head, small enough that a two-item order clears the heads-up display above and
  // the machines on the counter below.
  bubble.Object().SetLocalPosition({1.9f, 3.43f, 0});
  bubble.Object().SetLocalScale({0.7f, 0.7f, 1});
  for (int n = 1; n <= 3; ++n)
    bubble.sprBacks.push_back(resources.LoadSprite("sprites/ui/bubble_" + std::to_string(n)));
}

}  // namespace

Prefab GameCustomerTemplate() {
  return {"Customer", [](SceneObject& o) {
            auto* customer = o.AddComponent<Cook::KTWIceCreamCustomer>();
            Cook::KuvCookCustomerBuilder::BuildChild(o, *customer);
            customer->bubble = Cook::KuvCookCustomerBuilder::AddBubble<Cook::KuvCookIceCreamBubble>(o);
            SetUpBubble(*customer->bubble);
          }};
}

const Kuv::CharacterBuilding::KChBuilderConfig& GameCharacterConfig(engine::World& world) {
  auto* holder = world.CreateObject("CharacterConfig")->AddComponent<CharacterConfigHolder>();
  holder->config = Kuv::CharacterBuilding::KChBuilderConfig::Load(world, "config/KChBuilderConfig");
  return holder->config;
}

}  // namespace scenes
