// The coin store: coin packs past the gate and the purchase sheet, candies for coins, coins for a
// rewarded advert, restoring, and purchases that cannot be granted or cannot start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "StoreWorld.h"
#include "engine/FileIO.h"

namespace {

using app_test::StoreWorld;
using services_test::QuickPurchases;

// Builds a store world over a temporary data folder, taps through it, and checks the coins, the
// overlay, the purchase sheet and the files left behind. The folder outlives the world, so
// resetting app and calling Start again plays a later start of the game on the same saved progress
// and ledger. Files that a start is to find must be written before Start, and app may be used only
// after it.
class StoreTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"store"};
  testing_support::LogCapture log;
  std::unique_ptr<StoreWorld> app;

  void Start(const platform::purchasing::PurchaseSettings& purchases = QuickPurchases()) {
    app = std::make_unique<StoreWorld>(dir / "data", purchases);
    app->Run(0.5f);
  }
  // Gives an empty text when the file cannot be read, so a check that an id is gone also passes
  // when there is no ledger at all.
  std::string Ledger() {
    return engine::ReadFile(dir / "data" / platform::purchasing::PurchaseService::LedgerFile).value_or("");
  }
  // A progress of 1000 coins as files were before they recorded granted payments, and a paid
  // payment of the small pack not yet delivered.
  void WriteProgressAndAPayment(const std::string& granted = "") {
    std::filesystem::create_directories(dir / "data");
    // The granted text is spliced in as raw JSON before the closing brace, so it has to bring its
    // own leading comma; when empty, the field is left out. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    ASSERT_TRUE(engine::WriteFileAtomic(
        dir / "data" / "ktw.json",
        R"({"a":false,"c":1000,"progIceCream":{"kitchenware":[],"ingredients":[],"candyCount":0},)"
        R"("levels":[{"isUnlocked":true}])" +
            granted + "}"));
    ASSERT_TRUE(engine::WriteFileAtomic(
        dir / "data" / platform::purchasing::PurchaseService::LedgerFile,
        R"({"nextTransaction":2,"unfinished":[{"transactionId":"T1","productId":"coins.small"}]})"));
  }
  std::string Progress() { return engine::ReadFile(dir / "data" / "ktw.json").value_or(""); }
};

// Sets or clears the file's immutable flag (root on a file system that has it); false if it cannot.
bool SetImmutable(const std::filesystem::path& file, bool on) {
  // Opened for reading only, because an immutable file refuses to be opened for writing and its
  // flag could then not be cleared again.
  int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  // The present flags are read first so that the file's other flags survive. If that read fails,
  // ok stays false and the write is skipped.
  bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  close(fd);
  return ok;
}

TEST_F(StoreTest, ACoinPackIsSoldPastTheGateAndTheSheetAndGrantedOnce) {
  Start();
  app->OpenStore();
  EXPECT_EQ(app->Find("Price")->GetComponent<engine::Text>()->text, "$0.99") << "prices come from the service";
  ASSERT_TRUE(app->Tap("Pack1"));
  EXPECT_FALSE(app->Loading().IsShowing()) << "the gate comes before the busy overlay";
  EXPECT_FALSE(app->Service().IsSheetOpen());
  ASSERT_TRUE(app->AnswerGate());
  EXPECT_TRUE(app->Loading().IsShowing());
  ASSERT_TRUE(app->Service().IsSheetOpen());
  ASSERT_TRUE(app->Tap("Buy"));
  app->Run(0.3f);
  EXPECT_EQ(app->Data().Coins(), 500);
  EXPECT_FALSE(app->Loading().IsShowing());
  EXPECT_TRUE(app->Service().UnfinishedPurchases().empty());
  // The extra second lets the store's counter finish counting, and gives a second grant the chance
  // to show.
  app->Run(1);
  EXPECT_EQ(app->Store().hudCoins->Value(), 500) << "the store's counter follows the coin total";
  EXPECT_EQ(app->Data().Coins(), 500) << "granted once";
}

TEST_F(StoreTest, ShortOfCoinsTheGameDataOpensTheStore) {
  Start();
  app->Data().SetCoins(10);
  // One coin short, the call refuses and takes nothing. The test never opens the store itself, so
  // its showing comes from this call.
  EXPECT_FALSE(app->Data().ConsumeCoins(11, true));
  EXPECT_TRUE(app->Store().IsShowing());
  EXPECT_EQ(app->Data().Coins(), 10);
}

