/*
 * Passes purchase and restore calls on to the adapter that InitSystem creates; before that they do
 * nothing.
 */
#include "services/KuvStoreSystem.h"

#include "services/ServiceStoreAdapter.h"

namespace Zelmo::Monetization {

void KuvStoreSystem::RestorePurchase() {
  if (_storeAdapter) _storeAdapter->RestorePurchase();
}

void KuvStoreSystem::InitSystem() {
  _storeAdapter = std::make_unique<ServiceStoreAdapter>(*this, Object(), purchaseSettings);
}

// The cast also gives nullptr for an adapter of another type, so callers must test the result.
platform::purchasing::PurchaseService* KuvStoreSystem::Service() const {
  auto* adapter = dynamic_cast<ServiceStoreAdapter*>(_storeAdapter.get());
  return adapter ? &adapter->Service() : nullptr;
}

void KuvStoreSystem::MakePurchase(const std::string& id) {
  if (_storeAdapter) _storeAdapter->MakePurchase(id);
}

}  // namespace Zelmo::Monetization
