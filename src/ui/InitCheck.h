#pragma once
// A widget's memory of its Init… call. The owner calls Init… (usually from its scene
// controller's InitSceneController) before anyone can press the widget; a press that comes first
// is a wiring fault, which development builds report once per widget, naming the missing call.
// The widget then behaves as it always did before its Init… (most ignore the press).
#include <string>

#include "core/Assert.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace Zelmo::UI {

class InitCheck {
 public:
  explicit InitCheck(const char* initCall) : _initCall(initCall) {}

  // Called by the widget's Init….
  void Done() { _done = true; }
  bool IsDone() const { return _done; }
  // Called when the widget is pressed: reports the first press before Init….
  void Pressed(const engine::Component& widget) {
    if (_done || _reported) return;
    _reported = true;
    Assert::If(false, widget.Object().Name() + " was pressed before its " + _initCall +
                          " ran; call it from the scene controller's InitSceneController");
  }

 private:
  const char* _initCall;
  bool _done = false;
  bool _reported = false;
};

}  // namespace Zelmo::UI
