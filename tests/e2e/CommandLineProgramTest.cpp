// The program refuses values it cannot work with, with a reason and exit status 2, before it opens
// anything: a frame step that would never end a run, a window of gigabytes, a data folder named on
// the command line that cannot hold the saves. Values at the edges of the ranges still run, and the
// default data folder plays on when it cannot be used.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FileIO.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

struct Outcome {
  int status = -1;
  std::string errors;
};

// Runs the program headless for one frame with args (DIR in them stands for the test's folder).
Outcome RunProgram(const fs::path& dir, std::string args, const std::string& env = "") {
  for (auto at = args.find("DIR"); at != std::string::npos; at = args.find("DIR")) args.replace(at, 3, dir.string());
  const fs::path errors = dir / "errors.txt";
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + env + " '" + ICECREAM_BINARY +
                              "' --headless --frames 1 " + args + " >/dev/null 2>'" + errors.string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::ReadFile(errors).value_or("")};
}

struct Case {
  const char* args;
  int status;
  const char* says;  // on standard error
};

void ExpectOutcomes(const fs::path& dir, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome run = RunProgram(dir, c.args);
    EXPECT_EQ(run.status, c.status) << run.errors;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
  }
}

TEST(ProgramCommandLine, RefusesValuesThatCannotWorkAndRunsAtTheEdgesOfTheRanges) {
  const std::vector<Case> cases = {
      {"--dt 1e-45", 2, "bad value for --dt: '1e-45' (it takes seconds from 0.0001 to 1)"},
      {"--dt 0.00009", 2, "bad value for --dt"},
      {"--dt 1.5", 2, "bad value for --dt"},
      {"--dt nan", 2, "bad value for --dt"},
      {"--dt 0.0001 --data-dir DIR/data", 0, ""},
      {"--dt 1 --data-dir DIR/data", 0, ""},
      {"--window 16384x16384 --screenshot DIR/big.png", 2, "bad value for --window: '16384x16384' (it takes WxH"},
      {"--window 8192x8192", 2, "bad value for --window"},
      {"--window 8193x64", 2, "bad value for --window"},
      {"--window 63x64", 2, "bad value for --window"},
      {"--window 64x64 --data-dir DIR/data", 0, ""},
      {"--frames 0", 2, "bad value for --frames"},
      {"--frames 1000000001", 2, "bad value for --frames"},
      {"--tap-interval 0.001", 2, "bad value for --tap-interval"},
      {"--tap-interval 61", 2, "bad value for --tap-interval"},
      {"--level 0", 2, "bad value for --level"},
      {"--level 100000", 2, "level 100000 does not exist"},
      {"--plays 0", 2, "bad value for --plays"},
      {"--mistakes 1.5", 2, "bad value for --mistakes"},
      {"--mistakes -0.1", 2, "bad value for --mistakes"},
  };
  TempDir dir{"e2e-command-line"};
  ExpectOutcomes(dir, cases);
  EXPECT_FALSE(fs::exists(dir / "big.png"));
}

TEST(ProgramCommandLine, ADataFolderNamedThatCannotHoldTheSavesIsAnError) {
  TempDir dir{"e2e-data-dir"};
  std::ofstream(dir / "file") << "kept";
  const std::vector<Case> cases = {
      {"--data-dir DIR/file", 2, "it is not a folder"},
      {"--data-dir DIR/file/data", 2, "cannot use the data folder"},
      {"--data-dir /dev/null", 2, "it is not a folder"},
      {"--data-dir /proc", 2, "nothing can be written in it"},
      {"--data-dir /sys", 2, "nothing can be written in it"},
      {"--data-dir DIR/new/data", 0, ""},
  };
  ExpectOutcomes(dir, cases);
  EXPECT_EQ(engine::ReadFile(dir / "file"), "kept");
  EXPECT_TRUE(fs::exists(dir / "new" / "data" / "ktw.json")) << "a missing folder is made";
  for (const auto& entry : fs::directory_iterator(dir / "new" / "data"))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".write-test")) << "the folder's test leaves nothing";
}

TEST(ProgramCommandLine, AFolderWithoutWritePermissionIsAnError) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold root back (the system folders above do)";
  TempDir dir{"e2e-data-dir-read-only"};
  fs::create_directories(dir / "data");
  fs::permissions(dir / "data", fs::perms::owner_read | fs::perms::owner_exec);
  const Outcome run = RunProgram(dir, "--data-dir DIR/data");
  fs::permissions(dir / "data", fs::perms::owner_all);
  EXPECT_EQ(run.status, 2) << run.errors;
  EXPECT_NE(run.errors.find("nothing can be written in it"), std::string::npos) << run.errors;
}

// Only a folder the player named is an error: the default one that cannot be made still plays.
TEST(ProgramCommandLine, TheDefaultDataFolderPlaysOnWhenItCannotBeUsed) {
  TempDir dir{"e2e-default-data-dir"};
  std::ofstream(dir / "file") << "kept";
  const Outcome run = RunProgram(dir, "", "XDG_DATA_HOME='" + (dir / "file").string() + "'");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.errors.find("cannot create the data folder"), std::string::npos) << run.errors;
  EXPECT_EQ(engine::ReadFile(dir / "file"), "kept");
}

}  // namespace
