// Screens switched by id, alert requests, the sliding panel and alert box, the confirm pop-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "core/SceneStarter.h"
#include "core/ZEngine.h"
#include "engine/AudioOutput.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "locale/ZLocaleSystem.h"
#include "ui/KuvAlertSystem.h"
#include "ui/KuvTweenPanel.h"
#include "ui/KuvUIPopConfirm.h"
#include "ui/UiWorld.h"
#include "ui/ZAlertSystem.h"
#include "ui/ZScreen.h"
#include "ui/ZScreenManager.h"

namespace {

using engine::Vec2;
using Zelmo::UI::ZScreen;
using Zelmo::UI::ZScreenManager;

// A screen that takes a while to show, as an animated one would.
class SlowScreen : public ZScreen {
 public:
  // The visible flag changes at once, but the callback is kept instead of called, so the switch
  // stays open until the test calls Finish.
  void SetShow(bool flag, std::function<void()> onDone) override {
    SetTransitioning(true);
    SetVisible(flag);
    _pending = std::move(onDone);
  }
  void Finish() {
    // The transition flag is cleared before the callback runs, so whatever the callback triggers
    // already finds the screen settled.
    SetTransitioning(false);
    // The callback is taken out of the field before it is called. A second Finish then does
    // nothing, and a callback that starts another SetShow can store a new one without losing it.
    if (auto done = std::exchange(_pending, {})) done();
  }

