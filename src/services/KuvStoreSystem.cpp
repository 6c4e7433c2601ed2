#include "services/KuvStoreSystem.h"

#include "platform/ServiceSettings.h"
#include "services/ServiceStoreAdapter.h"

namespace Zelmo::Monetization {

void KuvStoreSystem::RestorePurchase() {
  if (_storeAdapter) _storeAdapter->RestorePurchase();
}

void KuvStoreSystem::InitSystem() {
  auto settings =
      platform::LoadSettings<platform::purchasing::PurchaseSettings>(GetWorld().GetResources(), purchaseSettingsPath);
  _storeAdapter = std::make_unique<ServiceStoreAdapter>(*this, Object(), std::move(settings));
}

void KuvStoreSystem::MakePurchase(const std::string& id) {
  if (_storeAdapter) _storeAdapter->MakePurchase(id);
}

}  // namespace Zelmo::Monetization
