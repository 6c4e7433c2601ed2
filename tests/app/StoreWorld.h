#pragma once
// The coin store with everything it leans on (game data, audio, gate, adverts, busy overlay),
// over a data folder of the test's choosing.
#include "app/store/KCICStore.h"
#include "locale/ZLocaleSystem.h"
#include "progress/KCICSystem.h"
#include "services/KuvLoading.h"
#include "services/ServicesWorld.h"

namespace app_test {

using Kuv::Cook::IceCream::KCICStore;
using Kuv::Cook::IceCream::KCICSystem;

inline std::vector<engine::Prefab> StoreSystems(const platform::purchasing::PurchaseSettings& purchases,
                                                const Zelmo::Ads::ZAdMobSettings& ads = services_test::QuickAds()) {
  return {Zelmo::Audio::SoundSettings::MakePrefab(),
          KCICSystem::MakePrefab(),
          Zelmo::ZLocaleSystem::MakePrefab(),
          services_test::AudioTemplate(),
          Kuv::KuvParentalGate::MakePrefab(),
          Zelmo::Ads::KCICAdSystem::MakePrefab(ads),
          Kuv::KuvLoading::MakePrefab(),
          KCICStore::MakePrefab(purchases)};
}

struct StoreWorld : services_test::ServicesWorld {
  StoreWorld(const std::filesystem::path& dataDir, const platform::purchasing::PurchaseSettings& purchases,
             const Zelmo::Ads::ZAdMobSettings& ads = services_test::QuickAds())
      : ServicesWorld(dataDir, StoreSystems(purchases, ads)) {}
  KCICStore& Store() { return *System<KCICStore>(); }
  KCICSystem& Data() { return *System<KCICSystem>(); }
  Kuv::KuvLoading& Loading() { return *System<Kuv::KuvLoading>(); }
  platform::purchasing::PurchaseService& Service() { return *Store().Service(); }
  // Opens the store and waits for its panels to settle.
  void OpenStore() {
    Store().Show(true);
    Run(0.6f);
  }
  // Taps a pack, passes the gate and pays on the sheet.
  bool BuyPack(int index) { return Tap("Pack" + std::to_string(index)) && AnswerGate() && Tap("Buy"); }
};

}  // namespace app_test
