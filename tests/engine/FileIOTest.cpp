// Whole-file reads, atomic writes and set-asides against what a data folder may hold besides
// plain files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/FileIO.h"
#include "support/LogCapture.h"
#include "support/NoFreeDescriptors.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

class FileIO : public ::testing::Test {
 protected:
  void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

  testing_support::TempDir dir{"fileio"};
  testing_support::LogCapture log;
};

// A way to put something at a path and what reading it should report. make is a plain function
// pointer, so the lambdas in the table cannot capture anything and get the path as their argument.
struct ReadCase {
  const char* name;
  void (*make)(const fs::path&);
  const char* error;  // "" when the read succeeds or finds nothing
  bool missing;
};

TEST_F(FileIO, OnlyRegularFilesAreReadAndNothingElseIsWaitedOn) {
  const ReadCase cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is a FIFO, not a file", false},
      {"a directory", [](const fs::path& p) { fs::create_directory(p); }, "is a directory, not a file", false},
      {"nothing", [](const fs::path&) {}, "", true},
      {"a file too large", [](const fs::path& p) { std::ofstream(p) << std::string(11, 'x'); },
       "is 11 bytes, over the limit of 10", false},
      {"a file at the limit", [](const fs::path& p) { std::ofstream(p) << std::string(10, 'x'); }, "", false},
      // A save is never read through a link: it could lead anywhere, or nowhere.
      {"a link to a file",
       [](const fs::path& p) {
         // The target is a readable file of 2 bytes, within the limit of 10, so only the link
         // itself can be the reason for the refusal.
         std::ofstream(p.string() + "-target") << "{}";
         fs::create_symlink(p.string() + "-target", p);
       },
       "is a symbolic link, not a file", false},
      {"a dangling link", [](const fs::path& p) { fs::create_symlink("/nowhere/at/all", p); },
       "is a symbolic link, not a file", false},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path path = dir / c.name;
    c.make(path);
    // A plain open of a FIFO for reading waits until someone writes to it. With no writer here, a
    // reader that opened it that way would hang the test instead of failing it.
    engine::FileRead read = engine::ReadRegularFile(path, 10);
    EXPECT_EQ(read.error, c.error);
    EXPECT_EQ(read.missing, c.missing);
    // The three outcomes exclude each other: bytes are present exactly when the path was not
    // missing and no error was given.
    EXPECT_EQ(read.bytes.has_value(), !c.missing && !*c.error);
  }
}

// A data file that cannot be read for what it is moves aside whole (a huge file too, unread); one
// the system cannot read at the moment stays exactly as it is.
TEST_F(FileIO, ADataFileIsSetAsideForItsContentAndKeptForAnErrorOfTheSystem) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  const fs::path huge = dir / "huge.json";
  std::ofstream(huge) << "{}";
  // The shift needs the 64-bit type, since 100 times 2 to the power of 30 is far beyond an int.
  fs::resize_file(huge, std::uintmax_t{100} << 30);  // sparse: 100 GB that take no room
  // A rename keeps the inode number and a copy gets a new one, so the number taken here tells the
  // two apart afterwards.
  struct stat before {};
  ASSERT_EQ(::stat(huge.c_str(), &before), 0);
  engine::FileRead read = engine::ReadDataFile(huge);
  EXPECT_FALSE(read.bytes || read.held || read.missing);
  EXPECT_NE(read.error.find("over the limit"), std::string::npos) << read.error;
  struct stat aside {};
  ASSERT_EQ(::stat((dir / "huge.json.corrupt-1").c_str(), &aside), 0) << "set aside";
  EXPECT_EQ(aside.st_ino, before.st_ino) << "moved whole, not copied";

  const fs::path save = dir / "ktw.json";
  Write(save, R"({"c":1234})");
  {
    // Holds the descriptors only for this block. It must end before the checks below, because
    // reading the save again needs a free one.
    testing_support::NoFreeDescriptors full;
    read = engine::ReadDataFile(save);
  }
  EXPECT_TRUE(read.held);
  // EMFILE is the error for a process that has no descriptor left. Building the expected text from
  // the code keeps the check independent of the system's wording.
  EXPECT_EQ(read.error, std::error_code(EMFILE, std::generic_category()).message());
  EXPECT_EQ(engine::ReadFile(save), R"({"c":1234})");
  EXPECT_FALSE(fs::exists(dir / "ktw.json.corrupt-1")) << "a passing error is no reason to set a file aside";
}

TEST_F(FileIO, SettingAsideNeverRunsOutOfNames) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  // Takes the names up to 1000, so the next free one is 1001. The old copies hold a different text
  // from the file being moved, which would show up an overwritten one.
  for (int n = 1; n <= 1000; ++n) Write(dir / ("ktw.json.corrupt-" + std::to_string(n)), "old");
  Write(dir / "ktw.json", "{broken");
  EXPECT_EQ(engine::SetAside(dir / "ktw.json"), dir / "ktw.json.corrupt-1001");
  EXPECT_EQ(engine::ReadFile(dir / "ktw.json.corrupt-1001"), "{broken");
  EXPECT_EQ(engine::ReadFile(dir / "ktw.json.corrupt-1000"), "old") << "earlier copies are untouched";

  fs::create_directory(dir / "folder");
  EXPECT_EQ(engine::SetAside(dir / "folder"), dir / "folder.corrupt-1") << "anything at the path moves";
  // Failure is reported by an empty path and a logged line, not by an exception.
  EXPECT_TRUE(engine::SetAside(dir / "absent").empty());
  EXPECT_TRUE(log.Contains("could not set aside"));
}

