/*
 * Colours the words of a text in turn and publishes each stage through CurrentText. Set queues the
 * words with their durations and calls Step, which shows the first at once; the timer ticked by
 * Update then calls Step for each later word. An empty queue ends in Clear, which drops the timer
 * and publishes the plain text.
 */
#include "dialogue/KuvTextHighlighter.h"

#include <algorithm>

#include "core/Assert.h"
#include "core/StringExt.h"

namespace Kuv {

KuvTextHighlighter::KuvTextHighlighter() : KuvTextHighlighter(Options{}) {}

KuvTextHighlighter::KuvTextHighlighter(Options options) : _options(std::move(options)) {}

KuvTextHighlighter::KuvTextHighlighter(std::string highlightColor)
    : KuvTextHighlighter(Options{std::move(highlightColor)}) {}

KuvTextHighlighter& KuvTextHighlighter::Set(std::string text, const std::vector<float>& highlightDurations) {
  _initText = std::move(text);
  _words = Zelmo::StringExt::Split(_initText, ' ');
  Zelmo::Assert::If(highlightDurations.size() >= _words.size(),
                    "highlight duration len must be greater than word in text " + _initText);
  // Words left from an earlier Set are dropped, so a new text takes over at once.
  _queue.clear();
  std::size_t count = std::min(_words.size(), highlightDurations.size());
  for (std::size_t i = 0; i < count; ++i) _queue.push_back({static_cast<int>(i), _words[i], highlightDurations[i]});
  Step();
  return *this;
}

void KuvTextHighlighter::Clear() {
  _queue.clear();
  _timer.reset();
  CurrentText.Next(_initText);
}

void KuvTextHighlighter::Update(float dt) {
  if (_timer) _timer->UpdateTimer(dt);
}

void KuvTextHighlighter::Step() {
  if (_queue.empty()) {
    // Also from inside the timer's OnDone, which touches nothing of the timer afterwards.
    Clear();
    return;
  }
  Word word = _queue.front();
  _queue.pop_front();
  CurrentText.Next(Highlighted(word.Idx));
  if (_timer) {
    // Restarted in place, since Step may be running inside this timer's OnDone.
    _timer->Reset(word.Duration);
  } else {
    _timer.emplace(word.Duration);
    _timer->OnDone = [this] { Step(); };
  }
}

std::string KuvTextHighlighter::Highlighted(int idx) const {
  std::string out;
  for (int i = 0; i < static_cast<int>(_words.size()); ++i) {
    out += ' ';
    out += i == idx ? "<color=" + _options.HighlightColor + ">" + _words[i] + "</color>" : _words[i];
  }
  // Each word was given a blank before it; this removes the leading one.
  return Zelmo::StringExt::Trim(out);
}

}  // namespace Kuv
