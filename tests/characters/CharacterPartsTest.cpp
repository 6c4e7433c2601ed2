// Applying a look to a character's part components, and the small animation components that
// blink, talk and walk.
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "characters/KChCharacter.h"
#include "characters/KChCharacterParts.h"
#include "characters/KMPEyeBlinkable.h"
#include "characters/KMPMouthTalkable.h"
#include "characters/KuvCharacter.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"

namespace {

using namespace Kuv::CharacterBuilding;
using engine::Color;
using engine::SpriteRenderer;
using Kuv::Cook::IceCream::KMPCharacterBody;
using Kuv::Cook::IceCream::KMPCharacterHair;
using Kuv::Cook::IceCream::KPHCharacterHead;

// Parts are added under root before InitCharacter runs, since that call matches the entries of a
// look with the parts by id. The character itself sits on root, whose active flag InitCharacter
// also sets.
class CharacterParts : public testing_support::CharacterWorldTest {
 protected:
  engine::SceneObject* root = world.CreateObject("Child");
  KChCharacter* character = root->AddComponent<KChCharacter>();

  SpriteRenderer* Renderer(const char* name) { return root->AddChild(name)->AddComponent<SpriteRenderer>(); }
  // The part and its renderer share one child object named after the id. Ids need not be unique:
  // two parts added with the same id both take that entry of the look.
  template <class TPart>
  TPart* AddPart(const char* partId) {
    SpriteRenderer* sr = Renderer(partId);
    auto* part = sr->Object().AddComponent<TPart>();
    part->id = partId;
    part->srTarget = sr;
    return part;
  }
  std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    return world.GetResources().LoadSprite("sprites/characters/" + name);
  }
  CharacterModel Look(std::vector<CharacterPartModel> parts) {
    CharacterModel model;
    model.parts = std::move(parts);
    return model;
  }
};

// The style "f" is listed in hasBackHairs, so it loads a front and a back sprite, and both get the
// same tint. The style "a" is not listed, so switching to it must clear the back renderer, or the
// old back piece would stay behind the new front.
TEST_F(CharacterParts, HairLoadsItsFrontAndBackPiecesBothTintedByItsRange) {
  auto* hair = AddPart<KMPCharacterHair>("hair");
  hair->srBack = Renderer("HairBack");
  hair->hasBackHairs = {"f"};
  // Hidden first, so that the active check below proves that InitCharacter shows the character.
  root->SetActive(false);
  character->InitCharacter(nullptr, &config, Look({{"hair", "f", ColorModel("red", 0.3f)}}), "_unused");

  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_EQ(hair->srTarget->sprite, Sprite("hair_f_front"));
  EXPECT_EQ(hair->srBack->sprite, Sprite("hair_f_back"));
  // The index ties this test to the order of the shipped configuration: its sixth entry has to be
  // the hair.
  const Color red = config.partModels[5].GetColor("red", 0.3f);
  EXPECT_EQ(hair->srTarget->color, red);
  EXPECT_EQ(hair->srBack->color, red);

  character->UpdatePartSprite("hair", "a");  // a style without a back piece
  EXPECT_EQ(hair->srTarget->sprite, Sprite("hair_a_front"));
  EXPECT_EQ(hair->srBack->sprite, nullptr);
  // UpdatePartSprite also writes the new style into the part's own model, not just into the
  // renderer.
  EXPECT_EQ(hair->Model().spriteId, "a");
}

// The look names the head alone. The eyes have no entry, so the sprite set on them beforehand has
// to survive InitCharacter.
TEST_F(CharacterParts, TheHeadTintsItsEarsAndHandsAndPartsWithoutAModelKeepTheirLook) {
  auto* head = AddPart<KPHCharacterHead>("head");
  SpriteRenderer* hand = Renderer("Hand");
  head->srParts = {hand};
  auto* eyes = AddPart<KMPCharacterBody>("eyes");
  eyes->srTarget->sprite = Sprite("eyes_happy");
  character->InitCharacter(nullptr, &config, Look({{"head", "b", ColorModel("brown", 1)}}), "");

  const Color skin = config.partModels[0].GetColor("brown", 1);
  // White is also what a missing range gives, so a white skin could not show that the brown range
  // was found.
  EXPECT_NE(skin, Color::White());
  EXPECT_EQ(head->srTarget->sprite, Sprite("head_b"));
  EXPECT_EQ(head->srTarget->color, skin);
  EXPECT_EQ(hand->color, skin);
  EXPECT_EQ(eyes->srTarget->sprite, Sprite("eyes_happy"));
  // PartRenderers gives one main renderer per part, in the order the parts were added. The hand is
  // tinted through srParts but is not listed.
  EXPECT_EQ(character->PartRenderers(), (std::vector<SpriteRenderer*>{head->srTarget, eyes->srTarget}));
}

TEST_F(CharacterParts, ARangeThePartDoesNotHaveTintsItWhite) {
  auto* nose = AddPart<KMPCharacterBody>("nose");
  // Starting from black shows that the white was written by InitCharacter and is not left over
  // from the renderer.
  nose->srTarget->color = Color::Black();
  character->InitCharacter(nullptr, &config, Look({{"nose", "a", ColorModel("brown", 0.5f)}}), "");
  EXPECT_EQ(nose->srTarget->color, Color::White());
}

