#pragma once
// The grown-ups' gate in front of every purchase, every address the app opens, the reset and the
// parents' corner: three digits written as words in the player's language ("seven, two, five"),
// entered on a pad of the ten digits. Every digit is drawn alone and uniformly and every key looks
// the same, so any answer that does not read the words passes one time in a thousand. A wrong
// answer shuts the gate for a while (a clock counts it down), longer when wrong answers follow
// each other. The gate is not voiced: it is for readers.
#include <array>
#include <functional>
#include <string>

#include "core/ISystem.h"
#include "engine/AppEvents.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Text.h"

namespace Zelmo {
class ZLocale;
}

namespace Kuv {

class KuvParentalGate : public engine::Component, public Zelmo::Core::ISystem {
 public:
  static constexpr int kDigits = 3;
  static constexpr float kFirstLockSeconds = 30;
  static constexpr float kLongestLockSeconds = 300;
  // A wrong answer within this long of the one before doubles the wait.
  static constexpr float kRepeatWindowSeconds = 300;

  static engine::Prefab MakePrefab();

  std::string opener = "xdg-open";  // the desktop's address opener (from the services settings)

  struct Question {
    std::array<int, kDigits> digits{};
  };
  // Three digits, each 0 to 9, drawn independently.
  static Question NewQuestion();
  // The question as the gate writes it, in the language the locale selects (English without one).
  static std::string Text(const Question& q, const Zelmo::ZLocale* locale);
  // How long the gate stays shut after a wrong answer, given how many wrong answers came in a row
  // (1 for the first).
  static float LockSeconds(int wrongInARow);

  // Shows the gate over everything; onPassed runs once the right digits were entered. Asking while
  // the gate is open replaces the waiting action. While the gate is shut it shows its clock.
  void Ask(std::function<void()> onPassed);
  bool IsShowing() const;
  bool IsLocked() const { return _lockLeft > 0; }
  float LockLeft() const { return _lockLeft; }
  const Question& Current() const { return _question; }
  const std::string& Entered() const { return _entered; }
  // Answers as a tap on a key of the pad would (0..9); the third digit decides.
  void Press(int digit);
  // Takes the last digit entered back.
  void Erase();
  void Close();
  // Opens the address past the gate with the desktop opener, then onOpened; an empty address
  // does nothing.
  void OpenAddress(const std::string& address, std::function<void()> onOpened = {});

  void InitSystem() override;
  void Update(float dt) override;

 private:
  void BuildPad(engine::SceneObject& panel);
  void Lock();
  void ShowState();
  void ShowEntered();

  engine::SceneObject* _overlay = nullptr;
  engine::SceneObject* _pad = nullptr;    // the slots and the keys
  engine::SceneObject* _clock = nullptr;  // the picture and countdown of a shut gate
  engine::Text* _txtQuestion = nullptr;
  engine::Text* _txtCountdown = nullptr;
  std::array<engine::Text*, kDigits> _txtSlots{};
  Question _question;
  std::string _entered;
  std::function<void()> _onPassed;
  float _lockLeft = 0;
  float _sinceWrong = kRepeatWindowSeconds;  // seconds since the last wrong answer
  int _wrongInARow = 0;
  engine::ScopedBackHandler _back;  // a back request closes the gate
};

}  // namespace Kuv