TEST_F(StoreTest, AWrongAnswerOrACancelBuysNothing) {
  Start();
  app->OpenStore();
  ASSERT_TRUE(app->Tap("Pack1"));
  ASSERT_TRUE(app->AnswerGate(false));
  EXPECT_FALSE(app->Service().IsSheetOpen());
  EXPECT_FALSE(app->Loading().IsShowing());
  ASSERT_TRUE(app->Tap("Close")) << "the shut gate shows its clock until closed";
  // A wrong answer shuts the gate for kFirstLockSeconds. One second more makes sure that the next
  // pack meets a gate that takes answers.
  app->Run(Kuv::KuvParentalGate::kFirstLockSeconds + 1);

  ASSERT_TRUE(app->Tap("Pack2"));
  ASSERT_TRUE(app->AnswerGate());
  ASSERT_TRUE(app->Tap("Cancel"));
  app->Run(0.3f);
  EXPECT_FALSE(app->Loading().IsShowing());
  EXPECT_EQ(app->Data().Coins(), 0);
  EXPECT_TRUE(app->Service().UnfinishedPurchases().empty());
}

TEST_F(StoreTest, TenCandiesCostThreeHundredCoins) {
  // Both sides of the price: 300 coins buy and leave 0, while 299 stay untouched and bring up the
  // alert. The player starts with 3 candies, so a sale makes 3 + 10 = 13.
  for (auto [coins, sold] : {std::pair{300, true}, {299, false}}) {
    Start();
    app->Data().SetCoins(coins);
    app->OpenStore();
    ASSERT_TRUE(app->Tap("BuyCandies"));
    EXPECT_EQ(app->Data().Coins(), sold ? 0 : 299);
    EXPECT_EQ(app->Data().Candies(), sold ? 13 : 3);
    engine::SceneObject* alert = app->Find("Alert");
    EXPECT_EQ(alert != nullptr, !sold);
    if (alert) {
      EXPECT_EQ(alert->GetComponent<engine::Text>()->text, "Not enough coins!");
    }
    app.reset();
    // Without this the second case would load the first one's progress and begin with 13 candies
    // instead of 3.
    std::filesystem::remove_all(dir / "data");
  }
}

TEST_F(StoreTest, AWatchedAdvertGrantsTwentyFiveCoinsAndNoneShowsTheNoAdvertLine) {
  Start();
  app->OpenStore();
  app->Run(0.5f);
  ASSERT_TRUE(app->Tap("WatchAd"));
  // Long enough for the advert to count as watched before it is closed.
  app->Run(1.1f);
  ASSERT_TRUE(app->Tap("Close"));
  EXPECT_EQ(app->Data().Coins(), 25);
  ASSERT_TRUE(app->Tap("WatchAd")) << "the next advert is still loading";
  EXPECT_EQ(app->Find("Alert")->GetComponent<engine::Text>()->text, "No video right now. Try again later!");
  EXPECT_EQ(app->Data().Coins(), 25);
}

TEST_F(StoreTest, APaymentForNoPackGrantsNothingAndStaysPending) {
  std::filesystem::create_directories(dir / "data");
  engine::WriteFileAtomic(dir / "data" / platform::purchasing::PurchaseService::LedgerFile,
                          R"({"nextTransaction":8,"unfinished":[{"transactionId":"T7","productId":"coins.retired"}]})");
  // The half second inside Start is enough for the pending payment to be delivered and turned
  // down.
  Start();
  EXPECT_EQ(app->Data().Coins(), 0);
  EXPECT_TRUE(log.Contains("'coins.retired' matches no coin pack"));
  EXPECT_NE(Ledger().find("coins.retired"), std::string::npos) << "kept for a later version that knows it";
}

// Killed after the grant was saved and before the store heard of it: the next start only finishes it.
TEST_F(StoreTest, APaymentTheProgressRecordsAsGrantedIsFinishedWithoutGrantingItAgain) {
  // T1 is now in both files, granted in the progress and unfinished in the ledger. A second grant
  // of the small pack would make 1500 coins.
  WriteProgressAndAPayment(R"(,"granted":["T1"])");
  Start();
  app->Run(0.5f);
  EXPECT_EQ(app->Data().Coins(), 1000);
  EXPECT_TRUE(app->Service().UnfinishedPurchases().empty());
  EXPECT_EQ(Ledger().find("T1"), std::string::npos);
}

