#pragma once
// The framework's store layer: the store manager's events and calls, the adapter over the
// in-app purchase service, and the abstract store system the game's store derives from.
#include <memory>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "platform/PurchaseService.h"

namespace Zelmo::Monetization {

enum class PurchasingStatus { Purchasing = 0, IdNotFound = 1, NotInitialized = 2 };
enum class RestorePurchaseFailStatus { NotInitialized = 0, UnsupportedPlatform = 1, NotAvailable = 2 };

struct StoreProductData {
  std::string id;
  platform::purchasing::ProductType type = platform::purchasing::ProductType::Consumable;
  StoreProductData() = default;
  explicit StoreProductData(std::string productId, platform::purchasing::ProductType productType =
                                                       platform::purchasing::ProductType::Consumable)
      : id(std::move(productId)), type(productType) {}
};

class IStoreManager : public Core::ISystem {
 public:
  Generic::ZEvent<platform::purchasing::InitializationFailureReason> OnInitStoreFailed;
  Generic::ZEvent<platform::purchasing::Product&> OnPurchaseSuccess;
  Generic::ZEvent<const platform::purchasing::PurchaseFailureDescription&> OnPurchaseFailed;
  Generic::ZEvent<PurchasingStatus> OnPurchasing;
  Generic::ZEvent<> OnPurchaseRestoreStart;
  Generic::ZEvent<> OnPurchaseRestoreSuccess;
  Generic::ZEvent<RestorePurchaseFailStatus> OnPurchaseRestoreFailed;

  virtual std::vector<StoreProductData> StoreProducts() const = 0;
  virtual void OnStoreInitialized(std::deque<platform::purchasing::Product>& products) = 0;
  // Whether a purchase just delivered was granted and saved; false leaves it pending with the
  // service, which delivers it again later.
  virtual bool GrantPurchase(platform::purchasing::Product& product) = 0;
  virtual void MakePurchase(const std::string& id) = 0;
};

class IStoreAdapter {
 public:
  virtual ~IStoreAdapter() = default;
  virtual bool HasInit() const = 0;
  virtual void MakePurchase(const std::string& productId) = 0;
  virtual void RestorePurchase() = 0;
};

class KuvStoreSystem : public engine::Component, public IStoreManager {
 public:
  platform::purchasing::PurchaseSettings purchaseSettings;  // designer-set: the catalogue and the service's behaviour

  std::vector<StoreProductData> StoreProducts() const override = 0;
  virtual void RestorePurchase();
  void OnStoreInitialized(std::deque<platform::purchasing::Product>& products) override { (void)products; }
  // Creates the adapter, which starts initialising the purchase service.
  void InitSystem() override;
  void MakePurchase(const std::string& id) override;
  // Shows or hides the store's overlay (the game data system opens it when coins are short).
  virtual void Show(bool flag) = 0;

  IStoreAdapter* Adapter() const { return _storeAdapter.get(); }
  // The purchase service behind the adapter; nullptr before InitSystem.
  platform::purchasing::PurchaseService* Service() const;

 protected:
  std::unique_ptr<IStoreAdapter> _storeAdapter;
};

}  // namespace Zelmo::Monetization
