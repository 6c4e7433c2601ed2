#pragma once
// Colours one word after another of a text, each for its own duration, then shows the plain text
// again. A plain object ticked by its owner with Update(dt); CurrentText carries each step.
//
//   KuvTextHighlighter h("green");
//   h.Set("one two", {1, 1});   // <color=green>one</color> two, then one <color=green>two</color>,
//                               // then one two
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/ObservableTimer.h"
#include "core/ZObservable.h"

namespace Kuv {

class KuvTextHighlighter {
 public:
  class Options {
   public:
    std::string HighlightColor = "green";  // a colour the text label reads
  };
  class Word {
   public:
    int Idx = 0;
    std::string Txt;
    float Duration = 0;  // seconds
  };

  Zelmo::Generic::ZObservable<std::string> CurrentText{""};  // empty until the first Set

  KuvTextHighlighter();
  explicit KuvTextHighlighter(Options options);
  explicit KuvTextHighlighter(std::string highlightColor);

  // Highlights the words of text (split at each blank), word i for highlightDurations[i]. Words
  // beyond the durations given are left plain (a development build reports the shortfall).
  KuvTextHighlighter& Set(std::string text, const std::vector<float>& highlightDurations);
  // Back to the plain text at once.
  void Clear();
  void Update(float dt);

 private:
  // Highlights the next queued word, or ends with the plain text.
  void Step();
  std::string Highlighted(int idx) const;

  std::string _initText;
  std::vector<std::string> _words;
  std::optional<Zelmo::Chrono::ObservableTimer> _timer;  // none when idle
  std::deque<Word> _queue;
  Options _options;
};

}  // namespace Kuv
