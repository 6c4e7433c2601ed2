// The menu's small widgets on their own: the page switcher, the progress caption and dots, the
// settings switch's knob, and the objective text in each language's plural rule and the level names.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/menu/KTWMenuHudProgress.h"
#include "app/menu/KTWMenuPopInfoLevels.h"
#include "app/settings/KCICSettings.h"
#include "app/widgets/KCICObjectiveText.h"
#include "core/ZEngine.h"
#include "engine/Fixture.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "locale/ZLocaleSystem.h"
#include "support/ScratchWorld.h"

namespace {

using namespace Kuv::Cook::IceCream;

// Builds each menu widget by hand under one root object, drives it through its public calls and
// reads back texts, colours, active flags and positions. The fixture's Add makes a child with a
// RectTransform and the wanted component, and the tests wire those children into the widget's
// fields before its first Init or Set. Only the switch test steps frames, because its knob slides
// over time. The text tests further down need no widgets: they call KCICObjectiveText directly,
// and those that depend on language first start an engine with the locale system.
class MenuWidgetsTest : public testing_support::ScratchWorldTest {
 protected:
  MenuWidgetsTest() : ScratchWorldTest("menu-widgets") {}

  template <class T>
  T* Add(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject* o = parent.AddChild(name);
    // Goes on before T, so the widget is added to an object that already has its rect.
    o->AddComponent<engine::RectTransform>();
    return o->AddComponent<T>();
  }
  // Bound while the fixture is constructed; this works because `world` comes from the base class,
  // which is built first.
  engine::SceneObject& root = *world.CreateObject("Root");
};

TEST_F(MenuWidgetsTest, PagingStaysWithinItsPagesAndGreysTheArrowAtEachEnd) {
  auto* paging = Add<KCICMenuLevelPaging>(root, "Paging");
  paging->btnLeft = Add<engine::Image>(paging->Object(), "Left");
  paging->btnRight = Add<engine::Image>(paging->Object(), "Right");
  paging->txtPaging = Add<engine::Text>(paging->Object(), "Caption");
  paging->markLeft = Add<engine::Image>(paging->btnLeft->Object(), "Idle");
  paging->markRight = Add<engine::Image>(paging->btnRight->Object(), "Idle");
  // A scroller of `count` pages, turned by the arrows alone.
  auto scroller = [&](int count) {
    auto* pages = Add<Kuv::KuvHudScrollSnap>(root, "Pages" + std::to_string(count));
    pages->SetEnabled(false);
    for (int i = 0; i < count; ++i) Add<Kuv::KuvHudScrollGroup>(pages->Object(), "Page");
    // Called once the page groups are in place, so the scroller has its full set before paging
    // reads it for "1/3".
    pages->InitScrollSnap(nullptr, nullptr);
    return pages;
  };
  Kuv::KuvHudScrollSnap* three = scroller(3);
  int turns = 0;
  // Counts page changes only from here on, after the scroller has been set up.
  three->OnChangeScrollIdx.Add([&](int) { ++turns; });

  paging->Init(*three);
  EXPECT_EQ(paging->txtPaging->text, "1/3");
  EXPECT_EQ(paging->btnLeft->color, paging->matDisabled);
  EXPECT_EQ(paging->btnRight->color, KCICMenuLevelPaging::kEnabledTint);
  // Grey is not the only sign: the idle arrow also wears its mark.
  EXPECT_TRUE(paging->markLeft->Object().ActiveSelf());
  EXPECT_FALSE(paging->markRight->Object().ActiveSelf());
  paging->Prev();
  // Prev on page 0 does nothing, then the four calls go 0, 1, 2 and stay at 2. Two turns in all
  // show that a press at either end raises no change event.
  for (int i = 0; i < 4; ++i) paging->Next();
  EXPECT_EQ(three->CurScrollIdx(), 2);
  EXPECT_EQ(turns, 2);
  EXPECT_EQ(paging->txtPaging->text, "3/3");
  EXPECT_EQ(paging->btnRight->color, paging->matDisabled);
  EXPECT_EQ(paging->btnLeft->color, KCICMenuLevelPaging::kEnabledTint);
  EXPECT_FALSE(paging->markLeft->Object().ActiveSelf());
  EXPECT_TRUE(paging->markRight->Object().ActiveSelf());
  three->SetScrollIdx(0);  // a turn from elsewhere shows too
  EXPECT_EQ(paging->txtPaging->text, "1/3");

  // One page: no arrows, and the caption says so.
  Kuv::KuvHudScrollSnap* one = scroller(1);
  // The same widget is handed a second scroller, so Init has to replace the caption and arrow
  // state left by the first.
  paging->Init(*one);
  EXPECT_FALSE(paging->btnLeft->Object().ActiveSelf());
  EXPECT_FALSE(paging->btnRight->Object().ActiveSelf());
  EXPECT_EQ(paging->txtPaging->text, "1/1");
  // Next can still be called with the arrows hidden, and must leave the only page at index 0.
  paging->Next();
  EXPECT_EQ(one->CurScrollIdx(), 0);
}

TEST_F(MenuWidgetsTest, TheProgressCaptionShowsFromAndToOrTheMaximumAlone) {
  auto* hud = Add<KTWMenuHudProgress>(root, "Hud");
  hud->imgFill = Add<engine::Image>(hud->Object(), "Fill");
  hud->txtFrom = Add<engine::Text>(hud->Object(), "From");
  hud->txtTo = Add<engine::Text>(hud->Object(), "To");
  hud->txtMax = Add<engine::Text>(hud->Object(), "Max");
  hud->imgArrowNext = Add<engine::Image>(hud->Object(), "Arrow");
  // Hidden first, so that the check after Set proves that Set itself shows the object.
  hud->Object().SetActive(false);

  hud->Set("8s", "7s");
  EXPECT_TRUE(hud->Object().ActiveSelf());
  EXPECT_EQ(hud->txtFrom->text, "8s");
  EXPECT_EQ(hud->txtTo->text, "7s");
  EXPECT_FALSE(hud->txtMax->Object().ActiveSelf());
  hud->Fill(0.25f);
  EXPECT_FLOAT_EQ(hud->imgFill->fillAmount, 0.25f);

  hud->Max("4s");
  EXPECT_EQ(hud->txtMax->text, "4s");
  for (auto* shown : {&hud->txtFrom->Object(), &hud->txtTo->Object(), &hud->imgArrowNext->Object()})
    EXPECT_FALSE(shown->ActiveSelf());

  auto* dots = Add<KCICHudUpgradeDots>(root, "Dots");
  for (int i = 0; i < 4; ++i) dots->dots.push_back(Add<engine::Image>(dots->Object(), "Dot"));
  // With four dots, Set(3) lights indices 0 to 2; the two checks sit on either side of that edge.
  dots->Set(3);
  EXPECT_TRUE(dots->dots[2]->Object().ActiveSelf());
  EXPECT_FALSE(dots->dots[3]->Object().ActiveSelf());
}

TEST_F(MenuWidgetsTest, ASwitchTappedMidSlideTurnsBackFromWhereTheKnobIs) {
  auto* toggle = Add<KCICSettingsBtnToggle>(root, "Switch");
  toggle->btnToggle = Add<engine::RectTransform>(toggle->Object(), "Knob");
  toggle->onX = 60;
  toggle->offX = -60;
  // Init puts the knob at onX at once: the position is checked before any frame has run.
  toggle->Init(true);
  EXPECT_FLOAT_EQ(toggle->btnToggle->AnchoredPosition().x, 60);
  int changes = 0;
  // Subscribing does not itself count as a change: the total after two toggles is exactly 2.
  toggle->IsEnable().Subscribe([&](const bool&) { ++changes; });

  toggle->Toggle();
  // Five frames are about 0.08 s, short enough to catch the knob between 60 and -60.
  for (int i = 0; i < 5; ++i) world.Frame(1.0f / 60);
  const float midway = toggle->btnToggle->AnchoredPosition().x;
  EXPECT_LT(midway, 60);
  EXPECT_GT(midway, -60);
  toggle->Toggle();
  world.Frame(1.0f / 60);
  // One frame after turning back, the knob may only have moved towards 60. A slide restarted from
  // offX would show a value near -60 here.
  EXPECT_GE(toggle->btnToggle->AnchoredPosition().x, midway) << "no jump back to the far end";
  // A third of a second lets the slide finish, so the knob must rest exactly on onX.
  for (int i = 0; i < 20; ++i) world.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(toggle->btnToggle->AnchoredPosition().x, 60);
  EXPECT_TRUE(toggle->IsEnable().Value());
  EXPECT_EQ(changes, 2);

  toggle->Follow(true);  // already on: nothing
  EXPECT_EQ(changes, 2);
}

TEST(KCICObjectiveText, EachLanguageChoosesItsSingularByItsOwnRule) {
  struct Case {
    const char* rule;
    int count;
    const char* form;
  };
  // "one" takes the singular for 1 alone, "zero_one" for 0 and 1, and "none" gives "other" even
  // for 1. A rule name that is not known still gives "one" for 1.
  for (Case c :
       {Case{"one", 1, "one"}, Case{"one", 0, "other"}, Case{"one", 2, "other"}, Case{"zero_one", 0, "one"},
        Case{"zero_one", 1, "one"}, Case{"zero_one", 2, "other"}, Case{"none", 1, "other"}, Case{"unknown", 1, "one"}})
    EXPECT_EQ(KCICObjectiveText::PluralForm(c.count, c.rule), c.form) << c.rule << " " << c.count;
}

// The banner's and the plaque's level names come from each language's table, number in place.
class LevelNames : public testing_support::WorldTest {};

TEST_F(LevelNames, TheLevelIsNamedInEachLanguage) {
  // The engine has to be instantiated with the locale system before Instance() and GetSystem can
  // find it.
  world.Instantiate(Zelmo::Core::ZEngine::MakePrefab({Zelmo::ZLocaleSystem::MakePrefab()}));
  auto* locale = Zelmo::Core::ZEngine::Instance()->GetSystem<Zelmo::ZLocaleSystem>();
  ASSERT_NE(locale, nullptr);
  struct Case {
    const char* lang;
    const char* title;
    const char* shortTitle;
  };
  // Chinese puts the number inside the words, so a title cannot be made by appending the number to
  // a prefix. Portuguese and Chinese use the same text for both lengths.
  for (Case c : {Case{"en", "LEVEL 12", "LV. 12"}, Case{"es", "NIVEL 12", "NIV. 12"}, Case{"pt", "FASE 12", "FASE 12"},
                 Case{"zh", "第12关", "第12关"}}) {
    locale->SelectedLang().Next(c.lang);
    EXPECT_EQ(KCICObjectiveText::LevelTitle(12, *locale), c.title) << c.lang;
    EXPECT_EQ(KCICObjectiveText::LevelTitleShort(12, *locale), c.shortTitle) << c.lang;
  }
}

// The objective's title follows its kind and count, and a timed level's limit reads as minutes and
// seconds, both from the chosen language's table.
class ObjectiveTexts : public testing_support::WorldTest {};

TEST_F(ObjectiveTexts, TheObjectiveReadsInEachLanguage) {
  world.Instantiate(Zelmo::Core::ZEngine::MakePrefab({Zelmo::ZLocaleSystem::MakePrefab()}));
  auto* locale = Zelmo::Core::ZEngine::Instance()->GetSystem<Zelmo::ZLocaleSystem>();
  ASSERT_NE(locale, nullptr);
  using Kuv::Cook::ServeType;
  struct Case {
    const char* lang;
    ServeType type;
    int count, timeLimit;
    const char* title;
    // Empty when the level has no time limit: the expected result is no subtitle at all, not an
    // empty string.
    std::optional<std::string> sub;
  };
  // 90 seconds split into 1 × 60 + 30 and read "1m 30s", while 45 has no full minute and reads
  // "45s" without a minutes part.
  for (const Case& c : {Case{"en", ServeType::Likes, 1, 0, "Get 1 like", std::nullopt},
                        Case{"en", ServeType::Customers, 5, 90, "Serve 5 customers", "Time limit 1m 30s"},
                        Case{"es", ServeType::Coins, 40, 45, "Gana 40 monedas", "Tiempo límite 45s"},
                        Case{"zh", ServeType::Coins, 1, 0, "赚取 1 枚金币", std::nullopt}}) {
    // The language is switched before the texts are asked for, as they are read from the chosen
    // table.
    locale->SelectedLang().Next(c.lang);
    Kuv::Cook::KCIceCreamLevelModel level;
    level.serveType = c.type;
    level.serveCount = c.count;
    level.timeLimit = c.timeLimit;
    EXPECT_EQ(KCICObjectiveText::Title(level, *locale), c.title) << c.lang;
    EXPECT_EQ(KCICObjectiveText::SubTitle(level, *locale), c.sub) << c.lang;
  }
}

}  // namespace
