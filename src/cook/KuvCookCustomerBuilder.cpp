/*
 * Assembles a customer's object tree in code and fills the fields marked designer-set. BuildChild
 * lays out the body, face and arms, links their animators and prepares the mood sprites and talks;
 * BuildBubble adds the order bubble with its gauge. The sprites that depend on the look are not
 * loaded here: they follow when the customer's Init applies a model to the part components.
 * BuildChild must therefore run before that Init, and BuildBubble before the bubble's own.
 */
#include "cook/KuvCookCustomerBuilder.h"

#include <cmath>

#include "characters/KChCharacter.h"
#include "characters/KChCharacterParts.h"
#include "cook/KuvCookCustomerParts.h"
#include "cook/KuvCookHudPatience.h"
#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace Kuv::Cook {
namespace {

using engine::AnimationPose;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Vec2;

// One full turn in radians: as t goes from 0 to 1, the sines below complete whole cycles and end
// where they began, so looping clips join without a jump.
constexpr float kTau = 6.2831853f;
// Where the parts sit, in world units from the body's centre (the art is drawn for these).
constexpr Vec2 kHead{0, 1.8f};
// Given for the right arm. AddArm multiplies the x of shoulder and hand by side to mirror them for
// the left.
constexpr Vec2 kShoulder{1.0f, 0.62f};
constexpr Vec2 kSleeve{0, -0.5f};
constexpr Vec2 kHand{0.05f, -1.12f};
// Draw order inside the child's sorting group, back to front.
enum Order {
  // Equal values are used on purpose for parts that share a depth, such as eyes and eyebrows. The
  // bubble starts at 20, well above the sleeves at 7, and uses 20 to 22 for its back, track and
  // fill.
  kOrderHairBack,
  kOrderCloth,
  kOrderHead,
  kOrderFace,
  kOrderFaceFront,
  kOrderHairFront,
  kOrderHand,
  kOrderSleeve,
  kOrderBubble = 20
};

// The voices of each talk tag; each talk's mouth moves for as long as its clip plays.
const std::vector<std::pair<const char*, std::vector<const char*>>> kTalks{
    {"greetings", {"talk_hello", "talk_hi", "talk_hiya", "talk_hey_there"}},
    {"grateful", {"talk_thank_you", "talk_thanks", "talk_yay", "talk_yummy", "talk_delicious"}},
};
constexpr float kMouthFrame = 0.11f;  // seconds per mouth shape while talking

std::shared_ptr<engine::Sprite> PartSprite(engine::World& world, const std::string& name) {
  return world.GetResources().LoadSprite(std::string(KuvCookCustomerBuilder::kPartFolder) + "/" + name);
}

SpriteRenderer* AddRenderer(SceneObject& parent, const char* name, Vec2 at, int order) {
  SceneObject* obj = parent.AddChild(name);
  obj->SetLocalPosition({at.x, at.y, 0});
  auto* sr = obj->AddComponent<SpriteRenderer>();
  sr->sortingOrder = order;
  return sr;
}

template <class TPart>
TPart* AddPart(SceneObject& parent, const char* partId, Vec2 at, int order) {
  // partId serves both as the child's name and as the id by which a model addresses the part, so
  // it has to match the ids used in the looks, for example "eyebrows".
  SpriteRenderer* sr = AddRenderer(parent, partId, at, order);
  auto* part = sr->Object().AddComponent<TPart>();
  part->id = partId;
  part->srTarget = sr;
  return part;
}

// The motions of the body and of one arm (side -1 left, 1 right) in each state.
AnimationPose BodyIdle(float t) {
  AnimationPose pose;
  // One minus the cosine never goes below zero, so breathing only lifts the body: 0 at t = 0 and
  // 0.06 at t = 0.5.
  pose.position.y = 0.03f * (1 - std::cos(kTau * t));
  pose.scale.y = 1 + 0.012f * std::sin(kTau * t);
  return pose;
}
AnimationPose BodyWalk(float t) {  // two steps a cycle: a bob on each and a sway
  AnimationPose pose;
  // The absolute value turns one sine wave into two equal bobs, with peaks of 0.16 at t = 0.25 and
  // t = 0.75. The sway keeps its sign and leans 3 degrees one way, then the other.
  pose.position.y = 0.16f * std::fabs(std::sin(kTau * t));
  pose.rotation = 3 * std::sin(kTau * t);
  return pose;
}
engine::AnimationMotion ArmMotion(float side, float rest, float swing) {
  return [side, rest, swing](float t) {
    AnimationPose pose;
    // Only the resting angle is mirrored; the swing turns both arms the same way. With rest 4 and
    // swing 2 at t = 0.25, the right arm is at 6 degrees and the left at -2.
    pose.rotation = side * rest + swing * std::sin(kTau * t);
    return pose;
  };
}

struct Clip {
  const char* name;
  float length;
  engine::AnimationMotion body;
  float armRest, armSwing;  // degrees outwards, and of the swing
};

std::vector<Clip> Clips() {
  return {{KuvCookCustomer::kAnimIdle, 1.8f, BodyIdle, 4, 2},
          {KuvCookCustomer::kAnimWalk, 0.72f, BodyWalk, 0, 16},
          {KuvCookCustomer::kAnimRaiseHands, 0.6f, engine::HopMotion(0.3f), 150, 10}};
}

engine::Animator* AddArm(SceneObject& body, const char* name, float side, KuvCookCustomerCloth& cloth,
                         std::vector<SpriteRenderer*>& hands) {
  SceneObject* arm = body.AddChild(name);
  arm->SetLocalPosition({side * kShoulder.x, kShoulder.y, 0});
  SpriteRenderer* hand = AddRenderer(*arm, "Hand", {side * kHand.x, kHand.y}, kOrderHand);
  // The hand has one fixed sprite and no part component, so it is loaded here. Its colour comes
  // from the head, through the list it joins below.
  hand->sprite = PartSprite(body.GetWorld(), "hand");
  hand->flipX = side > 0;
  SpriteRenderer* sleeve = AddRenderer(*arm, "Sleeve", kSleeve, kOrderSleeve);
  sleeve->flipX = side > 0;
  // The sleeve gets no sprite here; it is registered with the cloth part instead.
  cloth.srHands.push_back(sleeve);
  hands.push_back(hand);
  auto* animator = arm->AddComponent<engine::Animator>();
  // The arms take the same state names and lengths as the body, so the body's clip events find a
  // matching state and the loops stay in step.
  for (const Clip& clip : Clips())
    animator->AddState({clip.name, clip.length, true, ArmMotion(side, clip.armRest, clip.armSwing)});
  return animator;
}

// The body's animator leads: each of its clips starts the arms' clip of the same name.
engine::Animator* AddAnimator(SceneObject& body, std::vector<engine::Animator*> arms) {
  auto* animator = body.AddComponent<engine::Animator>();
  for (const Clip& clip : Clips()) {
    animator->AddState({clip.name, clip.length, true, clip.body});
    // Placed at time 0 so the arms start together with the body. The pointer list is captured by
    // value because the caller's vector is gone by the time the event fires.
    animator->AddClipEvent(
        clip.name, 0,
        [arms](const std::string& state) {
          for (engine::Animator* arm : arms) arm->Play(state);
        },
        clip.name);
  }
  // The "Walk" flag alone switches between walking and idling. No transition leads to
  // "RaiseHands": the customer enters it with Play and leaves it the same way in ResetToInit.
  animator->AddTransition({"", KuvCookCustomer::kAnimWalk, KuvCookCustomer::kAnimWalk, true});
  animator->AddTransition({KuvCookCustomer::kAnimWalk, KuvCookCustomer::kAnimIdle, KuvCookCustomer::kAnimWalk, false});
  return animator;
}

std::vector<TalkingData> Talks(engine::World& world) {
  // Shape 1 appears twice so that the mouth passes through it between shapes 2 and 3, and again
  // when the cycle wraps round.
  const std::vector<std::shared_ptr<engine::Sprite>> shapes{
      PartSprite(world, "mouth_talk_2"), PartSprite(world, "mouth_talk_1"), PartSprite(world, "mouth_talk_3"),
      PartSprite(world, "mouth_talk_1")};
  std::vector<TalkingData> talks;
  for (const auto& [tag, voices] : kTalks)
    for (const char* voice : voices) {
      auto clip = world.GetResources().LoadAudioClip(std::string(KuvCookCustomerBuilder::kSfxFolder) + "/" + voice);
      // If the voice cannot be loaded, the mouth still moves for 0.6 seconds.
      const float length = clip ? clip->Length() : 0.6f;
      // Rounds to a whole number of frames, then divides the length again so that they fill the
      // clip. For 0.6 s, 0.6 / 0.11 rounds to 5 frames of 0.12 s. At least two frames are kept, so
      // even a very short clip changes the mouth shape.
      const int frames = std::max(2, static_cast<int>(std::lround(length / kMouthFrame)));
      const float each = length / static_cast<float>(frames);
      TalkingData talk{voice, tag, {}};
      // Each frame may last 10 percent less or more than its share, 0.108 to 0.132 s for a share
      // of 0.12, which keeps the talk from looking mechanical. Five frames show shapes 2, 1, 3, 1,
      // 2.
      for (int i = 0; i < frames; ++i)
        talk.anims.push_back(
            {shapes[static_cast<std::size_t>(i) % shapes.size()], Zelmo::RangeData(each * 0.9f, each * 1.1f)});
      talks.push_back(std::move(talk));
    }
  return talks;
}

}  // namespace

