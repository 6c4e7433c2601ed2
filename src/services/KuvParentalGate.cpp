#include "services/KuvParentalGate.h"

#include <algorithm>
#include <cmath>

#include "core/MathExtensions.h"
#include "core/ZEngine.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "locale/ZLocaleSystem.h"
#include "platform/OpenAddress.h"
#include "platform/OverlayKit.h"
#include "services/KuvConstants.h"

namespace Kuv {
namespace {
constexpr engine::Color kInk = engine::Color::Hex(0x5B3A29);
constexpr std::array<const char*, 10> kEnglishDigits = {"zero", "one", "two",   "three", "four",
                                                        "five", "six", "seven", "eight", "nine"};
// The pad: two rows of five equal keys, 1 to 5 above 6 to 9 and 0.
constexpr std::array<int, 10> kPadOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
constexpr float kKey = 180, kKeyStep = 225;

std::string TextOf(const Zelmo::ZLocale* locale, const std::string& key, const char* fallback) {
  if (locale)
    if (auto text = locale->GetText(key)) return *text;
  return fallback;
}

// The pattern with {0}, {1}, ... replaced by the values in order.
std::string Format(std::string pattern, const std::array<std::string, KuvParentalGate::kDigits>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    if (std::size_t at = pattern.find(mark); at != std::string::npos) pattern.replace(at, mark.size(), values[i]);
  }
  return pattern;
}

std::string Clock(float seconds) {
  const int whole = static_cast<int>(std::ceil(seconds));
  const int s = whole % 60;
  return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}
}  // namespace

KuvParentalGate::Question KuvParentalGate::NewQuestion() {
  auto& random = Zelmo::MathExtensions::GetRandom();
  Question q;
  for (int& digit : q.digits) digit = random.Next(0, 10);
  return q;
}

std::string KuvParentalGate::Text(const Question& q, const Zelmo::ZLocale* locale) {
  std::array<std::string, kDigits> words;
  for (int i = 0; i < kDigits; ++i)
    words[i] = TextOf(locale, "gate_digit_" + std::to_string(q.digits[i]), kEnglishDigits[q.digits[i]]);
  return Format(TextOf(locale, "gate_question", "For grown-ups: enter {0}, {1}, {2}"), words);
}

float KuvParentalGate::LockSeconds(int wrongInARow) {
  const int doublings = std::clamp(wrongInARow - 1, 0, 8);
  return std::min(kFirstLockSeconds * static_cast<float>(1 << doublings), kLongestLockSeconds);
}

engine::Prefab KuvParentalGate::MakePrefab() {
  return {"KuvParentalGate", [](engine::SceneObject& object) {
            object.AddComponent<KuvParentalGate>()->opener =
                KuvConstants::Settings(object.GetWorld().GetResources()).opener;
          }};
}

void KuvParentalGate::InitSystem() {
  _overlay = platform::MakeOverlayRoot(GetWorld(), "ParentalGate", platform::kOverlayOrder + 30,
                                       engine::Color::Hex(0x000000C0, true));
  _overlay->SetParent(&Object());
  engine::Image* panel = platform::AddPicture(*_overlay, "Panel", "sprites/ui/panel_wide", {0, 0}, {1500, 960});
  platform::AddPicture(panel->Object(), "Lock", "sprites/ui/icon_lock", {-600, 340}, {120, 120})->raycastTarget = false;
  _txtQuestion = platform::AddCaption(panel->Object(), "Question", "", {0, 330}, {1020, 170}, 54, kInk);
  BuildPad(panel->Object());
  _clock = panel->Object().AddChild("Clock");
  platform::AddPicture(*_clock, "Picture", "sprites/ui/icon_clock", {0, 0}, {340, 340})->raycastTarget = false;
  _txtCountdown = platform::AddCaption(*_clock, "Countdown", "", {0, -260}, {500, 140}, 110, kInk);
  platform::AddPictureButton(panel->Object(), "Close", "sprites/ui/icon_close", {640, 370}, {160, 160},
                             [this] { Close(); });
}

