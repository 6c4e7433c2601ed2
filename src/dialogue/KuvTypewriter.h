#pragma once
// Types lines of text one character per step into CurText, with "<br>" between the lines. A plain
// object ticked by its owner with Update(dt). Markup tags of the text label (<color=...>, <br>)
// are typed together with the character after them, so no step shows half a tag.
//
//   KuvTypewriter writer({.TypeDuration = 0.05f});
//   writer.AddTexts({"ab", "c"}).Start();   // CurText: a, ab, ab<br>, ab<br>c, then OnDone
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ObservableTimer.h"
#include "core/ZObservable.h"

namespace Kuv {

class KuvTypewriter {
 public:
  class Options {
   public:
    float TypeDuration = 0.05f;  // seconds per step
  };

  std::function<void()> OnDone;  // when the last line is typed, or at SetDone
  Zelmo::Generic::ZObservable<std::string> CurText{""};

  KuvTypewriter();
  explicit KuvTypewriter(Options options);

  // Forgets the lines and empties CurText; the step timer stays as it is until the next Start.
  KuvTypewriter& Reset();
  KuvTypewriter& AddTexts(const std::vector<std::string>& lines);
  // Types from the first line on, one step per TypeDuration.
  KuvTypewriter& Start();
  // Stops typing and shows every line at once, then raises OnDone.
  KuvTypewriter& SetDone();
  // A step timer is present: from Start until SetDone, also after typing ended by itself.
  bool IsWriting() const { return _stepTimer.has_value(); }
  // Ticks the step timer by dt seconds.
  void Update(float dt);

 private:
  void StartStep();
  // The end of a step: the next character, else the next line, else the end.
  void Step();
  void TakeLine(int lineIdx);

  std::optional<Zelmo::Chrono::ObservableTimer> _stepTimer;
  Options _options;
  std::vector<std::string> _lines;
  int _lineIdx = -1;
  std::vector<std::string> _curLine;  // the current line cut into typing steps
  int _letterIdx = -1;                // the last step typed of the current line
};

}  // namespace Kuv
