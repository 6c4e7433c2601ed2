// JSON records, preferences and resources: the engine's handling of data from disk.
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/FileIO.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"

namespace {

using testing_support::WorldTest;

// Fields is the single list of keys for both directions: writing and reading pass their own
// visitor, and v is called with a key and the member it belongs to. The initial values are what a
// reader leaves in place when a key is absent.
struct Inner {
  std::string id = "none";
  bool open = false;
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("open", open);
  }
};

// Covers the nested shapes: a list of records, a map with text keys, and plain numbers. The order
// of the calls in Fields is the order of the keys in the written text, so moving a line changes
// the output.
struct Record {
  int coins = 7;
  std::vector<Inner> items;
  std::map<std::string, int> levels;
  float speed = 1.5f;
  template <class V>
  void Fields(V& v) {
    v("coins", coins);
    v("items", items);
    v("levels", levels);
    v("speed", speed);
  }
};

class Data : public WorldTest {
 protected:
  void Write(const std::string& rel, const std::string& text) {
    // An ofstream does not create folders, so the parents are made first. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before the caller
    // goes on to read it.
    std::filesystem::create_directories((dataDir / rel).parent_path());
    std::ofstream(dataDir / rel) << text;
  }

  testing_support::LogCapture log;
};

TEST_F(Data, RecordsWriteKeysInDeclarationOrderCompactUnlessPretty) {
  Record r;
  r.items = {{"cone", true}};
  r.levels = {{"oven", 2}};
  EXPECT_EQ(engine::ToJson(r), R"({"coins":7,"items":[{"id":"cone","open":true}],"levels":{"oven":2},"speed":1.5})");
  // The pretty form is recognised by its line break, the indent of two spaces and the space after
  // the colon, none of which the compact form has.
  EXPECT_NE(engine::ToJson(r, true).find("\n  \"coins\": 7"), std::string::npos);
}

// One text and what reading it should give. When parses is false the last three values are
// placeholders, because the loop moves on before it compares them.
struct ReadCase {
  const char* name;
  const char* text;
  bool parses;
  int coins;
  std::size_t items;
  float speed;
};

TEST_F(Data, ReadingToleratesMissingExtraAndWrongTypedKeysButNotBrokenText) {
  const ReadCase cases[] = {
      {"missing keys keep defaults", R"({"coins":3})", true, 3, 0, 1.5f},
      {"unknown keys are ignored", R"({"coins":3,"future":{"x":1},"speed":2})", true, 3, 0, 2.0f},
      {"a wrong type keeps the default", R"({"coins":"many","items":[{"id":"a"}]})", true, 7, 1, 1.5f},
      {"null keeps the default", R"({"coins":null})", true, 7, 0, 1.5f},
      {"truncated text", R"({"coins":3,"ite)", false, 0, 0, 0},
      {"not an object", R"([1,2,3])", false, 0, 0, 0},
      {"empty", "", false, 0, 0, 0},
  };
  log.ExpectError("test: not valid JSON");
  log.ExpectError("test: expected a JSON object");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<Record> r = engine::FromJson<Record>(c.text, "test");
    // An ASSERT, since the lines below dereference r. A case that should parse and does not would
    // otherwise read an empty optional.
    ASSERT_EQ(r.has_value(), c.parses);
    if (!r) continue;
    EXPECT_EQ(r->coins, c.coins);
    EXPECT_EQ(r->items.size(), c.items);
    EXPECT_FLOAT_EQ(r->speed, c.speed);
  }
}