void KuvParentalGate::BuildPad(engine::SceneObject& panel) {
  _pad = panel.AddChild("Pad");
  for (int i = 0; i < kDigits; ++i) {
    engine::Image* slot = platform::AddPicture(*_pad, "Slot" + std::to_string(i + 1), "sprites/ui/level_item",
                                               {(i - 1) * 150.0f, 150}, {130, 130});
    slot->raycastTarget = false;
    _txtSlots[i] = platform::AddCaption(slot->Object(), "Digit", "", {0, 0}, {130, 130}, 80, engine::Color::White());
  }
  platform::AddPictureButton(*_pad, "Erase", "sprites/ui/icon_back", {400, 150}, {160, 160}, [this] { Erase(); });
  for (std::size_t i = 0; i < kPadOrder.size(); ++i) {
    const int digit = kPadOrder[i];
    const engine::Vec2 at{(static_cast<float>(i % 5) - 2) * kKeyStep, i < 5 ? -60.0f : -60.0f - kKeyStep};
    engine::Image* key =
        platform::AddPictureButton(*_pad, "Key" + std::to_string(digit), "sprites/ui/button_round_blue", at,
                                   {kKey, kKey}, [this, digit] { Press(digit); });
    platform::AddCaption(key->Object(), "Number", std::to_string(digit), {0, 0}, {kKey, kKey}, 96,
                         engine::Color::White());
  }
}

void KuvParentalGate::Ask(std::function<void()> onPassed) {
  _question = NewQuestion();
  _entered.clear();
  _onPassed = std::move(onPassed);
  _overlay->SetActive(true);
  ShowState();
  _back.Set(GetWorld().GetAppEvents(), [this] {
    Close();
    return true;
  });
}

bool KuvParentalGate::IsShowing() const { return _overlay && _overlay->ActiveSelf(); }

void KuvParentalGate::Press(int digit) {
  if (!IsShowing() || IsLocked() || digit < 0 || digit > 9) return;
  _entered += static_cast<char>('0' + digit);
  ShowEntered();
  if (static_cast<int>(_entered.size()) < kDigits) return;
  bool right = true;
  for (int i = 0; i < kDigits; ++i) right = right && _entered[i] - '0' == _question.digits[i];
  if (!right) return Lock();
  _wrongInARow = 0;
  auto onPassed = std::exchange(_onPassed, nullptr);
  Close();
  if (onPassed) onPassed();
}

void KuvParentalGate::Erase() {
  if (_entered.empty()) return;
  _entered.pop_back();
  ShowEntered();
}

// The waiting action stays: a grown-up who mistyped answers the new question once the clock ran out.
void KuvParentalGate::Lock() {
  _wrongInARow = _sinceWrong < kRepeatWindowSeconds ? _wrongInARow + 1 : 1;
  _sinceWrong = 0;
  _lockLeft = LockSeconds(_wrongInARow);
  _entered.clear();
  ShowState();
}

void KuvParentalGate::ShowState() {
  if (!_overlay) return;
  const bool locked = IsLocked();
  _pad->SetActive(!locked);
  _clock->SetActive(locked);
  const Zelmo::ZLocale* locale = Zelmo::Core::ZEngine::Instance()
                                     ? Zelmo::Core::ZEngine::Instance()->GetSystem<Zelmo::ZLocaleSystem>(false)
                                     : nullptr;
  _txtQuestion->text =
      locked ? TextOf(locale, "gate_wait", "For grown-ups: please wait a moment.") : Text(_question, locale);
  _txtCountdown->text = Clock(_lockLeft);
  ShowEntered();
}

void KuvParentalGate::ShowEntered() {
  for (int i = 0; i < kDigits; ++i)
    _txtSlots[i]->text = i < static_cast<int>(_entered.size()) ? std::string(1, _entered[i]) : "";
}

void KuvParentalGate::Update(float) {
  const float dt = GetWorld().GetTime().unscaledDeltaTime;
  _sinceWrong = std::min(_sinceWrong + dt, kRepeatWindowSeconds);
  if (!IsLocked()) return;
  _lockLeft = std::max(0.0f, _lockLeft - dt);
  if (!IsShowing()) return;
  if (IsLocked()) {
    _txtCountdown->text = Clock(_lockLeft);
    return;
  }
  // The clock ran out with the gate open: a new question.
  _question = NewQuestion();
  _entered.clear();
  ShowState();
}

void KuvParentalGate::Close() {
  _back.Clear();
  _onPassed = nullptr;
  _entered.clear();
  if (_overlay) _overlay->SetActive(false);
}

void KuvParentalGate::OpenAddress(const std::string& address, std::function<void()> onOpened) {
  if (address.empty()) return;
  Ask([this, address, onOpened = std::move(onOpened)] {
    if (platform::OpenAddress(address, opener) && onOpened) onOpened();
  });
}

}  // namespace Kuv
