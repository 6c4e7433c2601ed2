// The input as the purchase stand-in's ledger in the data folder and as its settings: the service
// starts, delivers the payments the ledger holds, then sells one more pack through its sheet.
// Every payment is delivered once, under a transaction of its own.
#include <set>

#include "FuzzSupport.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "platform/PurchaseService.h"
#include "platform/ServiceSettings.h"

namespace {
using namespace platform::purchasing;

struct Listener : IStoreListener {
  StoreController* controller = nullptr;
  std::vector<std::string> delivered;
  void OnInitialized(StoreController& c, ExtensionProvider&) override { controller = &c; }
  void OnInitializeFailed(InitializationFailureReason) override {}
  void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
    delivered.push_back(purchase.purchasedProduct->transactionID);
    return PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(Product&, PurchaseFailureReason) override {}
  void OnPurchaseFailed(Product&, const PurchaseFailureDescription&) override {}
};

bool Distinct(const std::vector<std::string>& ids) { return std::set(ids.begin(), ids.end()).size() == ids.size(); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::AssetWorld assets("fuzz-purchases");
  static engine::SceneObject* host = assets.World().CreateObject("Purchases");
  engine::World& world = assets.World();
  const std::filesystem::path& dir = assets.FreshData();
  fuzz::Check(engine::WriteFileAtomic(dir / PurchaseService::LedgerFile, fuzz::Text(data, size)));
  assets.Put("config/purchases.json", fuzz::Text(data, size));
  auto settings = platform::LoadSettings<PurchaseSettings>(assets.Resources(), "config/purchases");
  // Answers within the few seconds run here are checked; slower ones are left unanswered.
  bool answers = settings.initFailure.empty() && settings.answerSeconds < 2 && settings.deliverySeconds < 2;

  Listener listener;
  {
    PurchaseService service(*host, settings);
    std::size_t recorded = service.UnfinishedPurchases().size();
    ConfigurationBuilder configuration;
    for (const ProductSetting& product : settings.products)
      configuration.AddProduct(product.id, ProductType::Consumable);
    service.Initialize(listener, configuration);
    for (int i = 0; i < 10; ++i) world.Frame(0.5f);
    if (answers && listener.controller) {
      fuzz::Check(listener.delivered.size() == recorded && Distinct(listener.delivered));
      fuzz::Check(service.UnfinishedPurchases().empty());
      for (Product& product : listener.controller->products().all()) {
        if (!product.availableToPurchase) continue;
        listener.controller->InitiatePurchase(&product);
        break;
      }
      if (engine::SceneObject* buy = host->FindDeep("Buy")) {
        std::size_t before = listener.delivered.size();
        buy->GetComponent<engine::Button>()->onClick.Invoke();
        for (int i = 0; i < 10; ++i) world.Frame(0.5f);
        fuzz::Check(listener.delivered.size() == before + 1 && Distinct(listener.delivered));
        fuzz::Check(service.UnfinishedPurchases().empty());
      }
    }
  }
  // The sheet of an unanswered purchase belongs to the host: clear it for the next input.
  for (std::size_t i = 0; i < host->ChildCount(); ++i) host->Child(i)->Destroy();
  world.Frame(0);
  return 0;
}