TEST_F(Data, PreferencesSurviveARestartAndACorruptFileIsSetAside) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  {
    // The block ends this object's life before the next one opens the same path, so the values
    // checked below can only have come from the file. The stored 0 differs from the default of 1
    // for the same reason.
    engine::Preferences prefs(dataDir / "prefs.json");
    prefs.SetInt("sound", 0);
    prefs.SetString("lang", "fr");
    prefs.Save();
  }
  engine::Preferences again(dataDir / "prefs.json");
  EXPECT_EQ(again.GetInt("sound", 1), 0);
  EXPECT_EQ(again.GetString("lang", "en"), "fr");

  Write("broken/prefs.json", "{\"sound\": 0,");
  log.ExpectError("is not a JSON object; it is set aside");
  engine::Preferences broken(dataDir / "broken" / "prefs.json");
  EXPECT_EQ(broken.GetInt("sound", 1), 1) << "defaults when the file cannot be read";
  bool setAside = false;
  // Only the start of the name is compared, because a number follows it.
  for (auto& e : std::filesystem::directory_iterator(dataDir / "broken"))
    setAside |= e.path().filename().string().starts_with("prefs.json.corrupt");
  EXPECT_TRUE(setAside) << "the unreadable file is kept for inspection, not overwritten";
}

TEST_F(Data, AtomicWriteReplacesWholeFilesOnly) {
  auto file = dataDir / "save.json";
  ASSERT_TRUE(engine::WriteFileAtomic(file, "first"));
  ASSERT_TRUE(engine::WriteFileAtomic(file, "second"));
  EXPECT_EQ(engine::ReadFile(file).value_or(""), "second");
  std::size_t files = 0;
  // Each comparison adds 0 or 1. prefs.json is left out of the count because it is not part of
  // this write, so the total is save.json plus whatever a write left behind.
  for (auto& e : std::filesystem::directory_iterator(dataDir)) files += e.path().filename() != "prefs.json";
  EXPECT_EQ(files, 1u) << "no temporary file is left behind";
  log.ExpectError("could not write");
  // The parent of this path is a regular file, so nothing can be created beneath it and the write
  // has to report failure.
  EXPECT_FALSE(engine::WriteFileAtomic(dataDir / "save.json" / "under-a-file.json", "x"));
}

TEST_F(Data, ResourcesResolveWithoutExtensionCacheAndReportMissingOnce) {
  engine::World local({dataDir, dataDir / "data", {100, 100}});  // assets come from the temp folder
  Write("config/levels.json", R"({"n":1})");
  engine::Resources& res = local.GetResources();
  auto text = res.LoadText("config/levels");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(*text, R"({"n":1})");
  Write("config/levels.json", R"({"n":2})");
  // Compares the pointers and not the texts: the file now holds 2 for n, yet the object from the
  // first load is returned.
  EXPECT_EQ(res.LoadText("config/levels"), text) << "loaded once and cached";

  // Clearing here makes the count below start from zero. That count is taken before the two paths
  // outside the folder are tried, so lines they might log do not disturb it.
  log.Clear();
  log.ExpectError("missing text resource");
  EXPECT_EQ(res.LoadText("config/absent"), nullptr);
  EXPECT_EQ(res.LoadText("config/absent"), nullptr);
  EXPECT_EQ(log.Lines().size(), 1u) << "a missing resource is reported once";
  EXPECT_EQ(res.LoadText("../outside"), nullptr) << "paths may not climb out of the asset folder";
  EXPECT_EQ(res.LoadText("/etc/hostname"), nullptr);
}

TEST_F(Data, TextThatIsNotUtf8IsStillWritten) {
  // Names typed by a player or cut mid-character must not stop a save.
  const std::string broken = "caf\xC3";
  engine::Preferences prefs(dataDir / "prefs.json");
  prefs.SetString("name", broken);
  EXPECT_TRUE(prefs.Save());
  engine::Preferences again(dataDir / "prefs.json");
  EXPECT_EQ(again.GetString("name", "").substr(0, 3), "caf");

  Inner inner;
  inner.id = broken;
  auto back = engine::FromJson<Inner>(engine::ToJson(inner));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->id.substr(0, 3), "caf");
}

TEST_F(Data, ResourceListingStaysInsideTheAssetFolder) {
  std::filesystem::create_directories(dataDir / "assets" / "sounds");
  Write("assets/sounds/pop.wav", "x");
  // This file sits one level above the asset folder, so a listing that followed the parent path or
  // the absolute path would have something to find, and an empty result means the path was
  // refused.
  Write("secret.wav", "x");
  engine::World local({dataDir / "assets", dataDir / "data", {100, 100}});
  EXPECT_EQ(local.GetResources().List("sounds", {"wav"}), std::vector<std::string>{"pop"});
  EXPECT_TRUE(local.GetResources().List("..", {"wav"}).empty());
  EXPECT_TRUE(local.GetResources().List(std::filesystem::path(dataDir).string(), {"wav"}).empty());
}

