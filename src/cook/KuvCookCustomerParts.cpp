/*
 * Lets the clothes, eyes and mouth of a customer change sprites on top of the common part
 * behaviour. Eyes and mouth each remember the look's sprite when it is updated, and return to it
 * after a blink, a mood or a talk. The eyes are driven by a blink timer, the mouth by a talking
 * controller that exists only after InitPart.
 */
#include "cook/KuvCookCustomerParts.h"

#include "audio/ISceneAudioController.h"
#include "characters/KChCharacter.h"
#include "core/ISceneStarter.h"
#include "engine/SpriteRenderer.h"

namespace Kuv::Cook {

void KuvCookCustomerCloth::UpdateSprite(const std::string& spriteId) {
  KChCharacterPartBase::UpdateSprite(spriteId);
  // Loaded once and shared by all sleeves; null entries in the list are skipped.
  std::shared_ptr<engine::Sprite> sleeve = LoadPartSprite(Model().SpritePath() + "_hand");
  for (engine::SpriteRenderer* hand : srHands)
    if (hand) hand->sprite = sleeve;
}

KuvCookCustomerEyes::KuvCookCustomerEyes() {
  _timer.OnOpen = [this] {
    // The sprite is read when the eyes open, so a changed look shows without rewiring the timer.
    if (srTarget) srTarget->sprite = _sprInit;
  };
  _timer.OnClose = [this] {
    if (srTarget) srTarget->sprite = sprClose;
  };
}

void KuvCookCustomerEyes::InitPart(CharacterBuilding::KChCharacter& ch, const std::string& suffix) {
  KChCharacterPartBase::InitPart(ch, suffix);
  _timer.Play();
}

void KuvCookCustomerEyes::UpdateSprite(const std::string& spriteId) {
  KChCharacterPartBase::UpdateSprite(spriteId);
  // Must follow the base call, which puts the new sprite on the renderer.
  if (srTarget) _sprInit = srTarget->sprite;
}

void KuvCookCustomerEyes::Show(const std::shared_ptr<engine::Sprite>& sprite) {
  if (srTarget) srTarget->sprite = sprite;
  // Without the stop, the next blink would replace the mood sprite; ResetToInit starts blinking
  // again.
  _timer.Stop();
}

void KuvCookCustomerMouth::InitPart(CharacterBuilding::KChCharacter& ch, const std::string& suffix) {
  KChCharacterPartBase::InitPart(ch, suffix);
  Zelmo::Core::ISceneStarter* starter = ch.SceneStarter();
  Zelmo::Assert::Null(starter, &Object(), "KuvCookCustomerMouth: the character has no scene starter");
  ISceneAudioController* sfx = starter ? starter->GetController<ISceneAudioController>() : nullptr;
  // Built anew on every InitPart, so the callbacks below have to be attached again each time.
  _talkController = std::make_unique<KuvTalkingController>(talkData, sfx);
  _talkController->OnChangeSprite = [this](const std::shared_ptr<engine::Sprite>& sprite) { Show(sprite); };
  _talkController->OnDone = [this] { Show(_initSpr); };
}

void KuvCookCustomerMouth::UpdateSprite(const std::string& spriteId) {
  KChCharacterPartBase::UpdateSprite(spriteId);
  if (srTarget) _initSpr = srTarget->sprite;
}

void KuvCookCustomerMouth::ResetToInit() { Show(_initSpr); }
void KuvCookCustomerMouth::SetWorry() { Show(sprWorry); }
void KuvCookCustomerMouth::SetAngry() { Show(sprAngry); }

bool KuvCookCustomerMouth::TalkByTag(const std::string& tag) {
  // Also false before InitPart, when there is no controller yet.
  return _talkController && _talkController->PlayRandomByTag(tag);
}

void KuvCookCustomerMouth::Update(float dt) {
  if (_talkController) _talkController->Update(dt);
}

void KuvCookCustomerMouth::Show(const std::shared_ptr<engine::Sprite>& sprite) {
  if (srTarget) srTarget->sprite = sprite;
}

}  // namespace Kuv::Cook