// The hair part loads hair_<id>_back for these ids only, so each id listed needs such a sprite.
// The looks also use h and l, which have just a front.
std::vector<std::string> KuvCookCustomerBuilder::BackHairIds() { return {"f", "g", "i", "j", "k", "m", "n"}; }

void KuvCookCustomerBuilder::BuildChild(SceneObject& root, KuvCookCustomer& customer) {
  engine::World& world = root.GetWorld();
  // The layer has to exist before the sorting group refers to it by name.
  KuvCookCustomer::EnsureSortingLayer();
  customer.sortingGroup = root.AddComponent<engine::SortingGroup>();
  customer.sortingGroup->sortingLayer = KuvCookCustomer::kSortingLayer;
  customer.character = root.AddComponent<CharacterBuilding::KChCharacter>();

  // Everything visible hangs below this object, so the body's animator can bob and tilt the figure
  // without touching the root, which the walk moves.
  SceneObject* body = root.AddChild("Body");
  // A child of the body rather than of the face, so it follows the body's motion but does not turn
  // when the head shakes.
  SpriteRenderer* hairBack = AddRenderer(*body, "HairBack", kHead, kOrderHairBack);
  auto* cloth = AddPart<KuvCookCustomerCloth>(*body, "cloth", {0, 0}, kOrderCloth);
  SceneObject* face = body->AddChild("Face");
  // The face object carries the head's offset and its parts sit at zero, so a head shake turns
  // them around the head's centre.
  face->SetLocalPosition({kHead.x, kHead.y, 0});
  customer.head = face;
  auto* head = AddPart<IceCream::KPHCharacterHead>(*face, "head", {0, 0}, kOrderHead);
  customer.eyes = AddPart<KuvCookCustomerEyes>(*face, "eyes", {0, 0}, kOrderFace);
  AddPart<IceCream::KMPCharacterBody>(*face, "eyebrows", {0, 0}, kOrderFace);
  AddPart<IceCream::KMPCharacterBody>(*face, "nose", {0, 0}, kOrderFaceFront);
  customer.mouth = AddPart<KuvCookCustomerMouth>(*face, "mouth", {0, 0}, kOrderFaceFront);
  auto* hair = AddPart<IceCream::KMPCharacterHair>(*face, "hair", {0, 0}, kOrderHairFront);
  hair->srBack = hairBack;
  hair->hasBackHairs = BackHairIds();

  // AddArm also appends to the cloth's sleeves and the head's tinted parts. Both arms must exist
  // before AddAnimator, which copies the list.
  std::vector<engine::Animator*> arms{AddArm(*body, "ArmLeft", -1, *cloth, head->srParts),
                                      AddArm(*body, "ArmRight", 1, *cloth, head->srParts)};
  customer.animator = AddAnimator(*body, arms);

  KuvCookCustomerEyes& eyes = *customer.eyes;
  // These mood sprites are the same for every look; only the normal eyes and mouth vary with the
  // model.
  eyes.sprClose = PartSprite(world, "eyes_close");
  eyes.sprHappy = PartSprite(world, "eyes_happy");
  eyes.sprWorry = PartSprite(world, "eyes_worry");
  eyes.sprAngry = PartSprite(world, "eyes_angry");
  customer.mouth->sprWorry = PartSprite(world, "mouth_worry");
  customer.mouth->sprAngry = PartSprite(world, "mouth_angry");
  customer.mouth->talkData = Talks(world);
  // Hair and arms are left out, so raising the hands does not change the size used for the hide
  // positions.
  customer.srBounds = {cloth->srTarget, head->srTarget};
  // Stays inactive until InitCharacter has applied a look and activates the object.
  root.SetActive(false);
}