struct RangeCase {
  const char* text;
  bool kept;  // the field keeps its default, counted as a fallback
};

TEST_F(Data, NumbersBeyondTheFieldsTypeKeepTheDefaultAndCountAsFallbacks) {
  // The one case that is not kept stands at the edges: 2147483647 and -2147483648 are the largest
  // and smallest 32-bit int, and -3e38 still fits a float, whose limit is about 3.4e38. It must
  // give no fallback at all.
  const RangeCase cases[] = {
      {R"({"coins": 3000000000})", true},   // would wrap to -1294967296
      {R"({"coins": -3000000000})", true},  // would wrap to 1294967296
      {R"({"coins": 99999999999})", true},  // would wrap to 1215752191
      {R"({"coins": -1e30})", true},
      {R"({"speed": 1e300})", true},  // beyond float
      {R"({"levels": {"oven": 3000000000}})", true},
      {R"({"coins": 2147483647, "speed": -3e38, "levels": {"oven": -2147483648}})", false},
      // A truth value is no number, though it would convert to one.
      {R"({"coins": true})", true},
      {R"({"speed": false})", true},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto read = engine::ReadJsonRecord<Record>(c.text, "test");
    ASSERT_TRUE(read.record.has_value());
    // Each refused text holds a single unusable value, so the count is exactly 1. The three checks
    // below can then be shared, since the two fields that the text does not mention have their
    // defaults as well.
    EXPECT_EQ(read.fallbacks, c.kept ? 1 : 0);
    if (c.kept) {
      EXPECT_EQ(read.record->coins, 7);
      EXPECT_FLOAT_EQ(read.record->speed, 1.5f);
      // An entry whose number does not fit is left out of the map altogether; it is not added with
      // a zero.
      EXPECT_TRUE(read.record->levels.empty());
    }
  }
  // Preferences keep the same rule as records: neither number fits an int, so GetInt returns the
  // default passed by the caller. The file has to be in place before the store looks at it.
  Write("prefs.json", R"({"sound": 1e20, "big": 3000000000})");
  engine::Preferences prefs(dataDir / "prefs.json");
  EXPECT_EQ(prefs.GetInt("sound", 1), 1);
  EXPECT_EQ(prefs.GetInt("big", 1), 1);
}

TEST_F(Data, EveryValueThatCannotBeUsedIsCountedWhereverItSits) {
  auto read = engine::ReadJsonRecord<Record>(R"({"coins":"4321","items":[{"id":5},7],"levels":[1]})", "test");
  ASSERT_TRUE(read.record.has_value());
  EXPECT_EQ(read.fallbacks, 4) << "a string for a number, a nested id, an item that is no record, a list for a map";
  EXPECT_EQ(read.record->items.size(), 2u) << "the items themselves are kept";
  EXPECT_EQ(engine::ReadJsonRecord<Record>(R"({"coins":null,"later":true})", "test").fallbacks, 0)
      << "null and unknown keys lose nothing";
}

// The mark on coins matters only when reading. open carries no mark, so its absence costs nothing.
struct Purse {
  int coins = 7;
  bool open = false;
  template <class V>
  void Fields(V& v) {
    v("coins", coins, engine::kRequired);
    v("open", open);
  }
};

