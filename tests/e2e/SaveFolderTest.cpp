// The whole program on a data folder it cannot save to: missing and impossible to make, a file,
// read-only, on a full disk. It runs, keeps what was stored, and tells the player once.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "HeadlessShowcase.h"
#include "app/widgets/KCICSaveNotice.h"
#include "core/ZEngine.h"
#include "engine/FileIO.h"
#include "engine/Text.h"
#include "locale/ZLocaleSystem.h"
#include "progress/KCICSystem.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Kuv::Cook::IceCream::KCICSaveNotice;
using Kuv::Cook::IceCream::KCICSystem;

// A progress a child earned: 1234 coins, the second level open.
constexpr const char* kProgress =
    R"({"a":false,"c":1234,"progIceCream":{"kitchenware":[],"ingredients":[],"candyCount":7},)"
    R"("levels":[{"isUnlocked":true},{"isUnlocked":true},{"isUnlocked":false}]})";

// Mounts made here vanish with the test's process: it gets mounts of its own (root only).
bool PrivateMounts() {
  static const bool ok = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return ok;
}

bool MountTmpfs(const fs::path& at, const char* options) {
  fs::create_directories(at);
  return PrivateMounts() && mount("tmpfs", at.c_str(), "tmpfs", 0, options) == 0;
}

// The same with one value of the wrong type: it loads, falls back for that value, and is set aside.
constexpr const char* kProgressWithABadValue =
    R"({"a":"no","c":1234,"progIceCream":{"kitchenware":[],"ingredients":[],"candyCount":7},)"
    R"("levels":[{"isUnlocked":true},{"isUnlocked":true},{"isUnlocked":false}]})";

void WriteProgress(const fs::path& data, const char* progress = kProgress) {
  ASSERT_TRUE(engine::WriteFileAtomic(data / "ktw.json", progress));
}

// Fills the disk under data until a write fails for want of space.
void FillDisk(const fs::path& data) {
  std::ofstream filler(data / "filler", std::ios::binary);
  std::string block(4096, 'x');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
  }
}

struct Place {
  const char* name;
  // Prepares dir so that the program's data folder (dir/data) is the bad place; "" to skip, with why.
  std::function<std::string(const fs::path& dir)> prepare;
  bool hasProgress;  // kProgress was stored there and must load and stay as it was
};

void PrintTo(const Place& place, std::ostream* os) { *os << place.name; }

class SaveFolder : public ::testing::TestWithParam<Place> {
 protected:
  testing_support::TempDir tmp{"e2e-save-folder"};
  fs::path dir = tmp / "game";

  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir / "data", fs::perms::owner_all, ec);
    umount2((dir / "data").c_str(), MNT_DETACH);
  }
};

TEST_P(SaveFolder, TheGameRunsKeepsWhatWasStoredAndTellsThePlayerOnce) {
  const Place& place = GetParam();
  fs::create_directories(dir);
  if (std::string skip = place.prepare(dir); !skip.empty()) GTEST_SKIP() << skip;
  std::optional<std::string> stored = engine::ReadFile(dir / "data" / "ktw.json");

  testing_support::LogCapture log;
  log.ExpectError("could not write");
  log.ExpectError("could not set aside");
  log.ExpectError("of its values could not be used");
  auto app = testing_support::OpenHeadless(dir, "Menu", 10);
  ASSERT_NE(app, nullptr) << "the program must run on a folder it cannot save to";
  ASSERT_EQ(app->Run(), 0);
  Zelmo::Core::ZEngine* engineObject = Zelmo::Core::ZEngine::Instance();
  auto* system = engineObject->GetSystem<KCICSystem>();
  auto* notice = engineObject->GetSystem<KCICSaveNotice>();
  ASSERT_NE(notice, nullptr);

  if (place.hasProgress) {
    EXPECT_EQ(system->Coins(), 1234) << "the stored progress is played, not defaults";
    EXPECT_EQ(system->Candies(), 7);
  }
  EXPECT_TRUE(system->CannotSave());
  EXPECT_TRUE(notice->IsShowing());
  auto* line = notice->panel->FindDeep("Text")->GetComponent<engine::Text>();
  EXPECT_EQ(line->text, engineObject->GetSystem<Zelmo::ZLocaleSystem>()->GetText(KCICSaveNotice::TextKey));
  EXPECT_FALSE(line->text.empty());

  // Closed, it stays closed however many saves fail after.
  notice->Close();
  system->ChangeCoins(100, true);
  system->SaveAllProgress();
  EXPECT_FALSE(notice->IsShowing());
  app.reset();

  EXPECT_EQ(engine::ReadFile(dir / "data" / "ktw.json"), stored) << "what was stored stays as it was";
}

const Place kPlaces[] = {
    {"MissingAndCannotBeMade",
     [](const fs::path& dir) {
       // The folder's parent is a file: nothing can be made under it.
       fs::remove_all(dir);
       std::ofstream(dir) << "a file";
       return std::string();
     },
     false},
    {"IsAFile",
     [](const fs::path& dir) {
       std::ofstream(dir / "data") << "not a folder";
       return std::string();
     },
     false},
    {"ReadOnly",
     [](const fs::path& dir) {
       fs::path data = dir / "data";
       if (geteuid() != 0) {
         fs::create_directories(data);
         WriteProgress(data);
         fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
         return std::string();
       }
       // Permissions do not hold root back: a file system mounted read-only does.
       if (!MountTmpfs(data, "size=1m")) return std::string("no tmpfs can be mounted here");
       WriteProgress(data);
       if (mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
         return std::string("the tmpfs cannot be made read-only");
       return std::string();
     },
     true},
    {"OnAFullDisk",
     [](const fs::path& dir) {
       fs::path data = dir / "data";
       if (!MountTmpfs(data, "size=256k")) return std::string("no small tmpfs can be mounted here (needs root)");
       WriteProgress(data);
       FillDisk(data);
       return std::string();
     },
     true},
    // The file is set aside for its bad value, and the save of what was read fails: the file
    // must still be there for the next start.
    {"OnAFullDiskWithAValueThatFallsBack",
     [](const fs::path& dir) {
       fs::path data = dir / "data";
       if (!MountTmpfs(data, "size=256k")) return std::string("no small tmpfs can be mounted here (needs root)");
       WriteProgress(data, kProgressWithABadValue);
       FillDisk(data);
       return std::string();
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Places, SaveFolder, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// The folder missing but possible to make is no bad place: it is made, saved to, and nothing is said.
TEST(SaveFolderMissing, IsMadeAndSavedToWithoutANotice) {
  testing_support::TempDir tmp{"e2e-save-folder"};
  auto app = testing_support::OpenHeadless(tmp / "not" / "yet", "Menu", 5);
  ASSERT_NE(app, nullptr);
  ASSERT_EQ(app->Run(), 0);
  Zelmo::Core::ZEngine* engineObject = Zelmo::Core::ZEngine::Instance();
  EXPECT_FALSE(engineObject->GetSystem<KCICSystem>()->CannotSave());
  EXPECT_FALSE(engineObject->GetSystem<KCICSaveNotice>()->IsShowing());
  app.reset();
  EXPECT_TRUE(fs::is_regular_file(tmp / "not" / "yet" / "data" / "ktw.json"));
}

}  // namespace