 private:
  std::function<void()> _pending;
};

class ScreenManagerTest : public ui_test::UiWorld {
 protected:
  template <class T = ZScreen>
  T* AddScreen(const char* id, bool isDefault = false) {
    // Screens are made as children of the manager's object, and nothing else here passes them to
    // the manager, so add them before Init.
    auto* screen = world.CreateObject(id, &manager->Object())->AddComponent<T>();
    screen->id = id;
    screen->isDefault = isDefault;
    return screen;
  }
  // The listeners go on before InitScreenManager because initialising already shows the default
  // screen, and those first events belong in the log.
  void Init() {
    manager->OnShow.Add([this](const ZScreenManager::ShowEv& e) {
      log.push_back(e.ScreenId + (e.IsWillShow() ? " will show" : " did show"));
    });
    manager->OnHide.Add([this](const ZScreenManager::HideEv& e) {
      log.push_back(e.ScreenId + (e.IsWillHide() ? " will hide" : " did hide"));
    });
    manager->InitScreenManager(nullptr);
  }
  // The world belongs to the base class and so exists before this initializer runs; each test gets
  // a fresh manager.
  ZScreenManager* manager = world.CreateObject("Screens")->AddComponent<ZScreenManager>();
  std::vector<std::string> log;
};

TEST_F(ScreenManagerTest, OneScreenAtATimeWithWillAndDidEventsInOrder) {
  ZScreen* a = AddScreen("A", true);
  ZScreen* b = AddScreen("B");
  Init();
  // A plain ZScreen completes its show inside the call, so both events are logged without a single
  // frame passing.
  EXPECT_EQ(log, (std::vector<std::string>{"A will show", "A did show"}));
  EXPECT_FALSE(b->IsVisible());

  log.clear();
  // A request for the state a screen is already in, or for an unknown id, returns false and raises
  // no event.
  EXPECT_FALSE(manager->SwitchView("A", true)) << "already shown";
  EXPECT_FALSE(manager->SwitchView("B", false)) << "already hidden";
  EXPECT_FALSE(manager->SwitchView("Nope", true));
  EXPECT_TRUE(log.empty());

  manager->ShowScreen("B");
  // Without stacking, the old screen is completely hidden before the new one starts to show; the
  // log comparison fixes that order.
  EXPECT_EQ(log, (std::vector<std::string>{"A will hide", "A did hide", "B will show", "B did show"}));
  EXPECT_FALSE(a->IsVisible());
  EXPECT_EQ(manager->Showings(), (std::vector<ZScreen*>{b}));
}

TEST_F(ScreenManagerTest, StackedScreensShowOverEachOther) {
  manager->isStackable = true;
  ZScreen* a = AddScreen("A", true);
  ZScreen* b = AddScreen("B");
  Init();
  manager->ShowScreen("B");
  EXPECT_TRUE(a->IsVisible());
  // The vector comparison depends on order: A, shown first, stays ahead of B.
  EXPECT_EQ(manager->Showings(), (std::vector<ZScreen*>{a, b}));
  manager->HideScreen("A");
  EXPECT_EQ(manager->Showings(), (std::vector<ZScreen*>{b}));
}

TEST_F(ScreenManagerTest, NothingSwitchesWhileAScreenIsTransitioning) {
  auto* a = AddScreen<SlowScreen>("A", true);
  AddScreen("B");
  Init();
  // SlowScreen holds its callback back, so Init returns with the default screen only half way
  // through its show.
  EXPECT_EQ(log, (std::vector<std::string>{"A will show"}));
  EXPECT_TRUE(manager->IsTransitioning());
  // B itself is idle, yet it is refused: one moving screen blocks switches for the whole manager.
  EXPECT_FALSE(manager->SwitchView("B", true));
  // Finish runs the stored callback, which raises the missing event and lets the manager accept
  // requests again, with no frame needed.
  a->Finish();
  EXPECT_EQ(log.back(), "A did show");
  EXPECT_TRUE(manager->SwitchView("B", true));
}

// --- alerts ------------------------------------------------------------------------------------

TEST(ZAlertSystemTest, RequestsReachTheSceneViewAndTheNextSceneDropsItsListeners) {
  // Declared before the world, so the directory is destroyed after it.
  testing_support::TempDir dir{"alerts"};
  engine::World world(engine::WorldOptions{ICECREAM_SOURCE_ASSETS, dir, {1280, 720}});
  auto boot = [](engine::World& w) {
    w.Instantiate(Zelmo::Core::ZEngine::MakePrefab({Zelmo::UI::ZAlertSystem::MakePrefab()}));
  };
  world.RegisterScene("One", 0, boot);
  world.RegisterScene("Two", 1, boot);
  world.LoadSceneImmediate("One");
  // This pointer is used again after scene Two has loaded, so the test relies on the same alert
  // system living on across the scene change.
  auto* alerts = Zelmo::Core::ZEngine::Instance()->GetSystem<Zelmo::UI::ZAlertSystem>();
  ASSERT_NE(alerts, nullptr);
  std::string shown;
  int hides = 0;
  alerts->OnShow.Add([&](const Zelmo::UI::ZAlertSystem::ShowOptions& o) { shown = o.Title + "/" + o.YesOption.Txt; });
  alerts->OnHide.Add([&] { ++hides; });
  alerts->Show({"Quit?", "Really", {"Yes", {}}, {"No", {}}});
  alerts->Hide();
  EXPECT_EQ(shown, "Quit?/Yes");
  // The options of the last request remain readable after Hide.
  EXPECT_EQ(alerts->CurShowOptions().Content, "Really");

  world.LoadScene("Two");
  // The requested scene change has to take place in this frame, before the next alert is raised.
  world.Frame(0.016f);
  alerts->Show({"Again", "", {}, {}});
  alerts->Hide();
  // The listeners added in scene One are gone, so the second Show and Hide leave the text as it
  // was and the count at 1.
  EXPECT_EQ(shown, "Quit?/Yes");
  EXPECT_EQ(hides, 1);
}

class TweenPanelTest : public ui_test::UiWorld {
 protected:
  TweenPanelTest() {
    group = Rect("Group", {640, 360}, {1280, 720})->Object().AddComponent<engine::CanvasGroup>();
    content = Rect("Content", {0, 0}, {400, 200}, &group->Object());
    // The depth of 7 is a marker: the panel may move its content in x and y only, and the later
    // position checks expect the 7 to survive.
    content->Object().SetLocalPosition({0, 0, 7});
    group->Object().SetActive(false);
  }
  engine::CanvasGroup* group = nullptr;
  engine::RectTransform* content = nullptr;
};

TEST_F(TweenPanelTest, ThePanelSlidesUpAndFadesInOnceThenBackDown) {
  Kuv::KuvTweenPanel panel(*group, *content);
  panel.Show(true);
  EXPECT_TRUE(group->Object().ActiveSelf());
  // Show puts the content at the start of its path at once, before the first Update, so no frame
  // is drawn with the panel already in place.
  EXPECT_EQ(content->Object().LocalPosition(), (engine::Vec3{0, -300, 7}));
  EXPECT_FLOAT_EQ(group->alpha, 0);
  // Half of the alpha after 0.15 s means that the whole entry takes 0.3 s.
  panel.Update(0.15f);
  panel.Show(true);  // ignored while animating
  // The request to hide is dropped as well, not queued: the panel still ends up showing below.
  panel.Show(false);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  // Half way along the curve bowing right: x = 2 t (1 - t) 50, y = (1 - t)^2 (-300) + 2 t (1 - t) (-50).
  EXPECT_NEAR(content->Object().LocalPosition().x, 25, 1e-3f);
  // At t = 0.5, y is 0.25 * -300 + 0.5 * -50 = -75 - 25 = -100.
  EXPECT_NEAR(content->Object().LocalPosition().y, -100, 1e-3f);
  // The total of 0.35 s runs past the 0.3 s entry, and the content must still stop exactly at its
  // resting place.
  panel.Update(0.2f);
  EXPECT_FALSE(panel.IsAnimating());
  EXPECT_TRUE(panel.IsShowing());
  EXPECT_EQ(content->Object().LocalPosition(), (engine::Vec3{0, 0, 7}));
  EXPECT_FLOAT_EQ(group->alpha, 1);

  panel.Show(false);
  // Twenty frames are about 0.33 s, just enough for the way back.
  for (int i = 0; i < 20; ++i) panel.Update(kDt);
  EXPECT_FALSE(panel.IsShowing());
  EXPECT_FALSE(group->Object().ActiveSelf());
  EXPECT_EQ(content->Object().LocalPosition(), (engine::Vec3{0, -300, 7}));
}

class KuvAlertSystemTest : public ui_test::UiWorld {
 protected:
  // SetLocaleTitle takes a locale key, so a locale system is booted beside the alert system.
  KuvAlertSystemTest() {
    world.Instantiate(
        Zelmo::Core::ZEngine::MakePrefab({Zelmo::ZLocaleSystem::MakePrefab(), Kuv::KuvAlertSystem::MakePrefab()}));
    alerts = Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::KuvAlertSystem>();
  }
  Kuv::KuvAlertSystem* alerts = nullptr;
};

TEST_F(KuvAlertSystemTest, AnAlertIgnoresRequestsDuringItsEntryAndKeepsTheLastIconForATypeWithoutOne) {
  ASSERT_NE(alerts, nullptr);
  EXPECT_FALSE(alerts->viewGroup->Object().ActiveSelf()) << "hidden at start";
  // Entry 1 is the error icon. The sprite is copied out before the list is shortened, for the
  // comparisons below.
  auto errorIcon = alerts->icons[1].sprite;
  alerts->icons.pop_back();  // no warning icon
  alerts->SetLocaleTitle("not_enough_coins").SetDesc("Buy more").Error();
  EXPECT_FALSE(alerts->txtTitle->text.empty());
  EXPECT_EQ(alerts->txtDesc->text, "Buy more");
  EXPECT_TRUE(alerts->IsAnimating());
  // Three frames are 0.05 s, still within the entry, so both of the next requests must be dropped.
  Frame(3);
  alerts->Success();
  alerts->Hide();
  Frame(30);
  EXPECT_TRUE(alerts->IsShowing());
  EXPECT_EQ(alerts->imgIcon->sprite, errorIcon) << "the success request came during the entry";
  EXPECT_EQ(alerts->imgBtn->color, alerts->icons[1].color);

  alerts->Hide();
  Frame(30);
  EXPECT_FALSE(alerts->IsShowing());
  // With its entry removed, the warning type has no icon to look up, so the image keeps the sprite
  // of the earlier error.
  alerts->Warning();
  EXPECT_EQ(alerts->imgIcon->sprite, errorIcon);
  Frame(30);
  EXPECT_TRUE(alerts->IsShowing()) << "a type without an icon still shows";
}

class PopConfirmTest : public ui_test::UiWorld {
 protected:
  PopConfirmTest() {
    // The buttons play a sound through the sound manager, so the engine needs an audio system with
    // that manager on a child object.
    engine::Prefab audio{"Audio", [](engine::SceneObject& o) {
                           o.AddComponent<Zelmo::Audio::ZAudioSystem>();
                           o.AddChild("Sfx")->AddComponent<Zelmo::Audio::ZSfxManager>()->soundTemplate =
                               Zelmo::Audio::ZSound::MakePrefab();
                         }};
    world.Instantiate(Zelmo::Core::ZEngine::MakePrefab({Zelmo::ZLocaleSystem::MakePrefab(), audio}));
    auto* rect = Rect("PopUp", {640, 360}, {600, 300});
    popUp = rect->Object().AddComponent<Kuv::KuvUIPopConfirm>();
    popUp->txtContent = rect->Object().AddChild("Text")->AddComponent<engine::Text>();
    popUp->btnYes = Button("Yes", {500, 300}, rect->Object());
    popUp->btnNo = Button("No", {780, 300}, rect->Object());
    popUp->showPos = {640, 360};
    popUp->hidePos = {640, -400};
    rect->Object().SetActive(false);
    starter = Starter();
    Frame();
  }
  engine::Button* Button(const char* name, Vec2 at, engine::SceneObject& parent) {
    auto* rect = world.CreateObject(name, &parent)->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->sizeDelta = {200, 100};
    rect->SetAnchoredPosition(at);
    rect->Object().AddComponent<engine::Image>();
    return rect->Object().AddComponent<engine::Button>();
  }
  // Only the pop-up is advanced, not the world. Steps are added until the total reaches the given
  // time, so a run can last up to one step longer.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kDt) popUp->UpdatePopUp(kDt);
  }
  Kuv::KuvUIPopConfirm* popUp = nullptr;
  Zelmo::Core::SceneStarter* starter = nullptr;
};