// Both parts share the id "cloth" and take the same entry. A hand appends its handId to the sprite
// name, giving cloth_a_hand, while a foot without a side keeps plain cloth_a.
TEST_F(CharacterParts, HandsAndFeetNameTheirSideAndTheLookSuffix) {
  auto* hand = AddPart<KMPCharacterHand>("cloth");
  hand->handId = "hand";
  auto* foot = AddPart<KMPCharacterFoot>("cloth");
  character->InitCharacter(nullptr, &config, Look({{"cloth", "a", std::nullopt}}), "");
  EXPECT_EQ(hand->srTarget->sprite, Sprite("cloth_a_hand"));
  EXPECT_EQ(foot->srTarget->sprite, Sprite("cloth_a"));
  EXPECT_EQ(character->GetParts("cloth").size(), 2u);
}

// The sprites are made in memory and compared by pointer, so each call to Make yields a distinct
// one whatever its name.
class Animations : public testing_support::CharacterWorldTest {
 protected:
  engine::SceneObject* face = world.CreateObject("Face");
  std::shared_ptr<engine::Sprite> open = Make("open"), closed = Make("closed"), wide = Make("wide");
  static std::shared_ptr<engine::Sprite> Make(const char* name) {
    return std::make_shared<engine::Sprite>(name, nullptr, engine::Vec2{1, 1});
  }
};

// Fixed ranges replace random lengths, so that each tick's state can be foretold.
TEST_F(Animations, EyesStayOpenThenCloseForAMomentOverAndOver) {
  auto* eyes = face->AddComponent<Kuv::Cook::IceCream::KMPEyeBlinkable>();
  auto* sr = face->AddComponent<SpriteRenderer>();
  eyes->targets = {{sr, open, closed}};
  eyes->durationOpen = Zelmo::RangeData(1);
  eyes->durationClose = Zelmo::RangeData(0.5f);
  eyes->Play();
  std::vector<bool> shut;
  for (int i = 0; i < 16; ++i) {
    eyes->Update(0.25f);
    shut.push_back(sr->sprite == closed);
  }
  // A timer ends on the first tick past its length: shut from 1.25 s for three ticks, then again.
  std::vector<bool> expected(16, false);
  // One round is eight ticks: five of 0.25 s to pass 1 s open, then three to pass 0.5 s shut. The
  // second blink therefore starts at index 4 + 8 = 12.
  for (int i : {4, 5, 6, 12, 13, 14}) expected[static_cast<std::size_t>(i)] = true;
  EXPECT_EQ(shut, expected);

  eyes->Update(0.0f);
  eyes->Stop(true);
  EXPECT_EQ(sr->sprite, open);
  // Three seconds would hold two rounds of 1.5 s, so they show that Stop ended the blinking and
  // did not merely open the eyes once.
  for (int i = 0; i < 30; ++i) eyes->Update(0.1f);
  EXPECT_EQ(sr->sprite, open);
}

TEST_F(Animations, AMouthCyclesItsSpritesWhileTalkingAndRestsOnTheFirst) {
  auto* mouth = face->AddComponent<Kuv::Cook::IceCream::KMPMouthTalkable>();
  mouth->srMouth = face->AddComponent<SpriteRenderer>();
  mouth->mouthSprites = {open, wide};
  // Each tick of 0.101 s just passes the interval of 0.1 s, so every Update changes the sprite
  // once. The first change shows sprite 0, and the sixth leaves the mouth on "wide", which makes
  // the return to "open" at Stop visible.
  mouth->Talk(0.1f);
  std::vector<std::shared_ptr<engine::Sprite>> shown;
  for (int i = 0; i < 6; ++i) {
    mouth->Update(0.101f);
    shown.push_back(mouth->srMouth->sprite);
  }
  EXPECT_EQ(shown, (std::vector<std::shared_ptr<engine::Sprite>>{open, wide, open, wide, open, wide}));
  mouth->Stop();
  EXPECT_EQ(mouth->srMouth->sprite, open);
  EXPECT_FALSE(mouth->IsTalking());
}

TEST_F(Animations, AFigureWalksLinearlyAfterItsDelayAndGoesBackToItsStart) {
  // Placed before InitCharacter, so that (1, 2) is the start that ResetPos goes back to at the
  // end.
  face->SetLocalPosition({1, 2, 0});
  auto* figure = face->AddComponent<Kuv::KuvCharacter>();
  figure->InitCharacter();
  std::vector<bool> moving;
  figure->IsMoving.Subscribe([&](bool m) { moving.push_back(m); });
  int arrived = 0;
  figure->MoveX(5, 1.0f, 0.5f, [&] { ++arrived; });
  // The 0.1 s left over from the delay is not carried into the walk: half of the way from 1 to 5
  // gives 3, where a carried rest would give 3.4.
  figure->UpdateCharacter(0.6f).UpdateCharacter(0.5f);  // the delay ends, then half the walk
  EXPECT_FLOAT_EQ(face->Position().x, 3);
  EXPECT_FLOAT_EQ(face->Position().y, 2);
  // The walk has now had 1.1 s of its 1 s; the position stops at the target instead of running
  // past it.
  figure->UpdateCharacter(0.6f);
  EXPECT_FLOAT_EQ(face->Position().x, 5);
  EXPECT_EQ(arrived, 1);
  // Subscribing does not deliver the current value, so the list holds just the start and the end
  // of the walk.
  EXPECT_EQ(moving, (std::vector<bool>{true, false}));

  int waited = 0;
  figure->Move(engine::Vec2{9, 9}, 1.0f).Delay(0.2f, [&] { ++waited; }).UpdateCharacter(0.3f);
  EXPECT_EQ(waited, 1);
  figure->ResetPos();
  // A whole second more shows that ResetPos also dropped the pending walk to (9, 9); otherwise the
  // figure would leave its start again.
  figure->UpdateCharacter(1.0f);
  EXPECT_FLOAT_EQ(face->Position().x, 1);
  EXPECT_FLOAT_EQ(face->Position().y, 2);
}

}  // namespace
