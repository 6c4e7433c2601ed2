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

struct Inner {
  std::string id = "none";
  bool open = false;
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("open", open);
  }
};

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
  EXPECT_NE(engine::ToJson(r, true).find("\n  \"coins\": 7"), std::string::npos);
}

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
    ASSERT_EQ(r.has_value(), c.parses);
    if (!r) continue;
    EXPECT_EQ(r->coins, c.coins);
    EXPECT_EQ(r->items.size(), c.items);
    EXPECT_FLOAT_EQ(r->speed, c.speed);
  }
}

TEST_F(Data, PreferencesSurviveARestartAndACorruptFileIsSetAside) {
  {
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
  for (auto& e : std::filesystem::directory_iterator(dataDir)) files += e.path().filename() != "prefs.json";
  EXPECT_EQ(files, 1u) << "no temporary file is left behind";
  log.ExpectError("could not write");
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
  EXPECT_EQ(res.LoadText("config/levels"), text) << "loaded once and cached";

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
  Write("secret.wav", "x");
  engine::World local({dataDir / "assets", dataDir / "data", {100, 100}});
  EXPECT_EQ(local.GetResources().List("sounds", {"wav"}), std::vector<std::string>{"pop"});
  EXPECT_TRUE(local.GetResources().List("..", {"wav"}).empty());
  EXPECT_TRUE(local.GetResources().List(std::filesystem::path(dataDir).string(), {"wav"}).empty());
}

TEST_F(Data, NumbersTooLargeForAnIntegerKeepTheDefault) {
  Write("prefs.json", R"({"sound": 1e20})");
  engine::Preferences prefs(dataDir / "prefs.json");
  EXPECT_EQ(prefs.GetInt("sound", 1), 1);
  auto record = engine::FromJson<Record>(R"({"coins": -1e30, "speed": 2})");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->coins, 7);
  EXPECT_EQ(record->speed, 2.0f);
}

}  // namespace
