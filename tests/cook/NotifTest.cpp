// The kitchen notification: alerts that slide in and fade out, and questions with answers.
#include <gtest/gtest.h>

#include "CookFixture.h"
#include "cook/KuvCookNotif.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace {

// The objects are built by hand and belong to world, and the tests call Update themselves, so that
// notif's clock moves only by the steps a test gives it.
class Notif : public testing_support::KitchenTest {
 protected:
  Notif() {
    engine::SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    notif = canvas->AddChild("Notif")->AddComponent<Kuv::Cook::KuvCookNotif>();
    engine::SceneObject* boxObj = notif->Object().AddChild("Box");
    notif->box = boxObj->AddComponent<engine::RectTransform>();
    notif->box->sizeDelta = {900, 200};
    // This is the place the slide comes to rest at. It has to be set before InitSceneController,
    // after which the box is parked at 900 until an alert brings it in.
    notif->box->SetAnchoredPosition({0, -150});
    notif->cg = boxObj->AddComponent<engine::CanvasGroup>();
    notif->txt = boxObj->AddChild("Text")->AddComponent<engine::Text>();
    // The loop runs over the addresses of the three fields, so that each assignment fills the
    // field itself and not a copy of its pointer.
    for (auto** button : {&notif->btnYes, &notif->btnNo, &notif->btnOk})
      *button = boxObj->AddChild("Button")->AddComponent<engine::Button>();
    notif->sfxShow = "notif_show";
    notif->InitSceneController(starter);
  }
  float BoxY() const { return notif->box->AnchoredPosition().y; }
  Kuv::Cook::KuvCookNotif* notif = nullptr;
};

TEST_F(Notif, AnAlertSlidesInStaysAndFadesOutOnItsOwn) {
  EXPECT_FALSE(notif->IsVisible());
  EXPECT_FLOAT_EQ(BoxY(), 900);
  notif->Alert("Oh no!", 0.5f, 1);
  EXPECT_TRUE(notif->IsVisible());
  EXPECT_EQ(sfx.played, std::vector<std::string>{"notif_show"});
  EXPECT_FALSE(notif->btnOk->Object().ActiveSelf());
  for (int i = 0; i < 5; ++i) notif->Update(0.125f);  // 0.625 s: the slide has ended
  EXPECT_FLOAT_EQ(BoxY(), -150);
  EXPECT_FLOAT_EQ(notif->cg->alpha, 1);
  // The hide delay ends on the first tick past 1 s; the fade starts on the tick after.
  for (int i = 0; i < 10; ++i) notif->Update(0.125f);
  EXPECT_TRUE(notif->IsVisible());
  // The fade has had one tick: 0.125 s is a quarter of 0.5 s, so a quarter of the alpha is gone.
  EXPECT_FLOAT_EQ(notif->cg->alpha, 0.75f);
  for (int i = 0; i < 4; ++i) notif->Update(0.125f);
  EXPECT_FALSE(notif->IsVisible());
  EXPECT_FLOAT_EQ(BoxY(), 900);
}

TEST_F(Notif, TheSameAlertTwiceShowsOnceAndAnotherTextStartsAgain) {
  notif->Alert("Oh no!", 0.5f, 1);
  notif->Update(0.25f);
  // The text differs only in case and a trailing space, so it counts as the alert already showing
  // and no second sound is played.
  notif->Alert("oh no! ", 0.5f, 1);
  EXPECT_EQ(sfx.played.size(), 1u);
  notif->Alert("Hooray", 0.5f, 1);
  EXPECT_EQ(sfx.played.size(), 2u);
  EXPECT_EQ(notif->txt->text, "Hooray");
  EXPECT_FLOAT_EQ(BoxY(), 900);  // back to the start of the slide
}

TEST_F(Notif, AnAnswerCallsItsAskerOnceAndOnlyPlaysItsSoundAfter) {
  int yes = 0, no = 0;
  notif->ShowYesNo(
      "Start again?", [&] { ++yes; }, [&] { ++no; });
  EXPECT_TRUE(notif->btnYes->Object().ActiveSelf());
  EXPECT_FALSE(notif->btnOk->Object().ActiveSelf());
  notif->Yes();
  // The first answer used up the callback, so this one adds a tap and leaves the count at 1.
  notif->Yes();
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_EQ(std::count(sfx.played.begin(), sfx.played.end(), "tap"), 2);
  EXPECT_TRUE(notif->IsVisible());  // the asker hides it
  int done = 0;
  notif->Hide(0.1f, 0, [&] { ++done; });
  // With no delay and a 0.1 s fade, a single tick of 0.2 s is enough to finish hiding and call
  // back.
  notif->Update(0.2f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(notif->IsVisible());
}

}  // namespace
