#pragma once
// The store adapter over the in-app purchase service: initialises it with the store's products,
// starts purchases, restores on iOS and hands delivered purchases to the store manager.
#include <memory>

#include "engine/SceneObject.h"
#include "platform/PurchaseService.h"
#include "services/KuvStoreSystem.h"

namespace Zelmo::Monetization {

class ServiceStoreAdapter : public IStoreAdapter, public platform::purchasing::IStoreListener {
 public:
  // Starts initialising the service at once; `host` carries the service's own sheets.
  ServiceStoreAdapter(IStoreManager& storeManager, engine::SceneObject& host,
                      platform::purchasing::PurchaseSettings settings);

  bool HasInit() const override { return _hasInit; }
  void MakePurchase(const std::string& productId) override;
  void RestorePurchase() override;
  platform::purchasing::PurchaseService& Service() { return *_service; }

  // --- the service's listener ---
  void OnInitialized(platform::purchasing::StoreController& controller,
                     platform::purchasing::ExtensionProvider& extensions) override;
  void OnInitializeFailed(platform::purchasing::InitializationFailureReason reason) override;
  void OnInitializeFailed(platform::purchasing::InitializationFailureReason reason,
                          const std::string& message) override;
  platform::purchasing::PurchaseProcessingResult ProcessPurchase(
      const platform::purchasing::PurchaseEventArgs& purchase) override;
  void OnPurchaseFailed(platform::purchasing::Product& product,
                        platform::purchasing::PurchaseFailureReason reason) override;
  void OnPurchaseFailed(platform::purchasing::Product& product,
                        const platform::purchasing::PurchaseFailureDescription& description) override;

 private:
  bool _hasInit = false;
  platform::purchasing::StoreController* _storeController = nullptr;
  platform::purchasing::ExtensionProvider* _storeExtensionProvider = nullptr;
  IStoreManager& _storeManager;
  std::unique_ptr<platform::purchasing::PurchaseService> _service;
};

}  // namespace Zelmo::Monetization
