#pragma once
// The grown-ups' gate in front of every purchase and every address the app opens: a sum written
// in words ("What is seven plus five?") with three numbers to choose from. A different sum each
// time; a wrong answer or the close button shuts the gate and nothing happens.
#include <array>
#include <functional>
#include <string>

#include "core/ISystem.h"
#include "engine/AppEvents.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Text.h"

namespace Kuv {

class KuvParentalGate : public engine::Component, public Zelmo::Core::ISystem {
 public:
  static engine::Prefab MakePrefab();

  std::string opener = "xdg-open";  // the desktop's address opener (from the services settings)

  struct Question {
    int a = 0, b = 0;
    std::array<int, 3> choices{};  // one of them is a + b
    std::string Text() const;
  };
  // A new sum of two numbers from 3 to 9 and three different choices around it.
  static Question NewQuestion();
  // The number in words, 0 to 20.
  static std::string InWords(int n);

  // Shows the gate over everything; onPassed runs once the right number was tapped. Asking while
  // the gate is open replaces the waiting action.
  void Ask(std::function<void()> onPassed);
  bool IsShowing() const;
  const Question& Current() const { return _question; }
  // Answers as a tap on the choice would (index 0..2).
  void Choose(int index);
  void Close();
  // Opens the address past the gate with the desktop opener, then onOpened; an empty address
  // does nothing.
  void OpenAddress(const std::string& address, std::function<void()> onOpened = {});

  void InitSystem() override;

 private:
  engine::SceneObject* _overlay = nullptr;
  engine::Text* _txtQuestion = nullptr;
  std::array<engine::Text*, 3> _txtChoices{};
  Question _question;
  std::function<void()> _onPassed;
  engine::ScopedBackHandler _back;  // a back request closes the gate
};

}  // namespace Kuv
