// Widgets pressed before their Init… call say so once in development.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Image.h"
#include "support/LogCapture.h"
#include "ui/KuvBtnBase.h"
#include "ui/KuvHudBuyAll.h"
#include "ui/KuvHudCarousel.h"
#include "ui/KuvHudPressToTap.h"
#include "ui/KuvHudScrollSnap.h"
#include "ui/UiWorld.h"
#include "ui/ZDraggable.h"

namespace {

// Puts six kinds of widget through one sequence: make the widget, press it twice, count the
// reports of a missing Init call, run that call, press twice more and expect no report. A table
// pairs each call's name with a function that makes the widget and returns a second function that
// makes the call. The captured log carries the result from step to step, and the object name
// "Widget" is part of the message counted.
class InitCheckTest : public ui_test::UiWorld {
 protected:
  // A pressable rectangle at the screen's centre carrying the widget W.
  template <class W>
  W* Widget() {
    auto* rect = Rect("Widget", {640, 360}, {200, 200});
    rect->Object().AddComponent<engine::Image>();
    return rect->Object().AddComponent<W>();
  }
  int Reports(const std::string& initCall) { return log.Count("Widget was pressed before its " + initCall + " ran"); }
  // Two presses tell a report made once from one made at each press.
  void PressTwice() {
    for (int i = 0; i < 2; ++i) {
      In().Tap({640, 360});
      Frame();
    }
  }

  testing_support::LogCapture log;
};

TEST_F(InitCheckTest, AWidgetPressedBeforeItsInitSaysSoOnceAndNotAfterIt) {
  struct Case {
    const char* initCall;
    std::function<std::function<void()>()> make;  // makes the widget, answers its Init… call
  };
  // A widget is made when the loop calls make, not when the table is built, so one at a time lies
  // under the tap.
  const Case cases[] = {
      {"InitTappable", [&] { return [w = Widget<Kuv::KuvBtnBase>(), this] { w->InitBtn(camera, [] {}); }; }},
      {"InitDraggable", [&] { return [w = Widget<Zelmo::TwoDee::ZDraggable>(), this] { w->InitDraggable(camera); }; }},
      {"InitPress",
       [&] {
         auto* w = Widget<Kuv::KuvHudPressToTapUI>();
         w->target = w->Object().GetComponent<engine::Image>();
         return [w, this] { w->InitPress(*Starter()); };
       }},
      {"InitScrollSnap",
       [&] { return [w = Widget<Kuv::KuvHudScrollSnap>(), this] { w->InitScrollSnap(nullptr, camera); }; }},
      {"InitCarousel", [&] { return [w = Widget<Kuv::KuvHudCarousel>(), this] { w->InitCarousel(nullptr, camera); }; }},
      {"Init", [&] { return [w = Widget<Kuv::KuvHudBuyAll>(), this] { w->Init(*Starter(), camera, [] {}); }; }},
  };
  log.ExpectError("was pressed before its");
  log.ExpectError("GetController: no scene controller is a");  // the buy-all button finds no pool here
  for (const Case& c : cases) {
    SCOPED_TRACE(c.initCall);
    std::function<void()> init = c.make();
    PressTwice();
    EXPECT_EQ(Reports(c.initCall), Zelmo::kDevelopment ? 1 : 0);
    init();
    // Without this the report from the first two presses would still be counted below.
    log.Clear();
    PressTwice();
    EXPECT_EQ(Reports(c.initCall), 0);
    // The next case uses the same name and place, so this widget has to go first.
    world.FindObject("Widget")->Destroy();
    Frame();
  }
}

}  // namespace
