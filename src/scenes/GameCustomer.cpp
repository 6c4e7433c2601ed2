#include "scenes/GameCustomer.h"

#include "cook/KuvCookCustomerBuilder.h"
#include "engine/Resources.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "level/KuvCookIceCreamContent.h"
#include "level/KuvCookIceCreamCustomer.h"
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

// Each picture fills its 2-unit slot, right of the patience gauge; a drink's or cake's picture
// has blank margins of its own, so its box may reach a little past the slot.
constexpr float kSlotFill = 2.0f;
constexpr float kPictureSlotFill = 2.2f;
constexpr float kPictureX = 0.2f;
// A scoop's picture (2.6 units) holds the dome in its lower half, up to 0.1 under its centre.
constexpr float kScoopBlankTop = 1.2f;

engine::SpriteRenderer* AddCheck(SceneObject& item) {
  engine::SpriteRenderer* check = AddGameSprite(item, "Check", "sprites/ui/icon_check", {1.05f, 0}, 20);
  check->Object().SetLocalScale({0.9f, 0.9f, 1});
  return check;
}

Prefab BubbleIceCreamTemplate() {
  return {"BubbleIceCream", [](SceneObject& o) {
            SortOverBubble(o);
            auto* item = o.AddComponent<Cook::KuvCookIceCreamBubbleContentIceCream>();
            item->slotHeight = kSlotFill;
            item->maxScale = 1.0f;
            SceneObject* drawing = o.AddChild("Drawing");
            drawing->SetLocalPosition({kPictureX, 0, 0});
            auto* content = drawing->AddComponent<Cook::KuvCookIceCreamContent>();
            content->templateSr = {"Layer", [](SceneObject& l) { l.AddComponent<engine::SpriteRenderer>(); }};
            content->srTopping = drawing->AddChild("Topping")->AddComponent<engine::SpriteRenderer>();
            content->scoopBlankTop = kScoopBlankTop;
            item->iceCream = content;
            item->srCheck = AddCheck(o);
          }};
}

Prefab BubbleFoodBeverageTemplate() {
  return {"BubbleFB", [](SceneObject& o) {
            SortOverBubble(o);
            auto* item = o.AddComponent<Cook::KuvCookIceCreamBubbleContentFB>();
            item->slotHeight = kPictureSlotFill;
            item->maxScale = 1.7f;
            item->srContent = AddGameSprite(o, "Picture", "", {kPictureX, 0}, 5);
            item->srCheck = AddCheck(o);
          }};
}

// The builder's bubble, holding the order's pictures and growing with the order.
void SetUpBubble(Cook::KuvCookIceCreamBubble& bubble) {
  auto& resources = bubble.GetWorld().GetResources();
  bubble.templateIceCream = BubbleIceCreamTemplate();
  bubble.templateFB = BubbleFoodBeverageTemplate();
  bubble.srBack = bubble.Object().Find("Back")->GetComponent<engine::SpriteRenderer>();
  // Beside the head, as large as a two-item order allows between the heads-up display above and
  // the machines on the counter below: an item's slot is 1.5 world units (8 mm on a 6-inch phone).
  bubble.Object().SetLocalPosition({1.9f, 3.85f, 0});
  bubble.Object().SetLocalScale({0.9f, 0.9f, 1});
  bubble.backCentreY = 0.35f;
  // The gauge stands upright along the items' left side and fills upwards.
  SceneObject* gauge = bubble.Object().Find("Patience");
  gauge->SetLocalPosition({-1.05f, 0.5f, 0});
  gauge->SetLocalRotation(90);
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
