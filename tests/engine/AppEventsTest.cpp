// Back requests go to the newest handler that answers and are dropped while a gate says "not now";
// focus changes and the quit are raised once per real change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AppEvents.h"

namespace {

using engine::AppEvents;

// The idle overlay was added last, so it is asked first; its false passes the request on to the
// popup, whose true ends the walk before the screen is asked.
TEST(AppEventsBack, AsksTheNewestHandlerFirstAndStopsAtTheFirstAnswer) {
  AppEvents app;
  std::vector<std::string> asked;
  // The comma operator logs the name and then yields the handler's answer, so one expression does
  // both.
  app.AddBackHandler([&] { return asked.push_back("screen"), true; });
  auto popup = app.AddBackHandler([&] { return asked.push_back("popup"), true; });
  app.AddBackHandler([&] { return asked.push_back("idle overlay"), false; });

  EXPECT_TRUE(app.RequestBack());
  EXPECT_EQ(asked, (std::vector<std::string>{"idle overlay", "popup"}));

  asked.clear();
  app.RemoveBackHandler(popup);
  EXPECT_TRUE(app.RequestBack());
  EXPECT_EQ(asked, (std::vector<std::string>{"idle overlay", "screen"}));
}

TEST(AppEventsBack, NobodyAnsweringDoesNothing) {
  AppEvents app;
  EXPECT_FALSE(app.RequestBack());
  app.AddBackHandler([] { return false; });
  EXPECT_FALSE(app.RequestBack());
}

TEST(AppEventsBack, AClosedGateDropsTheRequest) {
  AppEvents app;
  int answered = 0;
  bool fading = true;
  app.AddBackHandler([&] { return ++answered, true; });
  auto gate = app.AddBackGate([&] { return fading; });
  // A gate that returns false lets requests pass. This one does not outvote the other gate: a
  // single true is enough to drop the request.
  app.AddBackGate([] { return false; });

  EXPECT_FALSE(app.RequestBack());
  EXPECT_EQ(answered, 0);
  fading = false;
  EXPECT_TRUE(app.RequestBack());
  fading = true;
  // The flag is true again here, so only the removal of the gate lets this request through.
  app.RemoveBackGate(gate);
  EXPECT_TRUE(app.RequestBack());
  EXPECT_EQ(answered, 2);
}

TEST(AppEventsBack, AHandlerMayOpenOrCloseScreensWhileItAnswers) {
  AppEvents app;
  AppEvents::Id popup = 0;
  int popupAnswers = 0;
  app.AddBackHandler([&] {
    // The handler added during a request is first asked on the next one. It finds its own id
    // through the outer variable, which is set once AddBackHandler returns.
    popup = app.AddBackHandler([&] {
      app.RemoveBackHandler(popup);
      // The lambda still uses its captures after removing itself, so RequestBack must keep a
      // running handler alive until it returns.
      return ++popupAnswers, true;
    });
    return true;
  });
  EXPECT_TRUE(app.RequestBack());  // opens the pop-up
  EXPECT_TRUE(app.RequestBack());  // the pop-up closes itself
  EXPECT_EQ(popupAnswers, 1);
  EXPECT_TRUE(app.RequestBack());  // the screen again
  EXPECT_EQ(popupAnswers, 1);
}

TEST(AppEventsFocus, RaisedOnlyWhenTheFocusChanges) {
  AppEvents app;
  std::vector<bool> seen;
  app.onFocusChanged.AddListener([&](bool focused) { seen.push_back(focused); });
  EXPECT_TRUE(app.HasFocus());
  // Focus starts out true, so the first true and the second false are repeats: four calls raise
  // two events.
  for (bool focused : {true, false, false, true}) app.SetFocus(focused);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST(AppEventsQuit, RaisedOnce) {
  AppEvents app;
  int quits = 0;
  app.onQuit.AddListener([&] { ++quits; });
  app.Quit();
  app.Quit();
  EXPECT_EQ(quits, 1);
}

}  // namespace
