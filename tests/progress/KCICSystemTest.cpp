/*
 * Drives the game data system without the engine object and compares what its accessors report
 * with the exact text of ktw.json, sts.json and tutor.json. A test may first write a save file;
 * Start then builds a system over the data folder, the test changes coins, levels, upgrades or
 * switches, and the files are read back. Calling Start again stands for the next run of the app,
 * since the new system shares nothing with the earlier one but the folder. The sound switches are
 * reached through the settings object of the latest Start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/SoundSettings.h"
#include "engine/FileIO.h"
#include "engine/Fixture.h"
#include "progress/KCICSystem.h"
#include "support/LogCapture.h"

namespace Kuv::Cook::IceCream {
namespace {
namespace fs = std::filesystem;
using Zelmo::Audio::SoundKind;

// Three levels, one machine with two steps, two ingredients ("ice" prices every flavour).
KuvCookIceCreamGameConfig SmallConfig(int levelCount = 3) {
  // The number of entries is the highest level an item can reach: "oven" and "cone" can be
  // upgraded once, "ice" not at all.
  KuvCookIceCreamGameConfig config;
  config.gameConfig.kitchenwareUpgrades = {{"oven", {{10, 2, 0}, {8, 3, 50}}}};
  config.gameConfig.ingredUpgrades = {{"cone", {{2, 0}, {3, 40}}}, {"ice", {{3, 0}}}};
  // The levels are left at their defaults; the tests use just their number and addresses.
  config.levels.resize(static_cast<std::size_t>(levelCount));
  return config;
}

// Tied to SmallConfig() with three levels: its items, their order and the level count appear here,
// so a change there needs the same change in this text.
constexpr const char* kNewGame =
    R"({"a":false,"c":0,"progIceCream":{"kitchenware":[{"id":"oven","lvl":{"idx":1,"isNew":false}}],)"
    R"("ingredients":[{"id":"cone","lvl":{"idx":1,"isNew":false}},{"id":"ice","lvl":{"idx":1,"isNew":false}}],)"
    R"("candyCount":3},"levels":[{"isUnlocked":true,"stars":0},{"isUnlocked":false,"stars":0},)"
    R"({"isUnlocked":false,"stars":0}],"granted":[]})";

// A whole progress record, as the game writes one: no items, 3 candies, these levels.
std::string Progress(int coins, const std::vector<bool>& unlocked, bool adsRemoved = false) {
  // The level entries carry no "stars" and the record no "granted" list, so a test that loads this
  // text also relies on both being optional.
  std::string levels;
  for (bool on : unlocked)
    levels += std::string(levels.empty() ? "" : ",") + R"({"isUnlocked":)" + (on ? "true}" : "false}");
  return R"({"a":)" + std::string(adsRemoved ? "true" : "false") + R"(,"c":)" + std::to_string(coins) +
         R"(,"progIceCream":{"kitchenware":[],"ingredients":[],"candyCount":3},"levels":[)" + levels + "]}";
}

class KCICSystemTest : public testing_support::WorldTest {
 protected:
  // A started system over the data folder, as the engine would make it, feeding sound settings of
  // its own run.
  KCICSystem& Start(KuvCookIceCreamGameConfig config = SmallConfig()) {
    // Each call adds another object and leaves the earlier system in the world, so references from
    // a previous Start can still be used.
    engine::SceneObject* object = world.CreateObject("KCICSystem");
    sound = object->AddComponent<Zelmo::Audio::SoundSettings>();
    auto* system = object->AddComponent<KCICSystem>();
    // The configuration must be in place before InitSystem, because the progress read from disk is
    // matched against its levels there. FeedSound comes last and links the new sound settings to
    // this system.
    system->iceCreamConfig = std::move(config);
    system->InitSystem();
    system->FeedSound(*sound);
    return *system;
  }
  Zelmo::Generic::ZObservable<bool>& Music() { return sound->IsOn(SoundKind::Music); }
  Zelmo::Generic::ZObservable<bool>& Effects() { return sound->IsOn(SoundKind::Effects); }
  // The marker keeps a missing file apart from an empty one in a failure message.
  std::string FileText(const char* name) { return engine::ReadFile(dataDir / name).value_or("<missing>"); }
  void WriteFile(const char* name, const std::string& text) {
    ASSERT_TRUE(engine::WriteFileAtomic(dataDir / name, text));
  }
  int UnlockedCount(const KCICSystem& sys) {
    int n = 0;
    for (const auto& bundle : sys.BundleLevels()) n += bundle.IsUnlocked();
    return n;
  }

  // Set anew by Start, so Music() and Effects() must not be called before it and afterwards refer
  // to the most recent system.
  Zelmo::Audio::SoundSettings* sound = nullptr;
};

TEST_F(KCICSystemTest, FirstStartWritesTheThreeFilesOfANewGame) {
  Start();
  EXPECT_EQ(FileText("ktw.json"), kNewGame);
  EXPECT_EQ(FileText("sts.json"), R"({"isBgmOn":true,"isSfxOn":true})");
  EXPECT_EQ(FileText("tutor.json"), R"({"hasTrashed":false,"hasCandyJar":false})");
}

TEST_F(KCICSystemTest, AFileItWroteLoadsUnchanged) {
  KCICSystem& first = Start();
  first.SetCurLevelIdx(0);
  first.SetCompleteCurLevel(25);
  first.SetCandies(1);
  first.DisableAds();
  // The price charged is the one passed in, not the 50 listed in SmallConfig: 25 coins less 20
  // leave the 5 expected after the reload.
  ASSERT_TRUE(first.UpgradeKitchenware("oven", 20));
  Effects().Next(false);
  // This writes straight into the model and saves nothing; SaveAllProgress carries it to
  // tutor.json.
  first.TutorModel().hasCandyJar = true;
  first.SaveAllProgress();
  const std::string progress = FileText("ktw.json");
  const std::string settings = FileText("sts.json");
  const std::string tutor = FileText("tutor.json");

  KCICSystem& second = Start();
  EXPECT_EQ(second.Coins(), 5);
  EXPECT_EQ(second.Candies(), 1);
  EXPECT_FALSE(second.ShouldShowAds());
  EXPECT_EQ(second.ProgressModel().GetKitchenwareLevel("oven"), 2);
  EXPECT_TRUE(second.BundleLevels()[1].IsUnlocked());
  EXPECT_TRUE(Music().Value());
  EXPECT_FALSE(Effects().Value());
  EXPECT_TRUE(second.TutorModel().hasCandyJar);
  // Loading must not alter a file the game wrote itself, neither its values nor its layout.
  EXPECT_EQ(FileText("ktw.json"), progress);
  EXPECT_EQ(FileText("sts.json"), settings);
  EXPECT_EQ(FileText("tutor.json"), tutor);
}

TEST_F(KCICSystemTest, HandWrittenFilesIgnoreUnknownKeysAndSettingsDefaultMissingOnes) {
  std::string progress = Progress(12, {true, true});
  // Position 1 is just behind the opening brace, so the unknown key becomes the first one and the
  // record stays valid JSON.
  WriteFile("ktw.json", progress.insert(1, R"("bonus": [1], )"));
  WriteFile("sts.json", R"({"isSfxOn": false})");
  KCICSystem& sys = Start();
  EXPECT_EQ(sys.Coins(), 12);
  EXPECT_TRUE(sys.ShouldShowAds());
  EXPECT_EQ(sys.Candies(), 3);
  EXPECT_EQ(UnlockedCount(sys), 2);
  EXPECT_TRUE(Music().Value());
  EXPECT_FALSE(Effects().Value());
}

TEST_F(KCICSystemTest, AnUnparseableFileIsSetAsideAndTheGameStartsAfresh) {
  WriteFile("ktw.json", R"({"a":false,"c":900,"progI)");
  testing_support::LogCapture log;
  log.ExpectError("ktw.json: not valid JSON");
  log.ExpectError("was set aside as");
  KCICSystem& sys = Start();
  EXPECT_EQ(sys.Coins(), 0);
  // The damaged text is moved away before the new game is written, so the 900 coins it mentions
  // are not loaded but remain readable in the set-aside file.
  EXPECT_EQ(FileText("ktw.json"), kNewGame);
  EXPECT_EQ(FileText("ktw.json.corrupt-1"), R"({"a":false,"c":900,"progI)");
}

TEST_F(KCICSystemTest, LevelsAddedByDesignersArriveLocked) {
  // Two saved levels meet five configured ones: three entries are added, all locked, so the count
  // of open levels stays at 2.
  WriteFile("ktw.json", Progress(0, {true, true}));
  KCICSystem& sys = Start(SmallConfig(5));
  ASSERT_EQ(sys.BundleLevels().size(), 5u);
  EXPECT_EQ(UnlockedCount(sys), 2);
  EXPECT_EQ(sys.BundleLevels()[4].LevelNumber(), 5);
  EXPECT_EQ(sys.BundleLevels()[4].Origin(), &sys.OriginLevels()[4]);
}

TEST_F(KCICSystemTest, LevelsDesignersRemovedAreDroppedAndTheRestOfTheFileKept) {
  WriteFile("ktw.json", Progress(70, {true, true, true}, true));
  KCICSystem& sys = Start(SmallConfig(2));
  EXPECT_EQ(sys.BundleLevels().size(), 2u);
  // No save is called in this test, yet the text now has "stars", which Progress() leaves out:
  // Start has written the trimmed record back.
  const std::string saved = FileText("ktw.json");
  EXPECT_NE(saved.find(R"({"a":true,"c":70,)"), std::string::npos) << saved;
  EXPECT_NE(saved.find(R"("levels":[{"isUnlocked":true,"stars":0},{"isUnlocked":true,"stars":0}],)"), std::string::npos)
      << saved;

  // Zero levels are taken as a configuration that failed to load. Trimming the save to match it
  // would wipe the player's levels, so the file has to stay as it was.
  KCICSystem& withoutConfig = Start(SmallConfig(0));
  EXPECT_TRUE(withoutConfig.BundleLevels().empty());
  EXPECT_EQ(FileText("ktw.json"), saved) << "a configuration that did not load drops nothing";
}

// Bundles find their entries by index, so a new game (which replaces the progress list) and a list
// that grows leave them sound.
TEST_F(KCICSystemTest, BundlesStaySoundWhenTheListsBehindThemAreReplaced) {
  KCICSystem& sys = Start();
  // A copy, not a reference, so it has to find its entries by itself once the lists have changed.
  const KCIceCreamLevelBundleModel kept = sys.BundleLevels()[1];
  sys.SetCurLevelIdx(0);
  sys.SetCompleteCurLevel(0);
  EXPECT_TRUE(kept.IsUnlocked());
  sys.ResetGame();
  EXPECT_FALSE(kept.IsUnlocked());
  EXPECT_EQ(kept.Progress(), sys.BundleLevels()[1].Progress());
  // The copy stands for index 1, and a list of one entry ends at index 0; Origin() must then give
  // null and not a stale address.
  sys.iceCreamConfig.levels.resize(1);
  EXPECT_EQ(kept.Origin(), nullptr) << "an index the configuration no longer reaches";
}

// Stars came later than the file: a save without them loads with none, and a replay keeps the best.
TEST_F(KCICSystemTest, AWinKeepsTheMostStarsTheLevelEverEarned) {
  WriteFile("ktw.json", Progress(0, {true, true}));
  KCICSystem& sys = Start();
  EXPECT_EQ(sys.BundleLevels()[0].Progress()->stars, 0);
  sys.SetCurLevelIdx(0);
  // After each win the stored value is 2, 2, 3, 3 and 3: a poorer replay takes nothing away, and 7
  // does not lift it above three stars.
  for (int stars : {2, 1, 3, 2, 7}) sys.SetCompleteCurLevel(1, stars);
  EXPECT_EQ(sys.BundleLevels()[0].Progress()->stars, 3);
  EXPECT_NE(FileText("ktw.json").find(R"({"isUnlocked":true,"stars":3})"), std::string::npos);
  EXPECT_EQ(Start().BundleLevels()[0].Progress()->stars, 3) << "read back";
}

TEST_F(KCICSystemTest, CompletingALevelPaysUnlocksTheNextAndSaves) {
  KCICSystem& sys = Start();
  sys.SetCurLevelIdx(0);
  // The result tells whether a further level was opened, not whether the win was paid: the last
  // level returns false further down and still adds its 5 coins.
  EXPECT_TRUE(sys.SetCompleteCurLevel(15));
  EXPECT_EQ(sys.Coins(), 15);
  EXPECT_TRUE(sys.BundleLevels()[1].IsUnlocked());
  EXPECT_NE(FileText("ktw.json").find(R"("c":15)"), std::string::npos);

  ASSERT_TRUE(sys.SetNextLevel());
  // Moves on to index 2 although that level is still locked; SetNextLevel looks at the end of the
  // list, not at the lock.
  ASSERT_TRUE(sys.SetNextLevel());
  EXPECT_TRUE(sys.IsLastLevel());
  EXPECT_FALSE(sys.SetNextLevel());
  EXPECT_EQ(sys.CurLevelIdx(), 2);
  EXPECT_FALSE(sys.SetCompleteCurLevel(5)) << "the last level unlocks nothing";
  EXPECT_EQ(sys.Coins(), 20);
  EXPECT_EQ(UnlockedCount(sys), 2);
}

TEST_F(KCICSystemTest, CurrentLevelOutsideTheConfigurationIsNone) {
  KCICSystem& sys = Start();
  // With three levels the valid indices are 0 to 2, so 3 selects nothing and both accessors return
  // null.
  EXPECT_EQ(sys.CurLevelIdx(), 3) << "until the level selection sets it";
  EXPECT_EQ(sys.CurOriginLevel(), nullptr);
  EXPECT_EQ(sys.CurProgressLevel(), nullptr);
  sys.SetCurLevelIdx(1);
  EXPECT_EQ(sys.CurOriginLevel(), &sys.OriginLevels()[1]);
  EXPECT_EQ(sys.CurProgressLevel(), sys.BundleLevels()[1].Progress());
}

TEST_F(KCICSystemTest, CoinsAreSpentOnlyWhenThereAreEnough) {
  KCICSystem& sys = Start();
  std::vector<int> announced;
  sys.OnCoinsChanged.Add([&](int coins) { announced.push_back(coins); });
  // Of these four calls two are announced: the purchase, with the new total of 40, and the last
  // spending, with 0. The 30 coins are added silently, and the refused 41 changes and announces
  // nothing.
  sys.ChangeCoins(30, false);
  sys.PurchaseCoins(10);
  EXPECT_FALSE(sys.ConsumeCoins(41, true));
  EXPECT_EQ(sys.Coins(), 40);
  EXPECT_TRUE(sys.ConsumeCoins(40, false));
  EXPECT_EQ(sys.Coins(), 0);
  EXPECT_EQ(announced, (std::vector<int>{40, 0}));
  EXPECT_NE(FileText("ktw.json").find(R"("c":0)"), std::string::npos);
}

// The store delivers a payment again until it hears that the grant was saved: the coins and the id
// of their transaction reach the file in one save, so a payment granted before (in this run or an
// earlier one) adds nothing.
TEST_F(KCICSystemTest, APaymentIsGrantedOnceWithItsTransactionInTheSameSave) {
  KCICSystem& sys = Start();
  std::vector<int> announced;
  sys.OnCoinsChanged.Add([&](int coins) { announced.push_back(coins); });
  EXPECT_TRUE(sys.GrantPurchase("T1", 500));
  EXPECT_NE(FileText("ktw.json").find(R"("c":500,)"), std::string::npos);
  EXPECT_NE(FileText("ktw.json").find(R"("granted":["T1"])"), std::string::npos);
  // True means that the grant is on disk, so a repeat also returns true while the coins stay at
  // 500.
  EXPECT_TRUE(sys.GrantPurchase("T1", 500)) << "already on disk";
  EXPECT_EQ(sys.Coins(), 500);

  // The listener above belongs to the first system, so the 2000 coins granted here do not appear
  // in its list.
  KCICSystem& next = Start();
  EXPECT_TRUE(next.HasGranted("T1"));
  EXPECT_TRUE(next.GrantPurchase("T1", 500));
  EXPECT_TRUE(next.GrantPurchase("T2", 2000));
  EXPECT_EQ(next.Coins(), 2500);
  EXPECT_NE(FileText("ktw.json").find(R"("granted":["T1","T2"])"), std::string::npos);
  EXPECT_EQ(announced, (std::vector<int>{500})) << "a repeat announces nothing";
}

TEST_F(KCICSystemTest, AGrantThatCannotBeSavedSaysSoAndKeepsItsCoinsForThisRun) {
  // The system has to start while the folder still exists; the failure is meant for the later
  // saves, not for the first one.
  KCICSystem& sys = Start();
  // The folder becomes a file: no save can replace anything in it.
  fs::remove_all(dataDir);
  std::ofstream(dataDir.Path()) << "not a folder";
  testing_support::LogCapture log;
  log.ExpectError("could not");
  // The result speaks of the file alone: it is false although the 500 coins have been added in
  // memory.
  EXPECT_FALSE(sys.GrantPurchase("T1", 500));
  EXPECT_FALSE(sys.SaveProgress());
  EXPECT_TRUE(sys.CannotSave());
  EXPECT_EQ(sys.Coins(), 500) << "the child plays on with them; the payment stays with the store";
  EXPECT_TRUE(log.Contains("T1 could not be saved"));
}

// A save file edited by hand may hold any int; earning or spending then stops at the int's limits
// instead of wrapping to the other end.
TEST_F(KCICSystemTest, CoinsStopAtTheLimitsOfTheirCount) {
  WriteFile("ktw.json", Progress(2147483600, {true}));
  KCICSystem& sys = Start();
  // Only 47 more coins fit below the largest int, so adding 100 stops at 2147483647.
  sys.PurchaseCoins(100);
  EXPECT_EQ(sys.Coins(), 2147483647);
  sys.SetCompleteCurLevel(5);
  EXPECT_EQ(sys.Coins(), 2147483647);
  sys.SetCoins(-2147483647);
  sys.ChangeCoins(-10, false);
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot be
  // spelled as one int literal with a minus sign.
  EXPECT_EQ(sys.Coins(), -2147483647 - 1);
}

TEST_F(KCICSystemTest, UpgradesTakeCoinsOnlyWhenALevelIsBought) {
  KCICSystem& sys = Start();
  sys.SetCoins(100);
  // The rows build on each other and must keep their order: 100 coins survive the price of 150,
  // the cone takes 40 and leaves 60, three refusals leave that alone, and the oven takes 50 and
  // leaves 10.
  struct Case {
    const char* id;
    bool kitchenware;
    int cost;
    bool upgraded;
    int coinsAfter;
  } cases[] = {
      {"cone", false, 150, false, 100},                                  // too few coins
      {"cone", false, 40, true, 60},    {"cone", false, 40, false, 60},  // maxed
      {"ice", false, 10, false, 60},                                     // a single step: nothing to buy
      {"cherry", false, 10, false, 60},                                  // no entry, no upgrade
      {"oven", true, 50, true, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    bool upgraded = c.kitchenware ? sys.UpgradeKitchenware(c.id, c.cost) : sys.UpgradeIngredient(c.id, c.cost);
    EXPECT_EQ(upgraded, c.upgraded);
    EXPECT_EQ(sys.Coins(), c.coinsAfter);
  }
  EXPECT_EQ(sys.ProgressModel().GetIngredLevel("cone"), 2);
  EXPECT_TRUE(sys.ProgressModel().GetIngredProgress("cone").lvl.isNew);
  EXPECT_NE(FileText("ktw.json").find(R"({"id":"oven","lvl":{"idx":2,"isNew":true}})"), std::string::npos);
}

// Whenever the coins change, the file holds them with what they bought: a run ended between two
// saves must not keep the payment without the upgrade.
TEST_F(KCICSystemTest, AnUpgradeReachesTheFileTogetherWithItsPayment) {
  KCICSystem& sys = Start();
  sys.SetCoins(100);
  std::vector<std::string> seen;
  // The listener reads the file at the very moment of the announcement, so the save must come
  // before it and must already hold both the payment and the upgrade.
  auto sub = sys.OnCoinsChanged.Add([&](int) { seen.push_back(FileText("ktw.json")); });
  ASSERT_TRUE(sys.UpgradeIngredient("cone", 40));
  // Stops the test before seen[0] is read from an empty list.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find(R"("c":60)"), std::string::npos) << seen[0];
  EXPECT_NE(seen[0].find(R"({"id":"cone","lvl":{"idx":2,"isNew":true}})"), std::string::npos) << seen[0];
  sub.Unsubscribe();
}

TEST_F(KCICSystemTest, ResetKeepsCoinsThePaymentsBehindThemAndSoundSettings) {
  KCICSystem& sys = Start();
  sys.GrantPurchase("T1", 100);
  sys.SetCurLevelIdx(0);
  sys.SetCompleteCurLevel(500);
  sys.UpgradeIngredient("cone", 40);
  sys.SetCandies(0);
  sys.DisableAds();
  sys.TutorModel().hasTrashed = true;
  Music().Next(false);
  sys.SaveAllProgress();

  sys.ResetGame();
  // 100 from the payment and 500 from the win, less 40 for the cone, make 560; the reset gives
  // back the upgrade but not its price.
  EXPECT_EQ(sys.Coins(), 560);
  EXPECT_TRUE(sys.HasGranted("T1")) << "a payment delivered again after a reset is not granted again";
  EXPECT_NE(FileText("ktw.json").find(R"("granted":["T1"])"), std::string::npos);
  EXPECT_EQ(sys.Candies(), 3);
  EXPECT_TRUE(sys.ShouldShowAds());
  EXPECT_EQ(sys.ProgressModel().GetIngredLevel("cone"), 1);
  EXPECT_EQ(UnlockedCount(sys), 1);
  EXPECT_TRUE(sys.BundleLevels()[0].IsUnlocked());
  EXPECT_FALSE(sys.TutorModel().hasTrashed);
  EXPECT_FALSE(Music().Value());
  // No save follows the reset in this test, so ResetGame has to write the files itself.
  EXPECT_EQ(FileText("tutor.json"), R"({"hasTrashed":false,"hasCandyJar":false})");
  EXPECT_EQ(FileText("ktw.json").find(R"("isUnlocked":true},{"isUnlocked":true)"), std::string::npos);
}

TEST_F(KCICSystemTest, SoundSwitchesReachTheFileAtTheNextSettingsSave) {
  KCICSystem& sys = Start();
  Music().Next(false);
  // Flipping a switch changes the value in memory alone; the file keeps its old text until
  // SaveSettings.
  EXPECT_EQ(FileText("sts.json"), R"({"isBgmOn":true,"isSfxOn":true})");
  sys.SaveSettings();
  EXPECT_EQ(FileText("sts.json"), R"({"isBgmOn":false,"isSfxOn":true})");
}

TEST_F(KCICSystemTest, PlaysAreCountedWithoutAdvertOrReviewServices) {
  KCICSystem& sys = Start();
  for (int play = 1; play <= 40; ++play) EXPECT_EQ(sys.IncrementPlayCounter(), play);
  // The count must also go on when this setting is 0, hence one more play after the forty.
  sys.playTimeToShowAds = 0;
  EXPECT_EQ(sys.IncrementPlayCounter(), 41);
}

TEST_F(KCICSystemTest, StartsWithoutAConfiguration) {
  KCICSystem& sys = Start(KuvCookIceCreamGameConfig{});
  EXPECT_TRUE(sys.BundleLevels().empty());
  EXPECT_FALSE(sys.SetNextLevel());
  // No level can be opened, so the result is false, but the 3 coins are still paid.
  EXPECT_FALSE(sys.SetCompleteCurLevel(3));
  EXPECT_EQ(sys.Coins(), 3);
}

}  // namespace
}  // namespace Kuv::Cook::IceCream
