#pragma once
// Two tiny states for switches and selections.
#include <optional>

namespace Zelmo {

class ToggleState {
 public:
  bool State = false;

  void Toggle() { State = !State; }
  // 1 when on, else 0.
  int Idx() const { return State ? 1 : 0; }
};

// A selection: an index (-1 when none) and the selected model.
template <class T>
class SelectState {
 public:
  int Idx = -1;
  std::optional<T> Model;

  SelectState() = default;
  SelectState(int idx, T model) : Idx(idx), Model(std::move(model)) {}

  bool Selected() const { return Idx >= 0; }
  void Reset() {
    Idx = -1;
    Model.reset();
  }
};

}  // namespace Zelmo