TEST_F(PopConfirmTest, ItMovesBetweenItsPlacesAndItsButtonsPlayTheirSoundBeforeTheirAction) {
  popUp->Init(*starter);
  EXPECT_FALSE(popUp->txtContent->text.empty()) << "the question comes from the locale";
  std::vector<std::string> log;
  // Yes and No return the pop-up for chaining and add listeners rather than replace them; the log
  // later shows the two Yes actions in the order added.
  popUp->Yes([&] { log.push_back("yes 1"); }).Yes([&] { log.push_back("yes 2"); }).No([&] { log.push_back("no"); });
  bool shown = false;
  popUp->Show(true, [&] { shown = true; });
  EXPECT_TRUE(popUp->Object().ActiveSelf());
  Run(0.25f);
  EXPECT_FALSE(shown);
  EXPECT_NE(popUp->Object().LocalPosition().XY(), popUp->showPos);
  // The move is unfinished after 0.25 s and done after about 0.55 s. The place is then compared
  // exactly, so the last step must land on it.
  Run(0.3f);
  EXPECT_TRUE(shown);
  EXPECT_EQ(popUp->Object().LocalPosition().XY(), popUp->showPos);

  popUp->btnYes->onClick.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"yes 1", "yes 2"}));
  auto* output = dynamic_cast<engine::NullAudioOutput*>(&world.GetAudio());
  ASSERT_NE(output, nullptr);
  int taps = 0;
  for (auto& played : output->History()) taps += played.clip == "tap";
  // One click gives two taps, one for each of the two Yes listeners.
  EXPECT_EQ(taps, 2);

  popUp->Reset();
  popUp->btnNo->onClick.Invoke();
  EXPECT_EQ(log.size(), 2u) << "reset removed every listener";

  bool hidden = false;
  popUp->Show(false, [&] { hidden = true; });
  Run(0.6f);
  EXPECT_TRUE(hidden);
  // The object is switched off by the end of the hiding move, which the callback reports.
  EXPECT_FALSE(popUp->Object().ActiveSelf());
  EXPECT_EQ(popUp->Object().LocalPosition().XY(), popUp->hidePos);
}

}  // namespace
