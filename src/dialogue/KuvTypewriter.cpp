#include "dialogue/KuvTypewriter.h"

#include <algorithm>

#include "core/StringExt.h"
#include "tween/Raise.h"

namespace Kuv {
namespace {

constexpr const char* kLineBreak = "<br>";

// The length of the markup tag at the start of s ("<color=red>", "</color>", "<br>"), or 0.
std::size_t TagLength(std::string_view s) {
  if (s.empty() || s[0] != '<') return 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i] == '>') return i > 1 ? i + 1 : 0;
    if (s[i] == '<' || s[i] == ' ') return 0;
  }
  return 0;
}

// The bytes of the UTF-8 sequence a lead byte starts; a stray byte counts alone (the label shows
// it as a replacement character).
std::size_t CodePointLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// A line cut into what each step types: one character with any tags just before it; tags at the
// end of the line join the last step.
std::vector<std::string> TypingSteps(std::string_view line) {
  std::vector<std::string> steps;
  std::string pending;
  while (!line.empty()) {
    if (std::size_t tag = TagLength(line)) {
      pending += line.substr(0, tag);
      line.remove_prefix(tag);
      continue;
    }
    std::size_t used = std::min(CodePointLength(static_cast<unsigned char>(line[0])), line.size());
    steps.push_back(pending + std::string(line.substr(0, used)));
    pending.clear();
    line.remove_prefix(used);
  }
  if (!pending.empty()) {
    if (steps.empty())
      steps.push_back(pending);
    else
      steps.back() += pending;
  }
  return steps;
}

}  // namespace

KuvTypewriter::KuvTypewriter() : KuvTypewriter(Options{}) {}

KuvTypewriter::KuvTypewriter(Options options) : _options(options) { Reset(); }

KuvTypewriter& KuvTypewriter::Reset() {
  _lines.clear();
  CurText.Next("");
  _lineIdx = -1;
  _letterIdx = -1;
  _curLine.clear();
  return *this;
}

KuvTypewriter& KuvTypewriter::AddTexts(const std::vector<std::string>& lines) {
  _lines.insert(_lines.end(), lines.begin(), lines.end());
  return *this;
}

KuvTypewriter& KuvTypewriter::Start() {
  TakeLine(0);
  StartStep();
  return *this;
}

KuvTypewriter& KuvTypewriter::SetDone() {
  _stepTimer.reset();
  CurText.Next(Zelmo::StringExt::Flatten(_lines, kLineBreak));
  Zelmo::Tween::RaiseFromCopy(OnDone);
  return *this;
}

void KuvTypewriter::Update(float dt) {
  if (_stepTimer) _stepTimer->UpdateTimer(dt);
}

void KuvTypewriter::StartStep() {
  // The finished timer is started again rather than replaced: Step runs inside its OnDone.
  if (!_stepTimer) {
    _stepTimer.emplace(_options.TypeDuration);
    _stepTimer->OnDone = [this] { Step(); };
  } else {
    _stepTimer->Reset(_options.TypeDuration);
  }
}

void KuvTypewriter::Step() {
  if (_letterIdx + 1 < static_cast<int>(_curLine.size())) {
    ++_letterIdx;
    CurText.Next(CurText.Value() + _curLine[_letterIdx]);
    StartStep();
    return;
  }
  _letterIdx = -1;
  if (_lineIdx + 1 < static_cast<int>(_lines.size())) {
    TakeLine(_lineIdx + 1);
    CurText.Next(CurText.Value() + kLineBreak);
    StartStep();
    return;
  }
  // The finished step timer stays: the writer counts as writing until SetDone or a new Start.
  Zelmo::Tween::RaiseFromCopy(OnDone);
}

void KuvTypewriter::TakeLine(int lineIdx) {
  _lineIdx = lineIdx;
  _letterIdx = -1;
  _curLine = lineIdx < static_cast<int>(_lines.size()) ? TypingSteps(_lines[lineIdx]) : std::vector<std::string>{};
}

}  // namespace Kuv
