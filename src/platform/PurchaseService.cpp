/*
 * Sells products without a real store: a purchase opens a sheet, and a payment is written to a
 * ledger file before the listener hears of it. An entry stays there until its transaction is
 * finished, so a payment cut short by the end of the program is delivered by a later Initialize.
 * Initialize must come first, as it sets the listener that the delayed answers call and fills the
 * product list. _delivering holds the ids handed over but not yet finished, which keeps one
 * payment from reaching the listener twice in a run.
 */
#include "platform/PurchaseService.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <unordered_set>

#include "engine/DataRecord.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/OverlayKit.h"

namespace platform::purchasing {
namespace {
constexpr engine::Color kInk = engine::Color::Hex(0x5B3A29);

// Text other than these three names gives none, and Initialize then succeeds: a misspelt setting
// means no failure.
std::optional<InitializationFailureReason> ParseInitFailure(const std::string& text) {
  if (text == "PurchasingUnavailable") return InitializationFailureReason::PurchasingUnavailable;
  if (text == "NoProductsAvailable") return InitializationFailureReason::NoProductsAvailable;
  if (text == "AppNotKnown") return InitializationFailureReason::AppNotKnown;
  return std::nullopt;
}
// 64 random bits in hexadecimal.
std::string RandomTag() {
  std::random_device device;
  std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
  return text;
}
}  // namespace

Product* ProductCollection::WithID(const std::string& id) {
  auto it = std::find_if(_all.begin(), _all.end(), [&](const Product& p) { return p.definition.id == id; });
  return it == _all.end() ? nullptr : &*it;
}

void StoreController::InitiatePurchase(Product* product) {
  if (product) _service.StartPurchase(*product);
}

// The transaction id is empty until Deliver has set it, so a product with no payment delivered is
// left alone. Confirming the same one twice finds no entry the second time.
void StoreController::ConfirmPendingPurchase(Product* product) {
  if (product && !product->transactionID.empty()) _service.Finish(product->transactionID);
}

void IosStoreExtensions::RestoreTransactions(std::function<void(bool, std::string)> onDone) {
  _service._dispatcher.Post(
      [this, onDone = std::move(onDone)] {
        bool ok = _service._settings.restoreSucceeds;
        if (ok) _service.DeliverUnfinished();
        if (onDone) onDone(ok, ok ? "" : "The store could not be reached.");
      },
      _service._settings.answerSeconds);
}

PurchaseService::PurchaseService(engine::SceneObject& host, PurchaseSettings settings)
    : _host(host), _settings(std::move(settings)), _dispatcher(host.GetWorld()) {
  _extensions._isIos = _settings.platform == "ios";
  // Paid purchases may be in a ledger that cannot be read: it is kept for a person to look at.
  auto stored = engine::LoadDataRecord<Ledger>(host.GetWorld().PersistentDataPath() / LedgerFile);
  // A held ledger is never written over, so SaveLedger fails and Pay turns new payments down for
  // this run.
  _ledgerHeld = stored.held;
  if (stored.record) {
    _ledger = std::move(*stored.record);
    GiveEachPaymentItsOwnTransaction();
  }
}

PurchaseService::~PurchaseService() = default;

void PurchaseService::InitializeServices(const std::string& /*environment*/, std::function<void()> onDone) {
  _dispatcher.Post(std::move(onDone));
}

void PurchaseService::Initialize(IStoreListener& listener, const ConfigurationBuilder& configuration) {
  _listener = &listener;
  // The configuration is copied into the action, since the caller's may be gone by then; the
  // listener is kept by address and has to outlive the service's answers.
  _dispatcher.Post(
      [this, configuration] {
        if (auto reason = ParseInitFailure(_settings.initFailure)) {
          _listener->OnInitializeFailed(*reason);
          _listener->OnInitializeFailed(*reason, "The purchase service is not available: " + _settings.initFailure);
          return;
        }
        for (const ProductDefinition& definition : configuration.products) {
          const ProductSetting* setting = FindSetting(definition.id);
          // A product without a setting is still listed, but without a price and not for sale, so
          // StartPurchase refuses it.
          Product product{definition, {}, false, {}};
          if (setting) product = {definition, {setting->price}, setting->available, {}};
          _controller._products.all().push_back(product);
        }
        // The listener gets the controller before old payments arrive, because it may need it to
        // confirm them.
        _listener->OnInitialized(_controller, _extensions);
        DeliverUnfinished();
      },
      _settings.answerSeconds);
}

std::vector<std::string> PurchaseService::UnfinishedPurchases() const {
  std::vector<std::string> ids;
  for (const LedgerEntry& entry : _ledger.unfinished) ids.push_back(entry.productId);
  return ids;
}

bool PurchaseService::IsSheetOpen() const { return _sheet != nullptr; }

void PurchaseService::StartPurchase(Product& product) {
  std::string id = product.definition.id;
  if (_sheet) return Fail(id, PurchaseFailureReason::ExistingPurchasePending, "A purchase is already in progress.");
  if (!product.availableToPurchase) return Fail(id, PurchaseFailureReason::ProductUnavailable, "Not for sale.");
  if (_settings.paymentOutcome == "decline")
    return Fail(id, PurchaseFailureReason::PaymentDeclined, "The payment was declined.");
  ShowSheet(product);
}

// The platform's own purchase sheet: what is bought, its price, buy or cancel.
void PurchaseService::ShowSheet(Product& product) {
  std::string id = product.definition.id;
  _sheet = MakeOverlayRoot(_host.GetWorld(), "PurchaseSheet", kOverlayOrder + 20, engine::Color::Hex(0x000000A0, true));
  _sheet->SetParent(&_host);
  engine::Image* panel = AddPicture(*_sheet, "Panel", "sprites/ui/panel_wide", {0, 0}, {1100, 620});
  AddPicture(panel->Object(), "Coins", "sprites/ui/icon_coins", {-300, 80}, {220, 220})->raycastTarget = false;
  AddCaption(panel->Object(), "Price", product.metadata.localizedPriceString, {150, 80}, {500, 140}, 84, kInk);
  if (const ProductSetting* setting = FindSetting(id); setting && setting->coins > 0)
    AddCaption(panel->Object(), "Amount", "+" + std::to_string(setting->coins), {-300, -60}, {300, 80}, 56, kInk);
  // _sheet is cleared before `then` runs, so the sheet no longer blocks StartPurchase by the time
  // the outcome is handled.
  auto close = [this](auto then) {
    _sheet->Destroy();
    _sheet = nullptr;
    then();
  };
  engine::Image* buy = AddPictureButton(panel->Object(), "Buy", "sprites/ui/button_round_green", {180, -170},
                                        {200, 200}, [this, id, close] { close([&] { Pay(id); }); });
  AddPicture(buy->Object(), "Tick", "sprites/ui/icon_check", {0, 0}, {120, 120})->raycastTarget = false;
  engine::Image* cancel = AddPictureButton(
      panel->Object(), "Cancel", "sprites/ui/button_round_grey", {-180, -170}, {200, 200}, [this, id, close] {
        close([&] { Fail(id, PurchaseFailureReason::UserCancelled, "The purchase was cancelled."); });
      });
  AddPicture(cancel->Object(), "Cross", "sprites/ui/icon_close", {0, 0}, {120, 120})->raycastTarget = false;
  _sheet->SetActive(true);
}

// Finishing a transaction removes every entry under its id: two payments sharing one (a ledger
// edited by hand, or a counter behind its entries) would be granted once. Each gets its own.
void PurchaseService::GiveEachPaymentItsOwnTransaction() {
  // Two passes: all ids have to be known before a new one is made, or it could repeat one further
  // down the list.
  std::unordered_set<std::string> used;
  for (const LedgerEntry& entry : _ledger.unfinished) {
    used.insert(entry.transactionId);
    // The counter goes on past every number in use, so no later payment repeats one.
    const std::string& id = entry.transactionId;
    // Reads the digits after the T: with the counter at 3, T7 moves it to 8. An id with a random
    // tag does not parse to its end and leaves the counter alone. The largest long is left out, as
    // adding 1 would overflow, and the min keeps the start inside an empty id.
    long n = 0;
    auto [end, error] = std::from_chars(id.data() + std::min<std::size_t>(1, id.size()), id.data() + id.size(), n);
    if (id.starts_with('T') && error == std::errc() && end == id.data() + id.size() && n >= _ledger.nextTransaction &&
        n < std::numeric_limits<long>::max())
      _ledger.nextTransaction = n + 1;
  }
  std::unordered_set<std::string> seen;
  for (LedgerEntry& entry : _ledger.unfinished) {
    // The first holder keeps its id; an empty one or a repeat goes on to be renamed. Of T1, T1 and
    // an empty id, the first stays and the other two change. The new ids reach the file with the
    // next SaveLedger.
    if (!entry.transactionId.empty() && seen.insert(entry.transactionId).second) continue;
    entry.transactionId = NewTransactionId(used);
    seen.insert(entry.transactionId);
  }
}

// Adds the id to `used` as well, so a caller can ask for several in a row. With the counter at 5
// the id is T5- and sixteen hexadecimal digits, and the counter moves to 6.
std::string PurchaseService::NewTransactionId(std::unordered_set<std::string>& used) {
  for (;;) {
    // A store's transaction ids never repeat. The counter alone would after the ledger was lost
    // (set aside, deleted), and the game would take a new payment for one it granted before.
    std::string id = "T" + std::to_string(_ledger.nextTransaction) + "-" + RandomTag();
    // The counter comes from a file: at the top of its range it starts again rather than overflow.
    _ledger.nextTransaction =
        _ledger.nextTransaction == std::numeric_limits<long>::max() ? 1 : _ledger.nextTransaction + 1;
    if (used.insert(id).second) return id;
  }
}

// The entry is saved before delivery is scheduled: if the program ends in between, the next
// Initialize finds it in the ledger. When saving fails, the entry is taken back and the purchase
// fails, so nothing is delivered that was not recorded.
void PurchaseService::Pay(const std::string& productId) {
  std::unordered_set<std::string> used;
  for (const LedgerEntry& e : _ledger.unfinished) used.insert(e.transactionId);
  LedgerEntry entry{NewTransactionId(used), productId};
  _ledger.unfinished.push_back(entry);
  if (!SaveLedger()) {
    _ledger.unfinished.pop_back();
    return Fail(productId, PurchaseFailureReason::Unknown, "The payment could not be recorded.");
  }
  _dispatcher.Post([this, id = entry.transactionId] { Deliver(id); }, _settings.deliverySeconds);
}

// Both overloads of the listener are told, so one that acts in both would handle a failure twice.
// The product is looked up when the action runs.
void PurchaseService::Fail(const std::string& productId, PurchaseFailureReason reason, std::string message) {
  _dispatcher.Post([this, productId, reason, message = std::move(message)] {
    Product& product = ProductFor(productId);
    _listener->OnPurchaseFailed(product, reason);
    _listener->OnPurchaseFailed(product, PurchaseFailureDescription{productId, reason, message});
  });
}

// Silently skips a transaction that is finished or already with the listener, which happens when a
// restore gets to it before the delayed delivery of Pay.
void PurchaseService::Deliver(const std::string& transactionId) {
  auto entry = std::find_if(_ledger.unfinished.begin(), _ledger.unfinished.end(),
                            [&](const LedgerEntry& e) { return e.transactionId == transactionId; });
  if (entry == _ledger.unfinished.end()) return;
  if (std::find(_delivering.begin(), _delivering.end(), transactionId) != _delivering.end()) return;
  _delivering.push_back(transactionId);
  Product& product = ProductFor(entry->productId);
  // Set before the listener is called, as ConfirmPendingPurchase finds the transaction through it.
  // A result other than Complete leaves the entry in the ledger until that call.
  product.transactionID = transactionId;
  if (_listener->ProcessPurchase(PurchaseEventArgs{&product}) == PurchaseProcessingResult::Complete)
    Finish(transactionId);
}

// If saving fails, the file can still list the payment, and a later start delivers it again.
void PurchaseService::Finish(const std::string& transactionId) {
  std::erase_if(_ledger.unfinished, [&](const LedgerEntry& e) { return e.transactionId == transactionId; });
  std::erase(_delivering, transactionId);
  SaveLedger();
}

void PurchaseService::DeliverUnfinished() {
  // A copy, because Deliver may finish an entry and erase it from the ledger during the walk.
  std::vector<LedgerEntry> unfinished = _ledger.unfinished;
  for (const LedgerEntry& entry : unfinished) Deliver(entry.transactionId);
}

Product& PurchaseService::ProductFor(const std::string& productId) {
  ProductCollection& products = _controller._products;
  if (Product* product = products.WithID(productId)) return *product;
  // A payment for a product the catalogue no longer lists is still delivered under its id.
  products.all().push_back(Product{{productId, ProductType::Consumable}, {}, false, {}});
  return products.all().back();
}

const ProductSetting* PurchaseService::FindSetting(const std::string& productId) const {
  auto it = std::find_if(_settings.products.begin(), _settings.products.end(),
                         [&](const ProductSetting& s) { return s.id == productId; });
  return it == _settings.products.end() ? nullptr : &*it;
}

bool PurchaseService::SaveLedger() {
  return !_ledgerHeld &&
         engine::WriteFileAtomic(_host.GetWorld().PersistentDataPath() / LedgerFile, engine::ToJson(_ledger));
}

}  // namespace platform::purchasing
