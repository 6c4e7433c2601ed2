/*
 * Connects the store manager to the purchase service: purchase and restore calls go down to the
 * service, and its listener callbacks come back up as the manager's events. Construction starts
 * the service, then registers the manager's products; OnInitialized keeps the controller and opens
 * the way for purchases. Before that, both calls report NotInitialized. Delivered purchases arrive
 * in ProcessPurchase, where the manager's grant decides whether they are finished.
 */
#include "services/ServiceStoreAdapter.h"

#include "engine/Log.h"

namespace Zelmo::Monetization {

using namespace platform::purchasing;

ServiceStoreAdapter::ServiceStoreAdapter(IStoreManager& storeManager, engine::SceneObject& host,
                                         PurchaseSettings settings)
    : _storeManager(storeManager), _service(std::make_unique<PurchaseService>(host, std::move(settings))) {
  // The callback uses both _service and _storeManager, which the initialiser list has already set.
  // It also holds this, so the adapter must not go away before it has run. Products are read
  // inside it, not at construction.
  _service->InitializeServices("production", [this] {
    ConfigurationBuilder builder;
    for (const StoreProductData& product : _storeManager.StoreProducts()) builder.AddProduct(product.id, product.type);
    _service->Initialize(*this, builder);
  });
}

void ServiceStoreAdapter::MakePurchase(const std::string& productId) {
  // Refusals are reported through the event, as there is no return value. The check also guards
  // _storeController, which is null until OnInitialized.
  if (!_hasInit) return _storeManager.OnPurchasing.Invoke(PurchasingStatus::NotInitialized);
  Product* product = _storeController->products().WithID(productId);
  // An unknown id and a known product that cannot be bought now both give IdNotFound.
  if (!product || !product->availableToPurchase) return _storeManager.OnPurchasing.Invoke(PurchasingStatus::IdNotFound);
  // Raised before the purchase starts, so listeners hear "Purchasing" ahead of the outcome even if
  // the service answers at once.
  _storeManager.OnPurchasing.Invoke(PurchasingStatus::Purchasing);
  _storeController->InitiatePurchase(product);
}

void ServiceStoreAdapter::RestorePurchase() {
  if (!_hasInit) return _storeManager.OnPurchaseRestoreFailed.Invoke(RestorePurchaseFailStatus::NotInitialized);
  IosStoreExtensions* ios = _storeExtensionProvider->GetIosStoreExtensions();
  // No iOS extensions means the platform has no restore call; listeners get a failure without a
  // preceding start event.
  if (!ios) return _storeManager.OnPurchaseRestoreFailed.Invoke(RestorePurchaseFailStatus::UnsupportedPlatform);
  engine::LogInfo("RestorePurchases started ...");
  _storeManager.OnPurchaseRestoreStart.Invoke();
  ios->RestoreTransactions([this](bool success, const std::string& /*error*/) {
    // Success means the restore request went through, not that anything was restored. A failure is
    // reported as NotAvailable whatever its error text says.
    if (success)
      _storeManager.OnPurchaseRestoreSuccess.Invoke();
    else
      _storeManager.OnPurchaseRestoreFailed.Invoke(RestorePurchaseFailStatus::NotAvailable);
    engine::LogInfo(std::string("RestorePurchases continuing: ") + (success ? "True" : "False") +
                    ". If no further messages, no purchases available to restore.");
  });
}

void ServiceStoreAdapter::OnInitialized(StoreController& controller, ExtensionProvider& extensions) {
  _storeController = &controller;
  _storeExtensionProvider = &extensions;
  // The manager sees the products before _hasInit is set, so a purchase made from inside this call
  // is still answered with NotInitialized.
  _storeManager.OnStoreInitialized(controller.products().all());
  _hasInit = true;
}

void ServiceStoreAdapter::OnInitializeFailed(InitializationFailureReason reason) {
  _storeManager.OnInitStoreFailed.Invoke(reason);
}

void ServiceStoreAdapter::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
  engine::LogWarning("The purchase service failed to initialise: " + message);
  (void)reason;  // raised once, by the older form
}

PurchaseProcessingResult ServiceStoreAdapter::ProcessPurchase(const PurchaseEventArgs& purchase) {
  Product& product = *purchase.purchasedProduct;
  // "Complete" only after the grant was saved; otherwise the service keeps it for a later delivery.
  if (!_storeManager.GrantPurchase(product)) {
    engine::LogWarning("Purchase of '" + product.definition.id + "' was not granted; it stays pending");
    return PurchaseProcessingResult::Pending;
  }
  _storeManager.OnPurchaseSuccess.Invoke(product);
  return PurchaseProcessingResult::Complete;
}

void ServiceStoreAdapter::OnPurchaseFailed(Product& /*product*/, PurchaseFailureReason /*reason*/) {
  // The older form carries no description; the detailed one below reports the failure.
}

void ServiceStoreAdapter::OnPurchaseFailed(Product& /*product*/, const PurchaseFailureDescription& description) {
  // Passes on the description alone; listeners get no Product reference with a failed purchase.
  _storeManager.OnPurchaseFailed.Invoke(description);
}

}  // namespace Zelmo::Monetization