TEST_F(Data, ARequiredKeyThatIsMissingOrNullCountsAsAFallback) {
  // The empty object lacks both keys but counts 1, for coins alone. A null, which is free for an
  // ordinary key, counts for a required one. A value of the wrong type counts once, not once for
  // its type and again for being required.
  const struct {
    const char* text;
    int fallbacks;
  } cases[] = {{"{}", 1}, {R"({"coins":null,"open":true})", 1}, {R"({"coins":3})", 0}, {R"({"coins":"3"})", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto read = engine::ReadJsonRecord<Purse>(c.text, "test");
    ASSERT_TRUE(read.record.has_value());
    EXPECT_EQ(read.fallbacks, c.fallbacks);
  }
  EXPECT_EQ(engine::ToJson(Purse{}), R"({"coins":7,"open":false})") << "written as any other key";
}

TEST_F(Data, ParsingIsBoundedInSizeAndDepth) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  // The brackets balance, so the text is well formed and depth is the only ground for refusing it.
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  auto refused = engine::ParseJson(deep);
  EXPECT_FALSE(refused.value);
  EXPECT_NE(refused.error.find("nested deeper"), std::string::npos) << refused.error;

  std::string limit(engine::kMaxJsonDepth, '[');
  limit += std::string(engine::kMaxJsonDepth, ']');
  EXPECT_TRUE(engine::ParseJson(limit).value) << "the limit itself is allowed";

  // The second argument replaces the default size limit. The text is 12 bytes long, so it fails on
  // size before its content matters.
  auto large = engine::ParseJson(R"({"coins": 1})", 5);
  EXPECT_FALSE(large.value);
  EXPECT_NE(large.error.find("over the limit of 5"), std::string::npos) << large.error;
  EXPECT_FALSE(engine::FromJson<Record>(std::string(engine::kDefaultMaxJsonBytes + 1, ' ')));
}

TEST_F(Data, ManyKeysKeepTheirOrderAndALaterDuplicateWinsAtTheFirstPlace) {
  std::string text = "{";
  // Writes k0 to k19999, each with its own number as the value. The line after the loop repeats k5
  // with a text, then adds coins.
  for (int i = 0; i < 20000; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += R"("k5":"again","coins":3})";
  auto parsed = engine::ParseJson(text);
  ASSERT_TRUE(parsed.value);
  const auto& keys = parsed.value->get_ref<const engine::Json::object_t&>();
  // 20000 numbered keys and coins make 20001; the second k5 adds no entry. It replaces the value
  // in the sixth place, where k5 first stood, and does not move the key to the end.
  ASSERT_EQ(keys.size(), 20001u);
  EXPECT_EQ(keys.begin()->first, "k0");
  EXPECT_EQ(keys.begin()[5].first, "k5");
  EXPECT_EQ(keys.begin()[5].second, "again");
  EXPECT_EQ(keys.rbegin()->first, "coins");
  EXPECT_EQ(engine::FromJson<Record>(text)->coins, 3);
}

TEST_F(Data, PreferencesNestedTooDeepAreSetAsideAndTheStoreStillWorks) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  std::string deep(100000, '[');
  // The outer object is what a preferences file should be, and only the value inside goes too
  // deep. The whole file is still refused, so the key is not found, and a new value can then be
  // saved under the same name.
  Write("prefs.json", R"({"ktw.json": )" + deep + std::string(100000, ']') + "}");
  engine::Preferences prefs(dataDir / "prefs.json");
  EXPECT_FALSE(prefs.HasKey("ktw.json"));
  prefs.SetString("ktw.json", "{}");
  EXPECT_TRUE(prefs.Save());
  EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.json.corrupt-1"));
  EXPECT_TRUE(log.Contains("nested deeper"));
}

TEST_F(Data, PreferencesMoveAValueOfAnyTypeWhole) {
  // The store is created before its file is written, so this case also depends on the file being
  // read at first use and not on construction.
  engine::Preferences prefs(dataDir / "prefs.json");
  Write("prefs.json", R"({"ktw.json": {"c": 5}, "name": "Ann"})");
  EXPECT_EQ(prefs.FindString("ktw.json"), std::nullopt) << "an object is not text";
  EXPECT_EQ(prefs.FindString("name"), "Ann");
  prefs.MoveKey("ktw.json", "ktw.json.corrupt-1");
  EXPECT_FALSE(prefs.HasKey("ktw.json"));
  prefs.Save();
  // The moved key stands last, after name, because it is added anew under its new name. Its value
  // is still an object and not a text holding one.
  EXPECT_EQ(engine::ReadFile(dataDir / "prefs.json"), R"({"name":"Ann","ktw.json.corrupt-1":{"c":5}})");
}

}  // namespace
