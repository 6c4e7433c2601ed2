/*
 * Checks how locale tables are read from JSON files and how a key is then looked up. Each test
 * writes its files into a scratch asset folder, loads a locale component from them and queries it;
 * files written after the load would not be seen. GetText tries the selected language's table
 * first, then the default's, and gives nullopt when neither has the key. Faulty input is followed
 * through the captured log and the assertion count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Assert.h"
#include "locale/LocaleFixture.h"

using testing_support::LocaleTest;

namespace {

// Writes the tables but leaves loading to each test. French lacks "only_en" so that the fallback
// can be seen.
class ZLocaleLookup : public LocaleTest {
 protected:
  ZLocaleLookup() {
    WriteTable("en", "en", {{"hello", "Hello"}, {"bye", "Bye"}, {"only_en", "Only English"}});
    WriteTable("fr", "fr", {{"hello", "Bonjour"}, {"bye", "Au revoir"}});
  }
};

TEST_F(ZLocaleLookup, AnswersInTheSelectedLanguageAndFallsBackToTheDefault) {
  Zelmo::ZLocale& loc = Load("en");
  EXPECT_EQ(loc.DefaultLang(), "en");
  EXPECT_EQ(loc.SelectedLang().Value(), "en");
  EXPECT_EQ(loc.GetText("hello"), "Hello");

  loc.SelectedLang().Next("fr");
  EXPECT_EQ(loc.GetText("hello"), "Bonjour");
  EXPECT_EQ(loc.GetText("only_en"), "Only English");  // missing in French: the default answers
  EXPECT_EQ(loc.GetText("nowhere"), std::nullopt);

  loc.SelectedLang().Next("xx");  // a language without a table has no entries of its own
  EXPECT_EQ(loc.GetText("hello"), "Hello");
}

TEST_F(ZLocaleLookup, KeysMatchExactly) {
  Zelmo::ZLocale& loc = Load();
  // Case and surrounding blanks count, and the empty string is just another key that is not there.
  for (const char* near : {"Hello", "hello ", " hello", "HELLO", ""})
    EXPECT_EQ(loc.GetText(near), std::nullopt) << "'" << near << "'";
}

TEST_F(LocaleTest, TheFirstEntryOfAKeyWinsAndALaterTableOfTheSameLanguageReplacesAnEarlierOne) {
  // Both files declare "en", and that field, not the file name, decides the language. The names
  // start with a and b so that the second is read later.
  WriteTable("a_old", "en", {{"hello", "Old hello"}, {"old_only", "Old"}});
  WriteTable("b_new", "en", {{"hello", "First"}, {"hello", "Second"}});
  Zelmo::ZLocale& loc = Load();
  EXPECT_EQ(loc.GetText("hello"), "First");
  EXPECT_EQ(loc.GetText("old_only"), std::nullopt);  // the whole earlier table is gone
  ASSERT_NE(loc.GetTable("en"), nullptr);
  // The repeated key stays in the table twice; it is the lookup that stops at the first.
  EXPECT_EQ(loc.GetTable("en")->texts.size(), 2u);
}

TEST_F(LocaleTest, BadTablesAreReportedAndSkipped) {
  WriteTable("en", "en", {{"hello", "Hello"}});
  // Cut off in the middle of the array, so it does not parse and its "de" never becomes a table.
  WriteFile("broken", "{\"lang\":\"de\",\"texts\":[");
  WriteFile("not_a_table", "[1, 2, 3]");
  // Valid JSON, but without a language there is nothing to file it under.
  WriteTable("nameless", "", {{"hello", "Who?"}});
  WriteFile("wrong_types", "{\"lang\":\"es\",\"texts\":\"hola\"}");
  log.ExpectError("locale table locale/broken: not valid JSON");
  log.ExpectError("locale table locale/not_a_table: expected a JSON object");
  Zelmo::ZLocale& loc = Load();

  EXPECT_EQ(loc.GetText("hello"), "Hello");
  EXPECT_EQ(loc.GetTable("de"), nullptr);
  EXPECT_EQ(loc.GetTable(""), nullptr);
  ASSERT_NE(loc.GetTable("es"), nullptr);  // a table whose texts cannot be read is empty
  EXPECT_TRUE(loc.GetTable("es")->texts.empty());
  EXPECT_TRUE(log.Contains("locale/broken"));
  EXPECT_TRUE(log.Contains("locale/not_a_table"));
  EXPECT_TRUE(log.Contains("locale/nameless"));
}

TEST_F(LocaleTest, AMissingDefaultTableIsCheckedAndEveryKeyAnswersNothing) {
  WriteTable("fr", "fr", {{"hello", "Bonjour"}});
  const int failures = Zelmo::Assert::FailureCount();
  log.ExpectError("Locale: can't find en");
  Zelmo::ZLocale& loc = Load("en");
  if constexpr (Zelmo::kDevelopment) {
    EXPECT_EQ(Zelmo::Assert::FailureCount(), failures + 1);
  }
  // The default stays selected even though it has no table, and another language can still be
  // chosen afterwards.
  EXPECT_EQ(loc.SelectedLang().Value(), "en");
  EXPECT_EQ(loc.GetText("hello"), std::nullopt);
  loc.SelectedLang().Next("fr");
  EXPECT_EQ(loc.GetText("hello"), "Bonjour");
}

TEST_F(LocaleTest, TablesAreFoundWhateverTheFolderSpelling) {
  WriteTable("en", "en", {{"hello", "Hello"}});
  // A second copy in the asset root gives the empty folder name below a table to find.
  std::filesystem::copy_file(assetDir / "locale" / "en.json", assetDir / "en.json");
  for (std::string folder : {"locale", "locale/", ""}) {
    auto* loc = world.CreateObject("Locale")->AddComponent<Zelmo::ZLocale>();
    // Load is not used here because the folder must be set before InitLocaleManager reads it.
    loc->path = folder;
    loc->InitLocaleManager("en");
    EXPECT_EQ(loc->GetText("hello"), "Hello") << "folder '" << folder << "'";
  }
}

TEST_F(LocaleTest, AMissingFolderLeavesNoTables) {
  // The fixture's constructor created this folder, so it has to be removed again for this case.
  std::filesystem::remove_all(assetDir / "locale");
  log.ExpectError("Locale: can't find en");
  Zelmo::ZLocale& loc = Load();
  EXPECT_EQ(loc.GetTable("en"), nullptr);
  EXPECT_EQ(loc.GetText("hello"), std::nullopt);
}

}  // namespace
