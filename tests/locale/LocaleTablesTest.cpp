// The game's own tables under assets/locale: complete in every language, and holding every key
// the code asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/ZEngine.h"
#include "engine/Fixture.h"
#include "locale/LocaleKeys.h"
#include "locale/ZLocaleSystem.h"

using Zelmo::ZLocaleSystem;

namespace {

class GameLocaleTables : public testing_support::WorldTest {
 protected:
  GameLocaleTables() {
    // The engine prefab has to be instantiated first, since the next line reaches the locale
    // system through the engine's Instance.
    world.Instantiate(Zelmo::Core::ZEngine::MakePrefab({ZLocaleSystem::MakePrefab()}));
    locale = Zelmo::Core::ZEngine::Instance()->GetSystem<ZLocaleSystem>();
  }
  // A language without a table gives an empty set. Repeated keys collapse here, so repeats have to
  // be looked for in the table itself.
  std::set<std::string> KeysOf(const std::string& lang) const {
    std::set<std::string> keys;
    if (auto* table = locale->GetTable(lang))
      for (auto& text : table->texts) keys.insert(text.key);
    return keys;
  }
  ZLocaleSystem* locale = nullptr;
};

TEST_F(GameLocaleTables, EveryOfferedLanguageHasEveryKeyOfTheDefaultTable) {
  ASSERT_NE(locale, nullptr);
  const std::set<std::string> english = KeysOf("en");
  ASSERT_FALSE(english.empty());
  // Pins the number of offered languages, so adding or dropping one means changing this line too.
  ASSERT_EQ(locale->languages.size(), 6u);
  for (const auto& language : locale->languages) {
    const auto* table = locale->GetTable(language.id);
    ASSERT_NE(table, nullptr) << "no table for " << language.id;
    // Serves two checks: a failed insert reveals a repeated key, and the finished set is then
    // searched for the English keys this language lacks.
    std::set<std::string> seen;
    for (const auto& text : table->texts) {
      EXPECT_TRUE(seen.insert(text.key).second) << language.id << " repeats " << text.key;
      EXPECT_FALSE(text.value.empty()) << language.id << " has an empty " << text.key;
      EXPECT_TRUE(english.count(text.key)) << language.id << " has " << text.key << ", which English lacks";
    }
    for (const std::string& key : english) EXPECT_TRUE(seen.count(key)) << language.id << " lacks " << key;
  }
}

TEST_F(GameLocaleTables, TheDefaultTableHoldsEveryKeyTheCodeNames) {
  // Only presence is tested here; empty values are caught by the test above.
  for (std::string_view key : Zelmo::LocaleKeys::All) EXPECT_TRUE(locale->GetText(key).has_value()) << key;
}

// Keys written as literals straight into the locale calls of a piece of code.
std::set<std::string> LiteralKeysIn(const std::string& code) {
  // The first form is a call's name, its bracket and the first literal in it, in group 1; the
  // second is an assignment to locTextId, in group 2. Arguments before the literal are skipped, so
  // TapWithText(pos, "tutor_tap_ice_cream") gives its key, and line breaks are allowed. Stopping
  // at ";" keeps a call without a literal from picking up one from the next statement.
  static const std::regex call(
      R"((?:GetText|ShowLocaleText|AlertLocale|ShowYesNoLocale|SetLocaleTitle|SetLocaleDesc|TapWithText)\s*\([^;"]*?"([a-z0-9_]+)\")"
      R"(|locTextId\s*=\s*"([a-z0-9_]+)\")");
  std::set<std::string> keys;
  // Each match fills exactly one of the two groups. The search resumes after the match, so chained
  // calls on one line are each found.
  for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it)
    keys.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
  return keys;
}

std::set<std::string> LiteralKeysInSources() {
  std::set<std::string> keys;
  // The sources are read while the test runs, so the src folder must still stand beside the assets
  // folder; the iterator throws if it is missing.
  const auto src = std::filesystem::path(ICECREAM_SOURCE_ASSETS).parent_path() / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    keys.merge(LiteralKeysIn(text.str()));
  }
  return keys;
}

TEST(LocaleKeyScan, FindsTheKeysOfEveryLocaleCallForm) {
  // The last two lines must yield nothing: one call holds no literal, and the other names GetText
  // inside a string with no bracket after it.
  const std::string code = R"(
    txt = _locale->GetText("fail_reason_trash").value_or("");
    _notif->AlertLocale("level_locked", 0.3f, 2.0f);
    panel.ShowLocaleText(
        "tutor_tap_cone");
    alerts->SetLocaleTitle("alert_oops").SetLocaleDesc("store_no_video");
    notif.ShowYesNoLocale("settings_reset_confirm", yes, no);
    tutorial.TapWithText(pos, "tutor_tap_ice_cream");
    std::string locTextId = "confirm_second_ingred";
    _locale->GetText(LocaleKeys::MenuPlay);  // named through the registry: not a literal
    Print::Info("GetText is not called here"); int x = 0;
  )";
  EXPECT_EQ(LiteralKeysIn(code), (std::set<std::string>{"fail_reason_trash", "level_locked", "tutor_tap_cone",
                                                        "alert_oops", "store_no_video", "settings_reset_confirm",
                                                        "tutor_tap_ice_cream", "confirm_second_ingred"}));
}

TEST_F(GameLocaleTables, TheDefaultTableHoldsEveryKeyWrittenIntoALocaleCall) {
  // Catches a key typed straight into a call without being entered in the registry.
  for (const std::string& key : LiteralKeysInSources())
    EXPECT_TRUE(locale->GetText(key).has_value()) << key << " is asked for in the sources";
}

TEST_F(GameLocaleTables, ChineseAndFrenchTextsComeThrough) {
  locale->SelectedLang().Next("zh");
  EXPECT_EQ(locale->GetText(Zelmo::LocaleKeys::TutorTapCone), "点一下蛋筒！");
  locale->SelectedLang().Next("fr");
  // The space before "!" is a no-break space, so a table holding an ordinary one fails.
  EXPECT_EQ(locale->GetText(Zelmo::LocaleKeys::NotEnoughCoins), "Pas assez de pièces\u00a0!");
}

}  // namespace
