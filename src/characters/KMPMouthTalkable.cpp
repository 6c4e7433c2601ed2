/*
 * Animates a mouth with a timer that exists only while talking, so the timer's presence is also
 * the talking state.
 */
#include "characters/KMPMouthTalkable.h"

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace Kuv::Cook::IceCream {

void KMPMouthTalkable::Talk(float eachDuration) {
  if (srMouth) srMouth->Object().SetActive(true);
  _timer = std::make_unique<Zelmo::Chrono::PeriodicTimer>(eachDuration, [this] { NextSprite(); });
}

void KMPMouthTalkable::NextSprite() {
  // An empty list would make the modulo below divide by zero.
  if (mouthSprites.empty()) return;
  // Starting from -1 with three sprites, the index runs 0, 1, 2 and then 0 again.
  _curIdx = (_curIdx + 1) % static_cast<int>(mouthSprites.size());
  if (srMouth) srMouth->sprite = mouthSprites[static_cast<std::size_t>(_curIdx)];
}

void KMPMouthTalkable::Stop() {
  _timer.reset();
  if (srMouth && !mouthSprites.empty()) srMouth->sprite = mouthSprites.front();
}

void KMPMouthTalkable::Update(float dt) {
  if (_timer) _timer->Update(dt);
}

}  // namespace Kuv::Cook::IceCream
