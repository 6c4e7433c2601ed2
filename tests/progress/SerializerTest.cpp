/*
 * Checks what a save leaves behind when things go well and when they do not: cases store a record
 * or raw text at a path, load it through a serializer, then look at both the value returned and
 * the files beside it. Two subclasses each override one protected step to act out a read refused
 * by the system or a move that fails. Beside r.json, the previous good record is kept as
 * r.json.last-good and unusable text as r.json.corrupt-N. The closing cases hold the preferences
 * store to the same rules, with keys in place of files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/FileIO.h"
#include "engine/Fixture.h"
#include "engine/Preferences.h"
#include "progress/ProgressModel.h"
#include "storage/CrossPlatformSerializer.h"
#include "storage/JsonSerializer.h"
#include "storage/PlayerPrefsSerializer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace Zelmo::Serialization {
namespace {
namespace fs = std::filesystem;

// A missing key leaves the initializer below in place and does not count as damage, unlike in
// ProgressModel, where fields are required. The default of on is true, so a loaded false must have
// come from the stored text.
struct Record {
  bool on = true;
  int count = 0;
  std::vector<int> items;

  // One function serves both directions, because the visitor receives the members by reference.
  // The order of the calls is the order of the keys in the saved text, which the cases compare
  // byte for byte.
  template <class V>
  void Fields(V& v) {
    v("on", on);
    v("count", count);
    v("items", items);
  }
};

class PersistentSerializerTest : public testing_support::WorldTest {
 protected:
  // An absent file gives a marker that no case stores, so a comparison fails with a readable
  // message instead of ending the test on an empty optional.
  std::string FileText(const std::string& name) { return engine::ReadFile(dataDir / name).value_or("<missing>"); }
  // The assertion needs a function returning void, and on failure it leaves just this helper: the
  // calling test is marked failed but runs on.
  void WriteFile(const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::WriteFileAtomic(dataDir / name, text));
  }

  PersistentSerializer serializer{dataDir};
  testing_support::LogCapture log;
};

TEST_F(PersistentSerializerTest, SavesCompactJsonWithKeysInDeclarationOrder) {
  ASSERT_TRUE(serializer.Save(Record{false, 7, {1, 2}}, "r.json"));
  EXPECT_EQ(FileText("r.json"), R"({"on":false,"count":7,"items":[1,2]})");
  EXPECT_FALSE(fs::exists(dataDir / "r.json.tmp"));

  ASSERT_TRUE(serializer.Save(Record{}, "r.json", true));
  EXPECT_EQ(FileText("r.json"), "{\n  \"on\": true,\n  \"count\": 0,\n  \"items\": []\n}");
}

TEST_F(PersistentSerializerTest, LoadsWhatItSavedAndNothingWhenNothingIsStored) {
  // With nothing stored the result is an empty optional, not a default Record, so a caller can
  // tell a first run from a saved one.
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
  // The default true survives because the text has no key for it, while the nested object under
  // the unknown key is skipped without spoiling count.
  EXPECT_TRUE(loaded->on);
  EXPECT_EQ(loaded->count, 9);
  EXPECT_TRUE(loaded->items.empty());
}

TEST_F(PersistentSerializerTest, SetsAsideWhatCannotBeParsedSoNoSaveOverwritesIt) {
  testing_support::LogCapture log;
  log.ExpectError("r.json: ");
  log.ExpectError("was set aside as");
  // The array and null are valid JSON, yet they are set aside like the cut-off object: a record
  // has to be an object.
  for (std::string bad : {"{\"count\": 4", "[1, 2]", "", "null"}) {
    SCOPED_TRACE(bad);
    WriteFile("r.json", bad);
    EXPECT_FALSE(serializer.Load<Record>("r.json"));
    EXPECT_FALSE(serializer.Exists("r.json"));
    ASSERT_TRUE(serializer.Save(Record{}, "r.json"));
    EXPECT_EQ(FileText("r.json.corrupt-1"), bad) << "the unreadable file is kept as it was";
    // Copies are numbered upwards past those that exist, so without this the next text would land
    // in corrupt-2 and the check above would read the old one.
    fs::remove(dataDir / "r.json.corrupt-1");
  }
}

struct FallbackCase {
  const char* name;
  const char* text;
};

TEST_F(PersistentSerializerTest, AValueThatFallsBackToItsDefaultIsKeptInACopyFirst) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  using Kuv::Cook::IceCream::ProgressModel;
  // 3000000000 is valid JSON but above 2147483647, the largest 32-bit int, so it counts as
  // unusable just like text or true in a number's place.
  const FallbackCase cases[] = {
      {"coins as text", R"({"c":"4321","levels":[{"isUnlocked":true},{"isUnlocked":true}]})"},
      {"levels as an object", R"({"c":4321,"levels":{"0":{"isUnlocked":true}}})"},
      {"coins beyond an int", R"({"c":3000000000})"},
      {"a kitchenware index beyond an int",
       R"({"progIceCream":{"kitchenware":[{"id":"cone","lvl":{"idx":99999999999}}]}})"},
      // Every progress field is required: a file without one lost part of a child's progress.
      {"coins as true", R"({"a":false,"c":true,"progIceCream":{"kitchenware":[],"ingredients":[],"candyCount":3},)"
                        R"("levels":[{"isUnlocked":true}]})"},
      {"no coins", R"({"a":false,"progIceCream":{"kitchenware":[],"ingredients":[],"candyCount":3},)"
                   R"("levels":[{"isUnlocked":true}]})"},
      {"no levels", R"({"a":false,"c":5,"progIceCream":{"kitchenware":[],"ingredients":[],"candyCount":3}})"},
      {"upgrades and candies as an unknown object",
       R"({"a":false,"c":5,"progIceCream":{"x":1},"levels":[{"isUnlocked":true}]})"},
      {"a level without its flag", R"({"a":false,"c":5,"progIceCream":{"kitchenware":[],"ingredients":[],)"
                                   R"("candyCount":3},"levels":[{"isUnlocked":true},{}]})"},
      // The rules of a save: the first level open, counts never negative.
      {"every level locked", R"({"a":false,"c":5,"progIceCream":{"kitchenware":[],"ingredients":[],"candyCount":3},)"
                             R"("levels":[{"isUnlocked":false},{"isUnlocked":false}]})"},
      {"coins below zero", R"({"a":false,"c":-5,"progIceCream":{"kitchenware":[],"ingredients":[],"candyCount":3},)"
                           R"("levels":[{"isUnlocked":true}]})"},
  };
  for (const FallbackCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("ktw.json", c.text);
    auto loaded = serializer.Load<ProgressModel>("ktw.json");
    ASSERT_TRUE(loaded) << "the fields that could be read are used";
    // Wholly locked levels, {false, false}, come back with the first one open. An empty list
    // passes too, because some rows supply no usable levels.
    EXPECT_TRUE(loaded->levels.empty() || loaded->levels.front().isUnlocked) << "the first level is always open";
    EXPECT_GE(loaded->c, 0);
    EXPECT_GE(loaded->progIceCream.candyCount, 0);
    EXPECT_EQ(FileText("ktw.json.corrupt-1"), c.text) << "the original is kept before anything is saved";
    ASSERT_TRUE(serializer.Save(*loaded, "ktw.json"));
    EXPECT_EQ(FileText("ktw.json.corrupt-1"), c.text);
    fs::remove(dataDir / "ktw.json.corrupt-1");
  }
  WriteFile("r.json", R"({"count":12,"later":[1]})");
  EXPECT_EQ(serializer.Load<Record>("r.json")->count, 12);
  EXPECT_FALSE(fs::exists(dataDir / "r.json.corrupt-1")) << "unknown keys, and missing ones not required, lose nothing";
}

struct LastGoodCase {
  const char* name;
  const char* stored;    // nullptr: nothing stored
  const char* lastGood;  // nullptr: no last good copy
  // Empty means that Load returns nothing at all, which is a different outcome from a record whose
  // count fell back to 0.
  std::optional<int> loadedCount;
  bool storedAside;    // the stored text is set aside as it was
  bool lastGoodAside;  // so is the last good copy
};

// What is stored cannot be used: the game goes on from the last good copy when that one is whole.
TEST_F(PersistentSerializerTest, AStoredRecordThatCannotBeUsedGivesWayToItsLastGoodCopy) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  // A partly readable record gives way to a whole copy, count 1, but is used itself when the copy
  // is junk too, which gives the default 0. In the last row the junk copy stays in place, showing
  // that it was not touched.
  const LastGoodCase cases[] = {
      {"junk", "{junk", R"({"count":1})", 1, true, false},
      {"a wrong value", R"({"count":"many"})", R"({"count":1})", 1, true, false},
      {"nothing stored", nullptr, R"({"count":1})", 1, false, false},
      {"junk and a junk copy", "{junk", "[", std::nullopt, true, true},
      {"a wrong value and a junk copy", R"({"on":false,"count":"many"})", "[", 0, true, true},
      {"a whole record: the copy is not read", R"({"count":2})", "[", 2, false, false},
  };
  for (const LastGoodCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each row, so no copy from an earlier row is loaded and set-aside names
    // start at 1 again.
    testing_support::TempDir folder{"last-good"};
    PersistentSerializer files{folder};
    if (c.stored) std::ofstream(folder / "r.json") << c.stored;
    if (c.lastGood) std::ofstream(folder / "r.json.last-good") << c.lastGood;
    std::optional<Record> loaded = files.Load<Record>("r.json");
    EXPECT_EQ(loaded ? std::optional<int>(loaded->count) : std::nullopt, c.loadedCount);
    EXPECT_EQ(engine::ReadFile(folder / "r.json.corrupt-1"),
              c.storedAside ? std::optional<std::string>(c.stored) : std::nullopt);
    EXPECT_EQ(engine::ReadFile(folder / "r.json.last-good.corrupt-1"),
              c.lastGoodAside ? std::optional<std::string>(c.lastGood) : std::nullopt);
  }
}

TEST_F(PersistentSerializerTest, EachSaveKeepsTheRecordBeforeItWhenThatOneWasGood) {
  ASSERT_TRUE(serializer.Save(Record{true, 1, {}}, "r.json"));
  EXPECT_FALSE(fs::exists(dataDir / "r.json.last-good")) << "nothing stored before the first save";
  ASSERT_TRUE(serializer.Save(Record{true, 2, {}}, "r.json"));
  // The second save moves count 1 into the copy. If this identical third save did so as well, the
  // copy would hold count 2 and the older record would be lost.
  ASSERT_TRUE(serializer.Save(Record{true, 2, {}}, "r.json"));
  EXPECT_EQ(FileText("r.json.last-good"), R"({"on":true,"count":1,"items":[]})") << "an unchanged save keeps it";

  // A record read with a value it could not use was never good: it does not become the copy.
  log.ExpectError("");
  PersistentSerializer later{dataDir};
  WriteFile("r.json", R"({"count":"many"})");
  // Removed so that the check after the next save can tell whether a copy was made from the
  // damaged record.
  fs::remove(dataDir / "r.json.last-good");
  ASSERT_TRUE(later.Load<Record>("r.json"));
  ASSERT_TRUE(later.Save(Record{true, 3, {}}, "r.json"));
  EXPECT_FALSE(fs::exists(dataDir / "r.json.last-good"));
  // By now the stored record is the good count 3 written above, so this save keeps it.
  ASSERT_TRUE(later.Save(Record{true, 4, {}}, "r.json"));
  EXPECT_EQ(FileText("r.json.last-good"), R"({"on":true,"count":3,"items":[]})");
}

// A folder where the system refuses to open one file for a while (as engine::ReadDataFile reports
// an error of the system; FileIOTest makes one for real).
class RefusingSerializer : public PersistentSerializer {
 public:
  using PersistentSerializer::PersistentSerializer;
  // Compared with the exact name, so refusing r.json still lets r.json.last-good be read.
  std::string refused;

 protected:
  engine::FileRead LoadText(const std::string& path) override {
    if (path == refused) return {std::nullopt, false, true, "Too many open files"};
    return PersistentSerializer::LoadText(path);
  }
};

// An error of the system is not the file's fault: nothing is set aside, the last good copy is
// played, and nothing is written over the file for the rest of the run, even once the system would
// let it.
TEST_F(PersistentSerializerTest, AFileTheSystemCannotReadIsKeptAndNeverSavedOver) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  const std::string stored = R"({"on":false,"count":1234,"items":[]})";
  WriteFile("r.json", stored);
  WriteFile("r.json.last-good", R"({"count":1000})");
  RefusingSerializer refusing{dataDir};
  refusing.refused = "r.json";
  std::optional<Record> loaded = refusing.Load<Record>("r.json");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->count, 1000);
  EXPECT_TRUE(log.Contains("Too many open files"));
  // Reads would work again from here, so the refusal of the next save must come from what the
  // serializer remembered of the failed load.
  refusing.refused.clear();
  EXPECT_FALSE(refusing.Save(Record{}, "r.json"));
  EXPECT_EQ(FileText("r.json"), stored);
  EXPECT_FALSE(fs::exists(dataDir / "r.json.corrupt-1"));
  EXPECT_EQ(FileText("r.json.last-good"), R"({"count":1000})");
  EXPECT_TRUE(refusing.Save(Record{}, "other.json")) << "other files are saved as usual";
}

TEST_F(PersistentSerializerTest, WhatIsNotAFileAtASavePathIsReportedAndSetAsideWithoutWaiting) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  // Opening a FIFO for reading blocks until something opens it for writing, and nothing here does,
  // so a plain open would hang the test.
  ASSERT_EQ(::mkfifo((dataDir / "ktw.json").c_str(), 0644), 0);
  fs::create_directory(dataDir / "sts.json");
  EXPECT_FALSE(serializer.Load<Record>("ktw.json"));
  EXPECT_FALSE(serializer.Load<Record>("sts.json"));
  EXPECT_TRUE(log.Contains("ktw.json: is a FIFO, not a file; the original was set aside"));
  EXPECT_TRUE(log.Contains("sts.json: is a directory, not a file; the original was set aside"));
  EXPECT_FALSE(log.Contains("not valid JSON"));
  EXPECT_TRUE(fs::is_fifo(dataDir / "ktw.json.corrupt-1"));
  EXPECT_TRUE(fs::is_directory(dataDir / "sts.json.corrupt-1"));
  EXPECT_TRUE(serializer.Save(Record{}, "ktw.json"));
  EXPECT_TRUE(serializer.Save(Record{}, "sts.json"));
}

TEST_F(PersistentSerializerTest, AFileOverTheSizeLimitIsSetAsideUnread) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  serializer.maxStoredBytes = 16;
  // This text is valid JSON of 33 bytes, so its size alone rules it out; the 12-byte one below
  // fits within 16.
  const std::string large = R"({"count": 1, "pad": "0123456789"})";
  WriteFile("r.json", large);
  EXPECT_FALSE(serializer.Load<Record>("r.json"));
  EXPECT_TRUE(log.Contains("over the limit of 16"));
  EXPECT_EQ(FileText("r.json.corrupt-1"), large);
  WriteFile("r.json", R"({"count": 2})");
  EXPECT_EQ(serializer.Load<Record>("r.json")->count, 2);
}

TEST_F(PersistentSerializerTest, ThousandsOfEarlierCopiesDoNotStopASetAside) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  // Names 1 to 999 are taken, so the search for a free one has to go on to 1000.
  for (int n = 1; n <= 999; ++n) std::ofstream(dataDir / ("r.json.corrupt-" + std::to_string(n))) << "old";
  WriteFile("r.json", "{broken");
  EXPECT_FALSE(serializer.Load<Record>("r.json"));
  EXPECT_EQ(FileText("r.json.corrupt-1000"), "{broken");
}

// A folder where files cannot be moved aside (the serializer's move fails).
class StuckSerializer : public PersistentSerializer {
 public:
  using PersistentSerializer::PersistentSerializer;

 protected:
  std::string MoveAside(const std::string&) override { return ""; }
};

TEST_F(PersistentSerializerTest, AFileThatCannotBeSetAsideIsNeverReplaced) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  StuckSerializer stuck{dataDir};
  // One text gives nothing and the other a record with a default count, yet both block saving:
  // writing would destroy the only copy of the original.
  for (std::string text : {"{broken", R"({"count":"many"})"}) {
    SCOPED_TRACE(text);
    WriteFile("r.json", text);
    stuck.Load<Record>("r.json");
    EXPECT_FALSE(stuck.Save(Record{}, "r.json"));
    EXPECT_EQ(FileText("r.json"), text);
    EXPECT_TRUE(log.Contains("could not be set aside"));
    EXPECT_TRUE(stuck.Save(Record{}, "other.json")) << "other paths are saved as usual";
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
  // The nested folder is not made here, so Save has to create it.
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
  // Indented output is requested but has no effect here: the stored text stays compact.
  ASSERT_TRUE(serializer.Save(Record{false, 5, {}}, "ktw.json", true));
  EXPECT_EQ(prefs.GetString("ktw.json"), R"({"on":false,"count":5,"items":[]})");
  EXPECT_EQ(serializer.Load<Record>("ktw.json")->count, 5);

  // A second store opened on the same file sees only what reached the disk, so Save must have
  // written it out.
  engine::Preferences reopened(dir / "prefs.json");
  EXPECT_TRUE(reopened.HasKey("ktw.json")) << "saved with the store";

  prefs.SetString("ktw.json", "{oops");
  testing_support::LogCapture log;
  log.ExpectError("ktw.json: not valid JSON");
  log.ExpectError("was set aside as");
  // Just one record was saved under this key, so there is no last good copy to return.
  EXPECT_FALSE(serializer.Load<Record>("ktw.json"));
  EXPECT_FALSE(serializer.Exists("ktw.json"));
  EXPECT_EQ(prefs.GetString("ktw.json.corrupt-1"), "{oops");

  serializer.Save(Record{}, "sts.json");
  serializer.Delete("sts.json");
  EXPECT_FALSE(serializer.Exists("sts.json"));
}

TEST(PlayerPrefsSerializerTest, KeepsTheLastGoodRecordUnderAKeyOfItsOwn) {
  testing_support::TempDir dir{"prefs"};
  engine::Preferences prefs(dir / "prefs.json");
  PlayerPrefsSerializer serializer(prefs);
  ASSERT_TRUE(serializer.Save(Record{false, 5, {}}, "ktw.json"));
  ASSERT_TRUE(serializer.Save(Record{false, 6, {}}, "ktw.json"));
  EXPECT_EQ(prefs.GetString("ktw.json.last-good"), R"({"on":false,"count":5,"items":[]})");

  testing_support::LogCapture log;
  log.ExpectError("ktw.json: ");
  prefs.SetString("ktw.json", "{oops");
  EXPECT_EQ(serializer.Load<Record>("ktw.json")->count, 5);
  EXPECT_EQ(prefs.GetString("ktw.json.corrupt-1"), "{oops");
}

TEST(PlayerPrefsSerializerTest, AStoredValueThatIsNotTextIsSetAsideAsItStands) {
  testing_support::LogCapture log;
  log.ExpectError("");  // the error lines are what this case provokes and checks
  testing_support::TempDir dir{"prefs"};
  // The file is written before the store opens it, because SetString could put only text under the
  // key.
  std::ofstream(dir / "prefs.json") << R"({"ktw.json":{"c":4321,"levels":[true]}})";
  engine::Preferences prefs(dir / "prefs.json");
  PlayerPrefsSerializer serializer(prefs);
  EXPECT_FALSE(serializer.Load<Record>("ktw.json"));
  ASSERT_TRUE(serializer.Save(Record{}, "ktw.json"));
  // The whole file is compared: the set-aside value is still an object while the new record is a
  // string holding escaped JSON, and no last-good key appears.
  EXPECT_EQ(engine::ReadFile(dir / "prefs.json"),
            R"({"ktw.json.corrupt-1":{"c":4321,"levels":[true]},"ktw.json":"{\"on\":true,\"count\":0,\"items\":[]}"})");
}

}  // namespace
}  // namespace Zelmo::Serialization
