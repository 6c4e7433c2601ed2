#pragma once
// The customer's own part components: clothes with sleeves over the hands, eyes that blink and
// show moods, and a mouth that talks and shows moods.
#include <memory>
#include <string>
#include <vector>

#include "characters/BlinkCycle.h"
#include "characters/KChCharacterPartBase.h"
#include "cook/KuvTalkingController.h"
#include "core/RangeData.h"
#include "engine/Sprite.h"

namespace Kuv::Cook {

// Designer data of a mood face; nothing reads it.
struct CustomerMoodData {
  std::string id;
  std::shared_ptr<engine::Sprite> sprite;
};

class KuvCookCustomerCloth : public CharacterBuilding::KChCharacterPartBase {
 public:
  std::vector<engine::SpriteRenderer*> srHands;  // designer-set: the sleeves over the hands

  // The body sprite, then <cloth>_<id>_hand on every sleeve.
  void UpdateSprite(const std::string& spriteId) override;
};

class KuvCookCustomerEyes : public CharacterBuilding::KChCharacterPartBase {
 public:
  std::shared_ptr<engine::Sprite> sprClose, sprHappy, sprWorry, sprAngry;  // designer-set
  Zelmo::RangeData durationOpen{2.0f, 4.0f};                               // designer-set, seconds
  Zelmo::RangeData durationClose{0.1f, 0.18f};                             // designer-set, seconds

  KuvCookCustomerEyes();
  // As every part, then starts blinking.
  void InitPart(CharacterBuilding::KChCharacter& ch, const std::string& suffix) override;
  // As every part, then remembers the new open-eye sprite.
  void UpdateSprite(const std::string& spriteId) override;

  // The open eyes of the look, blinking.
  void ResetToInit() { _timer.Play(); }
  // A mood: its sprite, no blinking.
  void SetHappy() { Show(sprHappy); }
  void SetWorry() { Show(sprWorry); }
  void SetAngry() { Show(sprAngry); }
  bool IsBlinking() const { return _timer.IsPlaying(); }

  // Blinks also while the game is paused.
  void Update(float dt) override { _timer.Update(dt); }

 private:
  void Show(const std::shared_ptr<engine::Sprite>& sprite);

  CharacterBuilding::BlinkCycle _timer{durationOpen, durationClose};
  std::shared_ptr<engine::Sprite> _sprInit;
};

class KuvCookCustomerMouth : public CharacterBuilding::KChCharacterPartBase {
 public:
  std::shared_ptr<engine::Sprite> sprWorry, sprAngry;  // designer-set
  std::vector<TalkingData> talkData;                   // designer-set

  // The talks; null until the part is initialised.
  KuvTalkingController* TalkController() const { return _talkController.get(); }

  // As every part; then the talks over the scene's sound effects (the mouth talks silently when
  // the scene has none).
  void InitPart(CharacterBuilding::KChCharacter& ch, const std::string& suffix) override;
  // As every part, then remembers the resting mouth.
  void UpdateSprite(const std::string& spriteId) override;

  void ResetToInit();
  void SetWorry();
  void SetAngry();
  // Plays one of the tag's talks; false when there is none.
  bool TalkByTag(const std::string& tag);

  // Talks also while the game is paused.
  void Update(float dt) override;

 private:
  void Show(const std::shared_ptr<engine::Sprite>& sprite);

  std::unique_ptr<KuvTalkingController> _talkController;
  std::shared_ptr<engine::Sprite> _initSpr;
};

}  // namespace Kuv::Cook
