// A purchase paid for and not yet granted when the program is killed is granted at the next
// start, exactly once. A child process makes the purchase through the store's real path and is
// killed with SIGKILL while the payment waits for delivery.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "StoreWorld.h"
#include "engine/FileIO.h"
#include "progress/ProgressModel.h"

namespace {

using app_test::StoreWorld;
namespace fs = std::filesystem;

// The store delivers a payment only after an hour: the kill always lands between payment and grant.
[[noreturn]] void BuyAndWaitForTheKill(const fs::path& data) {
  auto settings = services_test::QuickPurchases();
  settings.deliverySeconds = 3600;
  StoreWorld app(data, settings);
  app.Run(0.5f);
  app.OpenStore();
  if (!app.BuyPack(1)) _exit(3);
  for (;;) {
    app.world.Frame(services_test::kDt);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool WaitForPayment(const fs::path& ledger, std::chrono::seconds limit) {
  auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (engine::ReadFile(ledger).value_or("").find("coins.small") != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

int StoredCoins(const fs::path& data) {
  auto text = engine::ReadFile(data / "ktw.json");
  if (!text) return -1;
  return engine::FromJson<Kuv::Cook::IceCream::ProgressModel>(*text).value_or(Kuv::Cook::IceCream::ProgressModel{}).c;
}

TEST(PurchaseKill, APurchaseKilledBetweenPaymentAndGrantIsGrantedOnceAtTheNextStart) {
  testing_support::TempDir dir("purchase-kill");
  fs::path data = dir / "data";
  fs::path ledger = data / platform::purchasing::PurchaseService::LedgerFile;

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) BuyAndWaitForTheKill(data);
  bool paid = WaitForPayment(ledger, std::chrono::seconds(30));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(paid) << "the child never paid (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(StoredCoins(data), 0) << "killed before the grant";

  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    StoreWorld app(data, services_test::QuickPurchases());
    app.Run(1);
    EXPECT_EQ(app.Data().Coins(), 500);
    EXPECT_EQ(StoredCoins(data), 500);
    EXPECT_TRUE(app.Service().UnfinishedPurchases().empty());
  }
}

}  // namespace
