#pragma once
// Local stand-in of the in-app purchase service for consumable products, shaped like the real
// one: a catalogue (ids, prices, availability) from a settings file, initialisation answered
// later through a listener, a confirmation sheet of its own before any payment, results on the
// main thread, purchases answered "complete" or left pending, and restore on iOS.
//
// Every payment is written to a ledger in the persistent data folder before it is delivered and
// leaves it only when the listener answers "complete" (or confirms a pending one). A payment
// whose delivery never finished (the app was killed) is delivered again after the next
// initialisation, so a purchase is granted even when the program dies between payment and grant.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/SceneObject.h"
#include "platform/MainThreadDispatcher.h"

namespace platform::purchasing {

enum class ProductType { Consumable, NonConsumable, Subscription };

// One product of the catalogue settings file.
struct ProductSetting {
  std::string id;
  std::string price;  // the localised price text
  int coins = 0;      // what the game grants for it (read by the game's store)
  bool available = true;
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("price", price);
    v("coins", coins);
    v("available", available);
  }
};

struct PurchaseSettings {
  std::string platform = "android";    // "ios" simulates the platform that restores purchases
  float answerSeconds = 0.5f;          // how long the service takes to answer
  float deliverySeconds = 0.5f;        // from a payment to its delivery
  std::string initFailure;             // "", or a reason: "PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"
  std::string paymentOutcome = "ask";  // "ask" shows the sheet; "decline" declines every payment
  bool restoreSucceeds = true;
  std::vector<ProductSetting> products;
  template <class V>
  void Fields(V& v) {
    v("platform", platform);
    v("answerSeconds", answerSeconds);
    v("deliverySeconds", deliverySeconds);
    v("initFailure", initFailure);
    v("paymentOutcome", paymentOutcome);
    v("restoreSucceeds", restoreSucceeds);
    v("products", products);
  }
};

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};
struct ProductMetadata {
  std::string localizedPriceString;
};
struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  std::string transactionID;  // of the purchase being delivered
};

class ProductCollection {
 public:
  std::deque<Product>& all() { return _all; }
  // The product with this id, or nullptr.
  Product* WithID(const std::string& id);

 private:
  std::deque<Product> _all;  // records stay where they are as more are added
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  Unknown
};
struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};
struct PurchaseEventArgs {
  Product* purchasedProduct = nullptr;
};
enum class PurchaseProcessingResult { Complete, Pending };

class StoreController;
class ExtensionProvider;

// What the service calls back, always on the main thread.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized(StoreController& controller, ExtensionProvider& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
  virtual void OnPurchaseFailed(Product& product, PurchaseFailureReason reason) = 0;
  virtual void OnPurchaseFailed(Product& product, const PurchaseFailureDescription& description) = 0;
};

struct ConfigurationBuilder {
  std::vector<ProductDefinition> products;
  ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
    products.push_back({std::move(id), type});
    return *this;
  }
};

class PurchaseService;

class StoreController {
 public:
  explicit StoreController(PurchaseService& service) : _service(service) {}
  ProductCollection& products() { return _products; }
  // Asks the player (the sheet) and answers through the listener.
  void InitiatePurchase(Product* product);
  // Finishes a purchase the listener left pending.
  void ConfirmPendingPurchase(Product* product);

 private:
  friend class PurchaseService;
  PurchaseService& _service;
  ProductCollection _products;
};

// The restore call exists only where the platform has it (iOS).
class IosStoreExtensions {
 public:
  explicit IosStoreExtensions(PurchaseService& service) : _service(service) {}
  // Delivers unfinished purchases again, then answers (success, error text).
  void RestoreTransactions(std::function<void(bool, std::string)> onDone);

 private:
  PurchaseService& _service;
};

class ExtensionProvider {
 public:
  explicit ExtensionProvider(PurchaseService& service) : _ios(service), _isIos(false) {}
  // nullptr on a platform without restore.
  IosStoreExtensions* GetIosStoreExtensions() { return _isIos ? &_ios : nullptr; }

 private:
  friend class PurchaseService;
  IosStoreExtensions _ios;
  bool _isIos;
};

class PurchaseService {
 public:
  static constexpr const char* LedgerFile = "purchases-ledger.json";

  PurchaseService(engine::SceneObject& host, PurchaseSettings settings);
  ~PurchaseService();

  // The services layer the purchase service runs on; onDone on the next frame.
  void InitializeServices(const std::string& environment, std::function<void()> onDone);
  // Answers the listener after answerSeconds; the listener must outlive the service.
  void Initialize(IStoreListener& listener, const ConfigurationBuilder& configuration);

  // Payments recorded and not yet finished, by product id (tests and the restore read it).
  std::vector<std::string> UnfinishedPurchases() const;
  bool IsSheetOpen() const;
  const PurchaseSettings& Settings() const { return _settings; }

 private:
  friend class StoreController;
  friend class IosStoreExtensions;
  struct LedgerEntry {
    std::string transactionId;
    std::string productId;
    template <class V>
    void Fields(V& v) {
      v("transactionId", transactionId);
      v("productId", productId);
    }
  };
  struct Ledger {
    long nextTransaction = 1;
    std::vector<LedgerEntry> unfinished;
    template <class V>
    void Fields(V& v) {
      v("nextTransaction", nextTransaction);
      v("unfinished", unfinished);
    }
  };

  void StartPurchase(Product& product);
  void ShowSheet(Product& product);
  void Pay(const std::string& productId);
  void Fail(const std::string& productId, PurchaseFailureReason reason, std::string message);
  void Deliver(const std::string& transactionId);
  void Finish(const std::string& transactionId);
  void DeliverUnfinished();
  Product& ProductFor(const std::string& productId);
  const ProductSetting* FindSetting(const std::string& productId) const;
  bool SaveLedger();
  void GiveEachPaymentItsOwnTransaction();
  // "T<n>-<64 random bits>" from the ledger's counter, not among used (to which it is added).
  std::string NewTransactionId(std::unordered_set<std::string>& used);

  engine::SceneObject& _host;
  PurchaseSettings _settings;
  MainThreadDispatcher _dispatcher;
  StoreController _controller{*this};
  ExtensionProvider _extensions{*this};
  IStoreListener* _listener = nullptr;
  Ledger _ledger;
  bool _ledgerHeld = false;              // the ledger could not be read (an error of the system): never written over
  std::vector<std::string> _delivering;  // transactions handed to the listener and not yet finished
  engine::SceneObject* _sheet = nullptr;
};

}  // namespace platform::purchasing