TEST_F(StoreTest, APaymentWhoseGrantCannotBeSavedStaysWithTheStoreUntilALaterStart) {
  WriteProgressAndAPayment();
  std::filesystem::path progress = dir / "data" / "ktw.json";
  // An immutable file cannot be replaced, not even by root, so saving the progress fails while the
  // ledger beside it can still be written.
  if (!SetImmutable(progress, true)) GTEST_SKIP() << "no immutable files here";
  // Clears the flag even when an assertion leaves the test early; with the flag left on, the file
  // could not be deleted.
  struct Mutable {
    std::filesystem::path file;
    ~Mutable() { SetImmutable(file, false); }
  } undo{progress};
  log.ExpectError("could not replace");
  log.ExpectError("could not be saved");
  Start();
  app->Run(0.5f);
  // The 500 coins are added in memory only: the file still says 1000, and T1 stays in the ledger
  // to be delivered again.
  EXPECT_EQ(app->Data().Coins(), 1500) << "played with in this run";
  EXPECT_EQ(app->Service().UnfinishedPurchases(), std::vector<std::string>{"coins.small"});
  EXPECT_NE(Ledger().find("T1"), std::string::npos) << "not finished with the store";
  app.reset();

  SetImmutable(progress, false);
  // The first start is given T1 again, grants it on top of the saved 1000 and saves 1500. The
  // second finds nothing pending and must stay at 1500, not reach 2000.
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    Start();
    app->Run(0.5f);
    EXPECT_EQ(app->Data().Coins(), 1500);
    EXPECT_NE(Progress().find(R"("c":1500,)"), std::string::npos);
    EXPECT_EQ(Ledger().find("T1"), std::string::npos);
    app.reset();
  }
}

// The progress keeps the ids of the payments it granted for good; a store that lost its ledger
// (set aside, deleted) counts its payments from the start again, and a new payment must not look
// like one granted before.
TEST_F(StoreTest, APaymentAfterTheLedgerWasLostIsNotTakenForOneGrantedBefore) {
  for (int purchase = 1; purchase <= 2; ++purchase) {
    SCOPED_TRACE("purchase " + std::to_string(purchase));
    Start();
    app->OpenStore();
    ASSERT_TRUE(app->BuyPack(1));
    app->Run(0.3f);
    // If the second payment were taken for the first, the total would stay at 500 instead of
    // reaching 1000.
    EXPECT_EQ(app->Data().Coins(), 500 * purchase);
    app.reset();
    // Only the ledger goes, after the world has closed. The progress stays, with its coins and the
    // ids it has granted.
    std::filesystem::remove(dir / "data" / platform::purchasing::PurchaseService::LedgerFile);
  }
}

TEST_F(StoreTest, APurchaseThatCannotStartTakesTheBusyOverlayDown) {
  struct Case {
    const char* name;
    platform::purchasing::PurchaseSettings settings;
  };
  auto unavailable = QuickPurchases();
  unavailable.products[0].available = false;
  auto uninitialised = QuickPurchases();
  uninitialised.initFailure = "PurchasingUnavailable";
  for (const Case& c : {Case{"IdNotFound", unavailable}, Case{"NotInitialized", uninitialised}}) {
    SCOPED_TRACE(c.name);
    Start(c.settings);
    app->OpenStore();
    ASSERT_TRUE(app->Tap("Pack1"));
    ASSERT_TRUE(app->AnswerGate());
    // No time has run since the gate was answered, so the failed start must have taken the overlay
    // down within that same call.
    EXPECT_FALSE(app->Loading().IsShowing());
    EXPECT_FALSE(app->Service().IsSheetOpen());
    app.reset();
  }
}

TEST_F(StoreTest, RestoreShowsTheOverlayFirstAndEndsItWithTheAnswer) {
  auto android = QuickPurchases();
  android.platform = "android";
  Start(android);
  app->OpenStore();
  EXPECT_FALSE(app->Find("Restore")) << "only iOS restores";
  // There is no button to tap on this platform, so the test calls the method directly. The gate
  // still comes first.
  app->Store().RestorePurchase();
  ASSERT_TRUE(app->AnswerGate());
  EXPECT_FALSE(app->Loading().IsShowing()) << "an unsupported platform answers at once and the overlay is down";
  app.reset();

  auto ios = QuickPurchases();
  ios.platform = "ios";
  Start(ios);
  app->OpenStore();
  ASSERT_TRUE(app->Tap("Restore"));
  ASSERT_TRUE(app->AnswerGate());
  // Here the answer comes later, so the overlay is seen up before the next run brings it down.
  EXPECT_TRUE(app->Loading().IsShowing());
  app->Run(0.3f);
  EXPECT_FALSE(app->Loading().IsShowing());
  EXPECT_TRUE(log.Contains("RestorePurchases continuing: True"));
}

}  // namespace
