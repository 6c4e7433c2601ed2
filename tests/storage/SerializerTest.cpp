/*
 * Checks that records survive saving, loading and damage in storage. Text that cannot be used is
 * moved to a numbered corrupt name, and the last-good copy takes its place if that one is whole. A
 * save that changes a good record first keeps it as this copy, while a path whose content could
 * not be read or moved stays closed to saves. Two small subclasses replace the reading and the
 * moving step to provoke such failures. The preferences form goes through the same recovery with
 * keys instead of file names.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/FileIO.h"
#include "engine/Preferences.h"
#include "storage/CrossPlatformSerializer.h"
#include "storage/JsonSerializer.h"
#include "storage/PlayerPrefsSerializer.h"
#include "storage/SerializerFixture.h"
#include "support/TempDir.h"

namespace Zelmo::Serialization {
namespace {
namespace fs = std::filesystem;

TEST_F(PersistentSerializerTest, SavesCompactJsonWithKeysInDeclarationOrder) {
  ASSERT_TRUE(serializer.Save(SampleRecord{false, 7, {1, 2}}, "r.json"));
  EXPECT_EQ(FileText("r.json"), R"({"on":false,"count":7,"items":[1,2]})");
  EXPECT_FALSE(fs::exists(dataDir / "r.json.tmp"));

  ASSERT_TRUE(serializer.Save(SampleRecord{}, "r.json", true));
  EXPECT_EQ(FileText("r.json"), "{\n  \"on\": true,\n  \"count\": 0,\n  \"items\": []\n}");
}

TEST_F(PersistentSerializerTest, LoadsWhatItSavedAndNothingWhenNothingIsStored) {
  // A record that was not stored is no error: no ExpectError is set here, so an error line would
  // fail the test.
  EXPECT_FALSE(serializer.Load<SampleRecord>("r.json"));
  EXPECT_FALSE(serializer.Exists("r.json"));
  serializer.Save(SampleRecord{false, 3, {4}}, "r.json");
  EXPECT_TRUE(serializer.Exists("r.json"));
  auto loaded = serializer.Load<SampleRecord>("r.json");
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->on);
  EXPECT_EQ(loaded->count, 3);
  EXPECT_EQ(loaded->items, std::vector<int>{4});

  serializer.Delete("r.json");
  EXPECT_FALSE(serializer.Exists("r.json"));
  serializer.Delete("r.json");  // nothing to delete: no harm
}

TEST_F(PersistentSerializerTest, IgnoresUnknownKeysAndDefaultsMissingOnes) {
  // Missing keys leave the members at the initialisers of SampleRecord, on = true and an empty
  // items; the unknown key is skipped together with the object under it.
  WriteFile("r.json", R"({"count": 9, "later": {"x": 1}})");
  auto loaded = serializer.Load<SampleRecord>("r.json");
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->on);
  EXPECT_EQ(loaded->count, 9);
  EXPECT_TRUE(loaded->items.empty());
}

TEST_F(PersistentSerializerTest, SetsAsideWhatCannotBeParsedSoNoSaveOverwritesIt) {
  testing_support::LogCapture log;
  log.ExpectError("r.json: ");
  log.ExpectError("was set aside as");
  // The cut-off object and the empty text are not JSON at all; [1, 2] and null are valid JSON but
  // not objects, and a record needs one.
  for (std::string bad : {"{\"count\": 4", "[1, 2]", "", "null"}) {
    SCOPED_TRACE(bad);
    WriteFile("r.json", bad);
    EXPECT_FALSE(serializer.Load<SampleRecord>("r.json"));
    EXPECT_FALSE(serializer.Exists("r.json"));
    // The path is free after the set-aside, so this save has no predecessor and leaves no
    // last-good copy that the next pass could load. Removing the corrupt copy below frees number 1
    // for that pass.
    ASSERT_TRUE(serializer.Save(SampleRecord{}, "r.json"));
    EXPECT_EQ(FileText("r.json.corrupt-1"), bad) << "the unreadable file is kept as it was";
    fs::remove(dataDir / "r.json.corrupt-1");
  }
}

// One row for the test below: what lies in the two files before the load, the count expected from
// it and which of the two must be moved aside. No count means no record, which differs from a
// record with the default 0.
struct LastGoodCase {
  const char* name;
  const char* stored;    // nullptr: nothing stored
  const char* lastGood;  // nullptr: no last good copy
  std::optional<int> loadedCount;
  bool storedAside;    // the stored text is set aside as it was
  bool lastGoodAside;  // so is the last good copy
};

// What is stored cannot be used: the game goes on from the last good copy when that one is whole.
TEST_F(PersistentSerializerTest, AStoredRecordThatCannotBeUsedGivesWayToItsLastGoodCopy) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  // In the fifth row the stored text parses but has a wrong value, and the copy is junk: both are
  // set aside, yet a record still comes out of the stored text, with count at its default 0. In
  // the fourth row neither text parses, so there is no record. In the last row the junk copy stays
  // in place, as a whole record keeps it from being read.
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
    // A fresh folder and serializer for each row, so that copies get number 1 and nothing
    // remembered about r.json carries over.
    testing_support::TempDir folder{"last-good"};
    PersistentSerializer files{folder};
    if (c.stored) std::ofstream(folder / "r.json") << c.stored;
    if (c.lastGood) std::ofstream(folder / "r.json.last-good") << c.lastGood;
    std::optional<SampleRecord> loaded = files.Load<SampleRecord>("r.json");
    EXPECT_EQ(loaded ? std::optional<int>(loaded->count) : std::nullopt, c.loadedCount);
    EXPECT_EQ(engine::ReadFile(folder / "r.json.corrupt-1"),
              c.storedAside ? std::optional<std::string>(c.stored) : std::nullopt);
    EXPECT_EQ(engine::ReadFile(folder / "r.json.last-good.corrupt-1"),
              c.lastGoodAside ? std::optional<std::string>(c.lastGood) : std::nullopt);
  }
}

// After saves with the counts 1, 2 and 2 the copy holds 1: the third save brings nothing new, and
// copying its predecessor would have lost the one record that differs.
TEST_F(PersistentSerializerTest, EachSaveKeepsTheRecordBeforeItWhenThatOneWasGood) {
  ASSERT_TRUE(serializer.Save(SampleRecord{true, 1, {}}, "r.json"));
  EXPECT_FALSE(fs::exists(dataDir / "r.json.last-good")) << "nothing stored before the first save";
  ASSERT_TRUE(serializer.Save(SampleRecord{true, 2, {}}, "r.json"));
  ASSERT_TRUE(serializer.Save(SampleRecord{true, 2, {}}, "r.json"));
  EXPECT_EQ(FileText("r.json.last-good"), R"({"on":true,"count":1,"items":[]})") << "an unchanged save keeps it";

  // A record read with a value it could not use was never good: it does not become the copy.
  log.ExpectError("");
  PersistentSerializer later{dataDir};
  WriteFile("r.json", R"({"count":"many"})");
  // With the copy gone, the load falls back to the damaged record itself, and a copy that appears
  // later can only come from a save.
  fs::remove(dataDir / "r.json.last-good");
  ASSERT_TRUE(later.Load<SampleRecord>("r.json"));
  ASSERT_TRUE(later.Save(SampleRecord{true, 3, {}}, "r.json"));
  EXPECT_FALSE(fs::exists(dataDir / "r.json.last-good"));
  ASSERT_TRUE(later.Save(SampleRecord{true, 4, {}}, "r.json"));
  EXPECT_EQ(FileText("r.json.last-good"), R"({"on":true,"count":3,"items":[]})");
}

// A folder where the system refuses to open one file for a while (as engine::ReadDataFile reports
// an error of the system; FileIOTest makes one for real).
class RefusingSerializer : public PersistentSerializer {
 public:
  using PersistentSerializer::PersistentSerializer;
  std::string refused;

 protected:
  // Replaces the reading step alone. The comparison is exact, so with r.json refused the name
  // r.json.last-good still gets through and the copy can be read.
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
  std::optional<SampleRecord> loaded = refusing.Load<SampleRecord>("r.json");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->count, 1000);
  EXPECT_TRUE(log.Contains("Too many open files"));
  // The refusal ends here, so the failed save below comes from what the serializer remembers of
  // the load, not from another failed read.
  refusing.refused.clear();
  EXPECT_FALSE(refusing.Save(SampleRecord{}, "r.json"));
  EXPECT_EQ(FileText("r.json"), stored);
  EXPECT_FALSE(fs::exists(dataDir / "r.json.corrupt-1"));
  EXPECT_EQ(FileText("r.json.last-good"), R"({"count":1000})");
  EXPECT_TRUE(refusing.Save(SampleRecord{}, "other.json")) << "other files are saved as usual";
}

TEST_F(PersistentSerializerTest, WhatIsNotAFileAtASavePathIsReportedAndSetAsideWithoutWaiting) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  // Opening a FIFO for reading normally waits for a writer, and there is none here, so a plain
  // blocking open would hang the test.
  ASSERT_EQ(::mkfifo((dataDir / "ktw.json").c_str(), 0644), 0);
  fs::create_directory(dataDir / "sts.json");
  EXPECT_FALSE(serializer.Load<SampleRecord>("ktw.json"));
  EXPECT_FALSE(serializer.Load<SampleRecord>("sts.json"));
  EXPECT_TRUE(log.Contains("ktw.json: is a FIFO, not a file; the original was set aside"));
  EXPECT_TRUE(log.Contains("sts.json: is a directory, not a file; the original was set aside"));
  EXPECT_FALSE(log.Contains("not valid JSON"));
  EXPECT_TRUE(fs::is_fifo(dataDir / "ktw.json.corrupt-1"));
  EXPECT_TRUE(fs::is_directory(dataDir / "sts.json.corrupt-1"));
  EXPECT_TRUE(serializer.Save(SampleRecord{}, "ktw.json"));
  EXPECT_TRUE(serializer.Save(SampleRecord{}, "sts.json"));
}

TEST_F(PersistentSerializerTest, AFileOverTheSizeLimitIsSetAsideUnread) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  serializer.maxStoredBytes = 16;
  // Valid JSON of 33 bytes, so the limit of 16 is the reason to reject it; the later text has 12
  // bytes and passes.
  const std::string large = R"({"count": 1, "pad": "0123456789"})";
  WriteFile("r.json", large);
  EXPECT_FALSE(serializer.Load<SampleRecord>("r.json"));
  EXPECT_TRUE(log.Contains("over the limit of 16"));
  EXPECT_EQ(FileText("r.json.corrupt-1"), large);
  WriteFile("r.json", R"({"count": 2})");
  EXPECT_EQ(serializer.Load<SampleRecord>("r.json")->count, 2);
}

TEST_F(PersistentSerializerTest, ThousandsOfEarlierCopiesDoNotStopASetAside) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  // Numbers 1 to 999 are taken, so the broken file must get 1000: neither three digits nor a
  // thousand tries may be the end of the search.
  for (int n = 1; n <= 999; ++n) std::ofstream(dataDir / ("r.json.corrupt-" + std::to_string(n))) << "old";
  WriteFile("r.json", "{broken");
  EXPECT_FALSE(serializer.Load<SampleRecord>("r.json"));
  EXPECT_EQ(FileText("r.json.corrupt-1000"), "{broken");
}

// A folder where files cannot be moved aside (the serializer's move fails).
class StuckSerializer : public PersistentSerializer {
 public:
  using PersistentSerializer::PersistentSerializer;

 protected:
  // An empty name is the sign that the move failed; the file stays where it is, and its path is
  // then closed to saves.
  std::string MoveAside(const std::string&) override { return ""; }
};

TEST_F(PersistentSerializerTest, AFileThatCannotBeSetAsideIsNeverReplaced) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  StuckSerializer stuck{dataDir};
  for (std::string text : {"{broken", R"({"count":"many"})"}) {
    SCOPED_TRACE(text);
    WriteFile("r.json", text);
    // The result is not checked, but the call is needed: it is the load that finds the damage and
    // tries the move.
    stuck.Load<SampleRecord>("r.json");
    EXPECT_FALSE(stuck.Save(SampleRecord{}, "r.json"));
    EXPECT_EQ(FileText("r.json"), text);
    EXPECT_TRUE(log.Contains("could not be set aside"));
    EXPECT_TRUE(stuck.Save(SampleRecord{}, "other.json")) << "other paths are saved as usual";
  }
}

TEST_F(PersistentSerializerTest, CrossPlatformFormWritesIntoThePersistentDataFolder) {
  auto crossPlatform = CrossPlatformSerializer::Create(world);
  crossPlatform->Save(SampleRecord{}, "x.json");
  EXPECT_TRUE(fs::exists(world.PersistentDataPath() / "x.json"));
}

TEST(JsonSerializerTest, PathsAreFullFilePaths) {
  testing_support::TempDir dir{"json"};
  JsonSerializer serializer;
  // The folder nested does not exist yet, so Save has to create it. Unlike the persistent form,
  // this serializer is given no folder of its own.
  std::string path = (dir / "nested" / "r.json").string();
  ASSERT_TRUE(serializer.Save(SampleRecord{true, 2, {}}, path));
  EXPECT_TRUE(serializer.Exists(path));
  EXPECT_EQ(serializer.Load<SampleRecord>(path)->count, 2);
}

TEST(PlayerPrefsSerializerTest, StoresCompactTextUnderTheKey) {
  testing_support::TempDir dir{"prefs"};
  engine::Preferences prefs(dir / "prefs.json");
  PlayerPrefsSerializer serializer(prefs);
  EXPECT_FALSE(serializer.Load<SampleRecord>("ktw.json"));
  // The last argument asks for the indented form, yet the text expected under the key is compact.
  ASSERT_TRUE(serializer.Save(SampleRecord{false, 5, {}}, "ktw.json", true));
  EXPECT_EQ(prefs.GetString("ktw.json"), R"({"on":false,"count":5,"items":[]})");
  EXPECT_EQ(serializer.Load<SampleRecord>("ktw.json")->count, 5);

  // A second store reads the file anew, so the key is there only if Save also wrote the store to
  // disk.
  engine::Preferences reopened(dir / "prefs.json");
  EXPECT_TRUE(reopened.HasKey("ktw.json")) << "saved with the store";

  prefs.SetString("ktw.json", "{oops");
  testing_support::LogCapture log;
  log.ExpectError("ktw.json: not valid JSON");
  log.ExpectError("was set aside as");
  EXPECT_FALSE(serializer.Load<SampleRecord>("ktw.json"));
  EXPECT_FALSE(serializer.Exists("ktw.json"));
  EXPECT_EQ(prefs.GetString("ktw.json.corrupt-1"), "{oops");

  serializer.Save(SampleRecord{}, "sts.json");
  serializer.Delete("sts.json");
  EXPECT_FALSE(serializer.Exists("sts.json"));
}

TEST(PlayerPrefsSerializerTest, KeepsTheLastGoodRecordUnderAKeyOfItsOwn) {
  testing_support::TempDir dir{"prefs"};
  engine::Preferences prefs(dir / "prefs.json");
  PlayerPrefsSerializer serializer(prefs);
  ASSERT_TRUE(serializer.Save(SampleRecord{false, 5, {}}, "ktw.json"));
  ASSERT_TRUE(serializer.Save(SampleRecord{false, 6, {}}, "ktw.json"));
  EXPECT_EQ(prefs.GetString("ktw.json.last-good"), R"({"on":false,"count":5,"items":[]})");

  testing_support::LogCapture log;
  log.ExpectError("ktw.json: ");
  prefs.SetString("ktw.json", "{oops");
  // The record with 6 is the one now damaged; the copy kept from the save before it gives 5.
  EXPECT_EQ(serializer.Load<SampleRecord>("ktw.json")->count, 5);
  EXPECT_EQ(prefs.GetString("ktw.json.corrupt-1"), "{oops");
}

TEST(PlayerPrefsSerializerTest, AStoredValueThatIsNotTextIsSetAsideAsItStands) {
  testing_support::LogCapture log;
  log.ExpectError("");  // the error lines are what this case provokes and checks
  testing_support::TempDir dir{"prefs"};
  // The value under the key is an object where the serializer keeps text. The temporary stream
  // closes before the store opens the file.
  std::ofstream(dir / "prefs.json") << R"({"ktw.json":{"c":4321,"levels":[true]}})";
  engine::Preferences prefs(dir / "prefs.json");
  PlayerPrefsSerializer serializer(prefs);
  EXPECT_FALSE(serializer.Load<SampleRecord>("ktw.json"));
  ASSERT_TRUE(serializer.Save(SampleRecord{}, "ktw.json"));
  // The whole file is compared: the set-aside value is still an object and not text in quotes,
  // while the new record is a string with escaped quotes.
  EXPECT_EQ(engine::ReadFile(dir / "prefs.json"),
            R"({"ktw.json.corrupt-1":{"c":4321,"levels":[true]},"ktw.json":"{\"on\":true,\"count\":0,\"items\":[]}"})");
}

}  // namespace
}  // namespace Zelmo::Serialization
