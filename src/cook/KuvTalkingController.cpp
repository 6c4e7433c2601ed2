/*
 * Plays one talk at a time from two lookups filled in the constructor, by id and by tag. Both play
 * calls end in Start, which requests the sound and shows the first frame; Update then ticks the
 * frame timer, and its expiry moves on until the frames run out. Starting a talk during another
 * replaces it without calling OnDone.
 */
#include "cook/KuvTalkingController.h"

#include "audio/ISceneAudioController.h"
#include "core/ListExt.h"

namespace Kuv {

KuvTalkingController::KuvTalkingController(const std::vector<TalkingData>& allData, ISceneAudioController* sfx)
    : _sfx(sfx) {
  for (const TalkingData& talk : allData) {
    // For a repeated id the last talk wins here, while the tag list keeps both.
    _data.insert_or_assign(talk.id, talk);
    _tags[talk.tag].push_back(talk);
  }
}

bool KuvTalkingController::Play(const std::string& id) {
  auto it = _data.find(id);
  if (it == _data.end()) return false;
  Start(it->second);
  return true;
}

bool KuvTalkingController::PlayRandomByTag(const std::string& tag) {
  const std::vector<TalkingData>* talks = GetFromTag(tag);
  if (!talks || talks->empty()) return false;
  Start(
      (*talks)[static_cast<std::size_t>(Zelmo::MathExtensions::GetRandom().Next(0, static_cast<int>(talks->size())))]);
  return true;
}

const std::vector<TalkingData>* KuvTalkingController::GetFromTag(const std::string& tag) const {
  auto it = _tags.find(tag);
  return it == _tags.end() ? nullptr : &it->second;
}

void KuvTalkingController::Update(float dt) {
  if (_frameTimer && !_frameTimer->UpdateTimer(dt)) NextFrame();
}

void KuvTalkingController::Start(const TalkingData& talk) {
  _curPlaying = &talk;
  if (_sfx) _sfx->Play(talk.id);
  _curIdx = 0;
  ShowFrame();
}

void KuvTalkingController::ShowFrame() {
  if (_curPlaying->anims.empty()) {  // a talk without frames only speaks
    // The index becomes 1, not below size 0, so OnDone runs before Play returns.
    NextFrame();
    return;
  }
  TalkAnimData frame = _curPlaying->anims[static_cast<std::size_t>(_curIdx)];
  if (OnChangeSprite) OnChangeSprite(frame.sprite);
  _frameTimer.emplace(frame.duration.GetRand());
}

void KuvTalkingController::NextFrame() {
  if (++_curIdx < static_cast<int>(_curPlaying->anims.size())) {
    ShowFrame();
    return;
  }
  _curIdx = 0;
  // Cleared before OnDone, so the handler sees IsTalking() false and can start another talk
  // without it being wiped afterwards.
  _curPlaying = nullptr;
  _frameTimer.reset();
  if (OnDone) OnDone();
}

}  // namespace Kuv