void KuvCookCustomerBuilder::BuildBubble(SceneObject& obj, KuvCookCustomerBubble& bubble) {
  engine::World& world = obj.GetWorld();
  obj.SetLocalPosition({1.25f, 4.1f, 0});
  // The bubble's Init reads the x scale as its resting size, so this has to be set beforehand.
  obj.SetLocalScale({0.85f, 0.85f, 1});
  AddRenderer(obj, "Back", {0, 0}, kOrderBubble)->sprite = world.GetResources().LoadSprite("sprites/ui/bubble_1");
  SceneObject* gauge = obj.AddChild("Patience");
  gauge->SetLocalPosition({0, -0.62f, 0});
  gauge->SetLocalScale({0.9f, 0.9f, 1});
  AddRenderer(*gauge, "Track", {0, 0}, kOrderBubble + 1)->sprite =
      world.GetResources().LoadSprite("sprites/ui/gauge_back");
  SpriteRenderer* fill = AddRenderer(*gauge, "Fill", {0, 0}, kOrderBubble + 2);
  fill->sprite = world.GetResources().LoadSprite("sprites/ui/gauge_fill");
  bubble.patienceBar = fill->Object().AddComponent<KuvCookHudPatience>();
  bubble.patienceBar->srTarget = fill;
  // A new material for each bubble, so what one gauge sets on it does not show on another
  // customer's.
  bubble.patienceBar->mat = std::make_shared<engine::Material>(engine::MaterialKind::Fill, "PatienceFill");
}

}  // namespace Kuv::Cook
