/*
 * Puts a spoken-style addition question in front of an action and runs that action only when the
 * right sum is picked. Ask draws a question, stores the action and shows the overlay; a choice
 * button leads to Choose, which closes the overlay before running the action. OpenAddress is a
 * caller of Ask whose action opens the address. InitSystem has to run before Ask, because Ask
 * writes through the text pointers it fills in.
 */
#include "services/KuvParentalGate.h"

#include <algorithm>

#include "core/MathExtensions.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "platform/OpenAddress.h"
#include "platform/OverlayKit.h"
#include "services/KuvConstants.h"

namespace Kuv {
namespace {
constexpr engine::Color kInk = engine::Color::Hex(0x5B3A29);
constexpr std::array<const char*, 21> kWords = {"zero",     "one",      "two",      "three",   "four",    "five",
                                                "six",      "seven",    "eight",    "nine",    "ten",     "eleven",
                                                "twelve",   "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                                                "eighteen", "nineteen", "twenty"};
}  // namespace

std::string KuvParentalGate::InWords(int n) {
  // The range check comes before the lookup, since the number is used directly as the index: 7
  // gives "seven", while 21 or -1 falls back to digits.
  return n >= 0 && n < static_cast<int>(kWords.size()) ? kWords[n] : std::to_string(n);
}

std::string KuvParentalGate::Question::Text() const {
  return "Grown-ups: what is " + InWords(a) + " plus " + InWords(b) + "?";
}

KuvParentalGate::Question KuvParentalGate::NewQuestion() {
  auto& random = Zelmo::MathExtensions::GetRandom();
  Question q;
  // The upper bound is exclusive, so each number is 3 to 9 and the sum 6 to 18. The wrong answers
  // then stay within 4 to 20.
  q.a = random.Next(3, 10);
  q.b = random.Next(3, 10);
  int sum = q.a + q.b;
  // Two wrong numbers close to the sum, so guessing by size does not help.
  std::vector<int> near = {sum - 2, sum - 1, sum + 1, sum + 2};
  int first = random.Next(0, 4);
  // Stepping 1 to 3 places on, modulo 4, can never land on the first pick, so the two wrong
  // numbers differ. For 7 + 5, near is 10, 11, 13, 14; first = 3 and a step of 2 give second = 1,
  // so the choices are 12, 14, 11.
  int second = (first + random.Next(1, 4)) % 4;
  q.choices = {sum, near[first], near[second]};
  // The sum starts in slot 0 and changes places with a random slot, possibly its own, so its
  // position tells nothing.
  std::swap(q.choices[0], q.choices[random.Next(0, 3)]);
  return q;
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
  engine::Image* panel = platform::AddPicture(*_overlay, "Panel", "sprites/ui/panel_wide", {0, 0}, {1300, 700});
  platform::AddPicture(panel->Object(), "Lock", "sprites/ui/icon_lock", {-540, 230}, {120, 120})->raycastTarget = false;
  _txtQuestion = platform::AddCaption(panel->Object(), "Question", "", {40, 200}, {1050, 140}, 52, kInk);
  for (int i = 0; i < 3; ++i) {
    // The buttons sit at x = -330, 0 and 330. The index is captured by value because the loop
    // variable is gone when a tap arrives.
    engine::Image* button =
        platform::AddPictureButton(panel->Object(), "Choice" + std::to_string(i + 1), "sprites/ui/button_round_blue",
                                   {static_cast<float>(-330 + 330 * i), -110}, {230, 230}, [this, i] { Choose(i); });
    _txtChoices[i] =
        platform::AddCaption(button->Object(), "Number", "", {0, 0}, {230, 230}, 96, engine::Color::White());
  }
  platform::AddPictureButton(panel->Object(), "Close", "sprites/ui/icon_close", {585, 295}, {170, 170},
                             [this] { Close(); });
}

// Asking again while a question is open replaces both the question and the waiting action; the
// earlier action is dropped without running.
void KuvParentalGate::Ask(std::function<void()> onPassed) {
  _question = NewQuestion();
  _onPassed = std::move(onPassed);
  _txtQuestion->text = _question.Text();
  for (int i = 0; i < 3; ++i) _txtChoices[i]->text = std::to_string(_question.choices[i]);
  _overlay->SetActive(true);
  _back.Set(GetWorld().GetAppEvents(), [this] {
    Close();
    return true;
  });
}

bool KuvParentalGate::IsShowing() const { return _overlay && _overlay->ActiveSelf(); }

void KuvParentalGate::Choose(int index) {
  // Ignores a tap that arrives after closing and keeps the index within the three choices.
  if (!IsShowing() || index < 0 || index > 2) return;
  bool right = _question.choices[index] == _question.a + _question.b;
  // The action is taken out first because Close clears it. Running it after Close lets it call Ask
  // again without its new question being hidden. A wrong answer drops the action.
  auto onPassed = std::exchange(_onPassed, nullptr);
  Close();
  if (right && onPassed) onPassed();
}

void KuvParentalGate::Close() {
  _back.Clear();
  _onPassed = nullptr;
  if (_overlay) _overlay->SetActive(false);
}

void KuvParentalGate::OpenAddress(const std::string& address, std::function<void()> onOpened) {
  if (address.empty()) return;
  // The address is copied into the action, which may run long after the caller's string has gone.
  // onOpened runs only if the platform call reports success.
  Ask([this, address, onOpened = std::move(onOpened)] {
    if (platform::OpenAddress(address, opener) && onOpened) onOpened();
  });
}

}  // namespace Kuv
