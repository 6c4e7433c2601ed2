#include "dialogue/KuvDialogueController.h"

#include "tween/Raise.h"

namespace Kuv {

using Zelmo::Tween::RaiseFromCopy;

KuvDialogueController::KuvDialogueController() : KuvDialogueController(Options{}) {}

KuvDialogueController::KuvDialogueController(Options options) : _options(options) {}

KuvDialogueController& KuvDialogueController::SetModel(std::vector<KuvDialogueChunkModel> chunks) {
  _chunks = std::move(chunks);
  return *this;
}

void KuvDialogueController::Start() {
  // One typewriter for the controller's life: a Start from inside one of its callbacks must not
  // destroy the typewriter that is raising it.
  if (!_typewriter) {
    _typewriter = std::make_unique<KuvTypewriter>(KuvTypewriter::Options{_options.TypeDuration});
    _typewriter->CurText.Subscribe([this](const std::string& text) { CurText.Next(text); });
    _typewriter->OnDone = [this] { OnTypewriterDone(); };
  }
  // From the first chunk, also for a second dialogue given with SetModel; a model without chunks
  // shows nothing.
  _curTextIdx = -1;
  if (!Next()) _typewriter->Reset();
}

bool KuvDialogueController::Next() {
  if (!_typewriter || IsLastChunk()) return false;
  ++_curTextIdx;
  _typewriter->Reset().AddTexts(_chunks[_curTextIdx].Lines()).Start();
  RaiseFromCopy(OnNext, _curTextIdx);
  return true;
}

void KuvDialogueController::Skip() {
  if (!_typewriter) return;
  _typewriter->SetDone();
  RaiseFromCopy(OnSkip, _curTextIdx);
}

bool KuvDialogueController::SkipOrNext() {
  if (!IsLastChunk()) {
    if (IsWriting())
      Skip();
    else
      Next();
    return true;
  }
  if (!IsWriting()) return false;
  Skip();
  return true;
}

void KuvDialogueController::Update(float dt) {
  if (_typewriter) _typewriter->Update(dt);
}

void KuvDialogueController::OnTypewriterDone() {
  int idx = _curTextIdx;
  RaiseFromCopy(OnWriterDone, idx);
  if (IsLastChunk()) RaiseFromCopy(OnComplete, idx);
}

}  // namespace Kuv
