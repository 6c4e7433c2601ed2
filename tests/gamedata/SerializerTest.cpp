/*
 * Exercises three ways of keeping a record as JSON text: by name inside a data folder, by full
 * file path, and under a key in a preferences store. One small record goes through each
 * serializer's save and load, and the tests compare the exact stored text in places as well as the
 * values read back. Text that cannot be loaded must yield an empty result, log errors and move to
 * a ".corrupt-1" name, so that a later save starts afresh beside it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/FileIO.h"
#include "engine/Fixture.h"
#include "engine/Preferences.h"
#include "gamedata/CrossPlatformSerializer.h"
#include "gamedata/JsonSerializer.h"
#include "gamedata/PlayerPrefsSerializer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace Zelmo::Serialization {
namespace {
namespace fs = std::filesystem;

struct Record {
  bool on = true;
  int count = 0;
  std::vector<int> items;

  // The same field list serves saving and loading, because v gets each key together with a
  // reference to the member. The order of these calls is the key order in the saved text, which
  // the first test compares exactly.
  template <class V>
  void Fields(V& v) {
    v("on", on);
    v("count", count);
    v("items", items);
  }
};

class PersistentSerializerTest : public testing_support::WorldTest {
 protected:
  // An unreadable file becomes "<missing>", so a text comparison fails with a readable value
  // instead of touching an empty optional.
  std::string FileText(const std::string& name) { return engine::ReadFile(dataDir / name).value_or("<missing>"); }
  void WriteFile(const std::string& name, const std::string& text) {
    // A fatal assertion returns from the function it stands in, which must be void. A failed write
    // therefore ends this helper and marks the test failed, but the calling test runs on.
    ASSERT_TRUE(engine::WriteFileAtomic(dataDir / name, text));
  }

  PersistentSerializer serializer{dataDir};
};

TEST_F(PersistentSerializerTest, SavesCompactJsonWithKeysInDeclarationOrder) {
  ASSERT_TRUE(serializer.Save(Record{false, 7, {1, 2}}, "r.json"));
  EXPECT_EQ(FileText("r.json"), R"({"on":false,"count":7,"items":[1,2]})");
  EXPECT_FALSE(fs::exists(dataDir / "r.json.tmp"));

  // The third argument asks for indented text. An empty list still prints as [] on one line.
  ASSERT_TRUE(serializer.Save(Record{}, "r.json", true));
  EXPECT_EQ(FileText("r.json"), "{\n  \"on\": true,\n  \"count\": 0,\n  \"items\": []\n}");
}

TEST_F(PersistentSerializerTest, LoadsWhatItSavedAndNothingWhenNothingIsStored) {
  EXPECT_FALSE(serializer.Load<Record>("r.json"));
  EXPECT_FALSE(serializer.Exists("r.json"));
  serializer.Save(Record{false, 3, {4}}, "r.json");
  EXPECT_TRUE(serializer.Exists("r.json"));
  auto loaded = serializer.Load<Record>("r.json");
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->on);
  EXPECT_EQ(loaded->count, 3);
  EXPECT_EQ(loaded->items, std::vector<int>{4});

  serializer.Delete("r.json");
  EXPECT_FALSE(serializer.Exists("r.json"));
  serializer.Delete("r.json");  // nothing to delete: no harm
}

TEST_F(PersistentSerializerTest, IgnoresUnknownKeysAndDefaultsMissingOnes) {
  WriteFile("r.json", R"({"count": 9, "later": {"x": 1}})");
  auto loaded = serializer.Load<Record>("r.json");
  ASSERT_TRUE(loaded);
  // The member's default is true, so this shows that a missing key leaves the default alone; a
  // zeroed record would give false here.
  EXPECT_TRUE(loaded->on);
  EXPECT_EQ(loaded->count, 9);
  EXPECT_TRUE(loaded->items.empty());
}

TEST_F(PersistentSerializerTest, SetsAsideWhatCannotBeParsedSoNoSaveOverwritesIt) {
  testing_support::LogCapture log;
  log.ExpectError("r.json: ");
  log.ExpectError("was set aside as");
  // A cut-off object, an array, an empty file and a bare null. Two of these are valid JSON, so the
  // rule is that anything but an object at the root is set aside.
  for (std::string bad : {"{\"count\": 4", "[1, 2]", "", "null"}) {
    SCOPED_TRACE(bad);
    WriteFile("r.json", bad);
    EXPECT_FALSE(serializer.Load<Record>("r.json"));
    EXPECT_FALSE(serializer.Exists("r.json"));
    ASSERT_TRUE(serializer.Save(Record{}, "r.json"));
    EXPECT_EQ(FileText("r.json.corrupt-1"), bad) << "the unreadable file is kept as it was";
    // The next round expects the suffix -1 again, so this round's copy has to go first.
    fs::remove(dataDir / "r.json.corrupt-1");
  }
}

TEST_F(PersistentSerializerTest, CrossPlatformFormWritesIntoThePersistentDataFolder) {
  auto crossPlatform = CrossPlatformSerializer::Create(world);
  crossPlatform->Save(Record{}, "x.json");
  EXPECT_TRUE(fs::exists(world.PersistentDataPath() / "x.json"));
}

TEST(JsonSerializerTest, PathsAreFullFilePaths) {
  testing_support::TempDir dir{"json"};
  JsonSerializer serializer;
  // The test never creates "nested", so a successful save also shows that missing parent folders
  // are made.
  std::string path = (dir / "nested" / "r.json").string();
  ASSERT_TRUE(serializer.Save(Record{true, 2, {}}, path));
  EXPECT_TRUE(serializer.Exists(path));
  EXPECT_EQ(serializer.Load<Record>(path)->count, 2);
}

TEST(PlayerPrefsSerializerTest, StoresCompactTextUnderTheKey) {
  testing_support::TempDir dir{"prefs"};
  engine::Preferences prefs(dir / "prefs.json");
  PlayerPrefsSerializer serializer(prefs);
  EXPECT_FALSE(serializer.Load<Record>("ktw.json"));
  // Indented text is asked for here, yet the stored text below is compact: the flag makes no
  // difference to this serializer.
  ASSERT_TRUE(serializer.Save(Record{false, 5, {}}, "ktw.json", true));
  EXPECT_EQ(prefs.GetString("ktw.json"), R"({"on":false,"count":5,"items":[]})");
  EXPECT_EQ(serializer.Load<Record>("ktw.json")->count, 5);

  // The first store is still alive, so a second one on the same file can see the key only if Save
  // itself wrote the store to disk.
  engine::Preferences reopened(dir / "prefs.json");
  EXPECT_TRUE(reopened.HasKey("ktw.json")) << "saved with the store";

  prefs.SetString("ktw.json", "{oops");
  testing_support::LogCapture log;
  log.ExpectError("ktw.json: not valid JSON");
  log.ExpectError("was set aside as");
  EXPECT_FALSE(serializer.Load<Record>("ktw.json"));
  EXPECT_FALSE(serializer.Exists("ktw.json"));
  EXPECT_EQ(prefs.GetString("ktw.json.corrupt-1"), "{oops");

  serializer.Save(Record{}, "sts.json");
  serializer.Delete("sts.json");
  EXPECT_FALSE(serializer.Exists("sts.json"));
}

}  // namespace
}  // namespace Zelmo::Serialization
