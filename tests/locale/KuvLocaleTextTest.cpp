/*
 * Checks a component that writes the text for its key into the Text on the same object and
 * rewrites it when the language changes. The fixture writes an English and a German table and
 * loads them with English as the default. Tests create labels, bind them to the locale one by one
 * or through a common parent, then push a language through SelectedLang and read the Text back. A
 * label that has not been bound shows nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Assert.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "locale/KuvLocaleText.h"
#include "locale/LocaleFixture.h"

using Kuv::KuvLocaleText;

namespace {

class KuvLocaleTextTest : public testing_support::LocaleTest {
 protected:
  KuvLocaleTextTest() {
    WriteTable("en", "en", {{"play", "Play"}, {"shop", "Shop"}});
    // German leaves out "shop" on purpose, so that a test can see the fallback to English.
    WriteTable("de", "de", {{"play", "Spielen"}});
    Load("en");
  }
  // A label with a bound key on a new object.
  KuvLocaleText* Label(const std::string& key) {
    engine::SceneObject* o = world.CreateObject("Label " + key);
    o->AddComponent<engine::Text>();
    auto* bound = o->AddComponent<KuvLocaleText>();
    bound->id = key;
    return bound;
  }
  // Needs a Text on the label's object, so it cannot be used on a bare component.
  static const std::string& Shown(KuvLocaleText* label) { return label->Object().GetComponent<engine::Text>()->text; }
};

TEST_F(KuvLocaleTextTest, ShowsItsKeyAndFollowsTheLanguage) {
  KuvLocaleText* play = Label("play");
  KuvLocaleText* shop = Label("shop");
  KuvLocaleText* unknown = Label("no_such_key");
  for (KuvLocaleText* label : {play, shop, unknown}) label->InitLocaleText(*locale);
  EXPECT_EQ(Shown(play), "Play");
  // An unknown key shows as empty text, not as the key itself.
  EXPECT_EQ(Shown(unknown), "");

  locale->SelectedLang().Next("de");
  EXPECT_EQ(Shown(play), "Spielen");
  EXPECT_EQ(Shown(shop), "Shop");  // German lacks it: the default language answers
  EXPECT_EQ(Shown(unknown), "");
}

TEST_F(KuvLocaleTextTest, AnOwnerSetsUpEveryLabelBelowItInactiveOnesToo) {
  engine::SceneObject* panel = world.CreateObject("Panel");
  KuvLocaleText* play = Label("play");
  KuvLocaleText* hidden = Label("shop");
  KuvLocaleText* elsewhere = Label("shop");
  play->Object().SetParent(panel);
  // The inactive label sits two levels below the panel, so the search has to go deeper than direct
  // children.
  hidden->Object().SetParent(&play->Object());
  hidden->Object().SetActive(false);
  KuvLocaleText::InitLocaleTexts(*panel, *locale);
  EXPECT_EQ(Shown(play), "Play");
  EXPECT_EQ(Shown(hidden), "Shop");
  EXPECT_EQ(Shown(elsewhere), "");
}

TEST_F(KuvLocaleTextTest, SelectingTheSameLanguageStillRefreshes) {
  KuvLocaleText* play = Label("play");
  play->InitLocaleText(*locale);
  play->Object().GetComponent<engine::Text>()->text = "changed by someone";
  // Pushing the value already held still notifies the subscribers, and the refresh overwrites the
  // text changed from outside.
  locale->SelectedLang().Next("en");
  EXPECT_EQ(Shown(play), "Play");
}

TEST_F(KuvLocaleTextTest, ADisposedOrDestroyedLabelNoLongerFollows) {
  KuvLocaleText* disposed = Label("play");
  KuvLocaleText* destroyed = Label("play");
  disposed->InitLocaleText(*locale);
  destroyed->InitLocaleText(*locale);
  EXPECT_EQ(locale->SelectedLang().SubscriberCount(), 2u);

  disposed->Dispose();
  destroyed->Object().Destroy();
  // The count is read after a full frame, so the test does not depend on whether Destroy acts at
  // once.
  world.Frame(0.016f);
  EXPECT_EQ(locale->SelectedLang().SubscriberCount(), 0u);

  locale->SelectedLang().Next("de");
  // A disposed label keeps the last text it showed.
  EXPECT_EQ(Shown(disposed), "Play");
}

TEST_F(KuvLocaleTextTest, WithoutALabelItIsCheckedAndDoesNothing) {
  auto* bare = world.CreateObject("Bare")->AddComponent<KuvLocaleText>();
  bare->id = "play";
  const int failures = Zelmo::Assert::FailureCount();
  log.ExpectError("KuvLocaleText: put a Text label on the same object");
  bare->InitLocaleText(*locale);
  if constexpr (Zelmo::kDevelopment) {
    EXPECT_EQ(Zelmo::Assert::FailureCount(), failures + 1);
  }
  locale->SelectedLang().Next("de");  // nothing to write to, nothing breaks
  bare->Refresh();
}

}  // namespace