TEST_F(FileIO, AStaleTemporaryPathDoesNotStopLaterWrites) {
  const char* stale[] = {"empty folder", "folder with files", "link", "file"};
  for (const char* kind : stale) {
    SCOPED_TRACE(kind);
    fs::path save = dir / (std::string(kind) + ".json");
    fs::path temp = save;
    // Appends to the last name without a separator, so link.json becomes link.json.tmp beside the
    // save; the slash operator would have made a path below it.
    temp += ".tmp";
    std::string what = kind;
    if (what == "empty folder") fs::create_directory(temp);
    if (what == "folder with files") {
      fs::create_directory(temp);
      Write(temp / "left.txt", "kept");
    }
    // The target does not exist, so a write that followed the link would create elsewhere.txt,
    // which is checked for below.
    if (what == "link") fs::create_symlink(dir / "elsewhere.txt", temp);
    if (what == "file") Write(temp, "half a save");

    ASSERT_TRUE(engine::WriteFileAtomic(save, "new"));
    EXPECT_EQ(engine::ReadFile(save), "new");
    // symlink_status looks at the link itself. A plain exists would follow a dangling link and
    // call it absent even if it were still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
    EXPECT_FALSE(fs::exists(dir / "elsewhere.txt")) << "a link is replaced, not written through";
  }
  fs::path setAside = dir / "folder with files.json.tmp.corrupt-1";
  EXPECT_EQ(engine::ReadFile(setAside / "left.txt"), "kept") << "what a folder held is kept";
}

// Whatever a link at any path of a save leads to, outside the folder, stays as it was and nothing
// is made there: every file is created fresh and renamed into place.
TEST_F(FileIO, NoWriteGoesThroughALinkAtAnyPathOfASave) {
  // The save, the last good copy and the temporary path of each: the four names that one save may
  // touch.
  const char* paths[] = {"ktw.json", "ktw.json.tmp", "ktw.json.last-good", "ktw.json.last-good.tmp"};
  for (const char* at : paths) {
    for (bool hard : {true, false}) {
      SCOPED_TRACE(std::string(hard ? "a hard link at " : "a dangling link at ") + at);
      testing_support::TempDir scratch{"fileio-links"};
      const fs::path data = scratch / "data";
      const fs::path outside = scratch / "outside";
      fs::create_directories(data);
      fs::create_directories(outside);
      ASSERT_TRUE(engine::WriteFileAtomic(data / "ktw.json", "old"));
      // For the three paths other than ktw.json there is nothing to remove yet, and remove then
      // just returns false. For ktw.json it clears the place for the link.
      fs::remove(data / at);
      // The two links catch different mistakes. A hard link shares its content with kept.txt, so
      // writing in place would change that file; a dangling symbolic link would let a write create
      // made.txt.
      if (hard) {
        Write(outside / "kept.txt", "outside");
        fs::create_hard_link(outside / "kept.txt", data / at);
      } else {
        fs::create_symlink(outside / "made.txt", data / at);
      }
      // A second save keeps the first as the last good copy.
      ASSERT_TRUE(engine::WriteFileAtomic(data / "ktw.json", "new", data / "ktw.json.last-good"));
      // When the link stands at ktw.json itself, the text "old" is already gone before the first
      // save. Only this second save has a known predecessor, "new", in all the cases.
      ASSERT_TRUE(engine::WriteFileAtomic(data / "ktw.json", "newer", data / "ktw.json.last-good"));

      EXPECT_EQ(engine::ReadFile(data / "ktw.json"), "newer");
      EXPECT_EQ(engine::ReadFile(data / "ktw.json.last-good"), "new");
      if (hard) {
        EXPECT_EQ(engine::ReadFile(outside / "kept.txt"), "outside");
      }
      EXPECT_FALSE(fs::exists(outside / "made.txt"));
    }
  }
}

TEST_F(FileIO, AnUnchangedFileIsNotWrittenAgain) {
  const fs::path save = dir / "save.json";
  // An atomic write puts a new file in place of the old one, so a changed inode number means a
  // write took place and an equal one means it was skipped. A failed stat gives 0.
  auto inode = [&] {
    struct stat info {};
    return ::stat(save.c_str(), &info) == 0 ? info.st_ino : 0;
  };
  ASSERT_TRUE(engine::WriteFileAtomic(save, "same"));
  const auto first = inode();
  ASSERT_TRUE(engine::WriteFileAtomic(save, "same"));
  EXPECT_EQ(inode(), first) << "not replaced";
  ASSERT_TRUE(engine::WriteFileAtomic(save, "same, and more"));
  EXPECT_NE(inode(), first) << "a longer content is a change";
  EXPECT_EQ(engine::ReadFile(save), "same, and more");
  ASSERT_TRUE(engine::WriteFileAtomic(save, "same"));
  EXPECT_EQ(engine::ReadFile(save), "same") << "a shorter one too";

  // Read through the link, the content already equals what is about to be written. A comparison
  // that followed the link would skip the write and leave the link in place.
  Write(dir / "target.json", "linked");
  fs::create_symlink(dir / "target.json", dir / "link.json");
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "link.json", "linked"));
  EXPECT_FALSE(fs::is_symlink(dir / "link.json")) << "a link is replaced even when it leads to the content";
}

}  // namespace
