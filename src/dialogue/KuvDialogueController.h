#pragma once
// Plays a dialogue chunk by chunk through a typewriter: Next types the next chunk, Skip shows the
// current one whole. A plain object ticked by its owner with Update(dt). The callbacks receive
// the chunk index.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ZObservable.h"
#include "dialogue/KuvDialogueConfig.h"
#include "dialogue/KuvTypewriter.h"

namespace Kuv {

class KuvDialogueController {
 public:
  class Options {
   public:
    float TypeDuration = 0.05f;  // seconds per typed character
  };

  std::function<void(int)> OnSkip;        // after a Skip
  std::function<void(int)> OnNext;        // when a chunk starts typing
  std::function<void(int)> OnWriterDone;  // when a chunk is shown whole (typed out or skipped)
  std::function<void(int)> OnComplete;    // the same, for the last chunk
  Zelmo::Generic::ZObservable<std::string> CurText{""};

  KuvDialogueController();
  explicit KuvDialogueController(Options options);

  KuvDialogueController& SetModel(std::vector<KuvDialogueChunkModel> chunks);
  // Types the first chunk (also when called again: the dialogue starts over).
  void Start();
  // Types the next chunk; false when the last one is already shown.
  bool Next();
  // Shows the current chunk whole, then raises OnSkip. Nothing before Start.
  void Skip();
  // Before the last chunk: Next once the chunk was skipped, else Skip; true. On the last chunk:
  // Skip and true while a step timer is present (also after it typed out), else false.
  bool SkipOrNext();
  bool IsLastChunk() const { return _curTextIdx >= static_cast<int>(_chunks.size()) - 1; }
  bool IsWriting() const { return _typewriter && _typewriter->IsWriting(); }
  int CurTextIdx() const { return _curTextIdx; }
  void Update(float dt);

 private:
  void OnTypewriterDone();

  int _curTextIdx = -1;
  std::vector<KuvDialogueChunkModel> _chunks;
  Options _options;
  std::unique_ptr<KuvTypewriter> _typewriter;  // none until Start
};

}  // namespace Kuv
