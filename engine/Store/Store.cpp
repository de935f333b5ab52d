/*
 * Simulates a store: requests are answered later through posted work and backed by a JSON file of
 * unconfirmed deliveries. The state in memory is the single StoreState behind S(), while the
 * signing key and the deliveries are on disk and outlast Reset. A successful purchase runs through
 * InitiatePurchase, PostAfter, MakeDelivery and Announce, and its delivery stays in the file until
 * ConfirmPendingPurchase removes it. Initialize must have succeeded before a purchase can, and it
 * announces again what the file still holds. Posted work carries the generation it was made in, so
 * work from before a Reset does nothing.
 */
#include "engine/Store/Store.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Console.h"
#include "engine/Core/DelayedCall.h"
#include "engine/Core/Files.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"
#include "engine/Store/ReceiptSigner.h"

namespace engine {

namespace {

constexpr const char* kProductsFile = "Store/Products.json";
constexpr const char* kKeyFile = "signing_key";
constexpr const char* kDeliveriesFile = "deliveries.json";

struct Scripted {
  StoreOutcome outcome;
  double delay;
};

struct StoreState {
  int generation = 0;
  IStoreListener* listener = nullptr;
  bool initialized = false;
  std::vector<StoreProduct> products;
  std::optional<StoreInitFailure> initFailure;
  std::deque<Scripted> script;
  // Product ids whose purchase ended as Pending, waiting for DeliverPending; they are held in
  // memory only.
  std::vector<std::string> pending;
};

StoreState& S() {
  static StoreState state;
  return state;
}

// Runs `work` once `delay` seconds have passed; dropped after a reset.
void PostAfter(double delay, std::function<void()> work) {
  const int generation = S().generation;
  DelayedCall::Post(delay, [generation] { return S().generation != generation; }, std::move(work));
}

std::string FolderPath() {
  return Paths::Combine(Paths::PersistentFolder(), "Store");
}

void EnsureFolder() {
  const std::string folder = FolderPath();
  if (Files::IsDirectory(folder)) return;
  Files::CreateDirectories(folder);
  std::error_code error;
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                               error);
  if (error) Console::Warning("Store: the folder's permissions could not be set: " + error.message());
}

std::string PrivateKey() {
  EnsureFolder();
  const std::string path = Paths::Combine(FolderPath(), kKeyFile);
  if (auto text = Files::ReadText(path)) {
    // Deriving the public key doubles as the validity test: text that is not 64 hex digits fails
    // it and leads to a new pair, which changes what PublicKey returns.
    if (ReceiptSigner::PublicKeyOf(*text)) return *text;
    Console::Error("Store: the signing key file is broken; a new key pair is made");
  }
  auto pair = ReceiptSigner::Generate();
  if (!pair) {
    Console::Error("Store: no signing key could be made");
    return {};
  }
  if (!Files::WriteAtomicOwnerOnly(path, pair->privateKey)) Console::Error("Store: the signing key was not saved");
  return pair->privateKey;
}

struct DeliveryFile {
  int64_t nextTransaction = 1;
  std::vector<StoreDelivery> deliveries;
};

// A missing file gives an empty list with numbering from 1. A broken one throws, so that callers
// about to write can stop before replacing it.
DeliveryFile ReadDeliveries() {
  DeliveryFile file;
  auto text = Files::ReadText(Paths::Combine(FolderPath(), kDeliveriesFile));
  if (!text) return file;
  try {
    const auto json = nlohmann::json::parse(*text);
    file.nextTransaction = json.value("NextTransaction", int64_t{1});
    for (const auto& entry : json.at("Deliveries")) {
      file.deliveries.push_back({entry.at("TransactionId").get<std::string>(),
                                 entry.at("ProductId").get<std::string>(), entry.at("Receipt").get<std::string>(),
                                 entry.at("Signature").get<std::string>()});
    }
  } catch (const std::exception& e) {
    Console::Error(std::string("Store: the deliveries file is unreadable, it is kept as it is: ") + e.what());
    throw;
  }
  return file;
}

bool WriteDeliveries(const DeliveryFile& file) {
  nlohmann::json deliveries = nlohmann::json::array();
  for (const auto& d : file.deliveries) {
    deliveries.push_back(
        {{"TransactionId", d.TransactionId}, {"ProductId", d.ProductId}, {"Receipt", d.Receipt}, {"Signature", d.Signature}});
  }
  nlohmann::json json = {{"NextTransaction", file.nextTransaction}, {"Deliveries", deliveries}};
  EnsureFolder();
  return Files::WriteAtomicOwnerOnly(Paths::Combine(FolderPath(), kDeliveriesFile), json.dump());
}

// For callers that only read: a broken file counts as no deliveries here, while the writers call
// ReadDeliveries and handle the exception themselves.
std::vector<StoreDelivery> SafeUnconfirmed() {
  try {
    return ReadDeliveries().deliveries;
  } catch (const std::exception&) {
    return {};
  }
}

// Writes a new paid delivery of the product; nothing when it cannot be kept.
std::optional<StoreDelivery> MakeDelivery(const std::string& productId) {
  DeliveryFile file;
  try {
    file = ReadDeliveries();
  } catch (const std::exception&) {
    return std::nullopt;  // never overwrite deliveries we cannot read
  }
  StoreDelivery delivery;
  // With a NextTransaction of 7 the id is SIM.7 and 8 is stored. The counter is saved beside the
  // list, so confirming a delivery does not free its id for reuse.
  delivery.TransactionId = "SIM." + std::to_string(file.nextTransaction);
  delivery.ProductId = productId;
  delivery.Receipt =
      nlohmann::json{{"Store", "StandInStore"}, {"TransactionId", delivery.TransactionId}, {"ProductId", productId}}
          .dump();
  // The signature covers the exact bytes of the receipt, so the text is kept as a string; building
  // the JSON again could change it and make the check fail.
  delivery.Signature = ReceiptSigner::Sign(PrivateKey(), delivery.Receipt);
  ++file.nextTransaction;
  file.deliveries.push_back(delivery);
  if (!WriteDeliveries(file)) return std::nullopt;
  return delivery;
}

void Announce(const StoreDelivery& delivery) {
  if (S().listener != nullptr) S().listener->ProcessPurchase(delivery);
}

void Fail(const std::string& productId, StorePurchaseFailure reason) {
  if (S().listener != nullptr) S().listener->OnPurchaseFailed(Store::FindProduct(productId), reason);
}

// Returns the reason a start fails, or nothing on success. The catalogue is replaced only as the
// last step, so a failed start leaves the previous one in place.
std::optional<StoreInitFailure> Start(const std::vector<std::string>& ids) {
  if (!AppConfig::Current().GetBool(AppConfig::kStoreUseSimulated, false))
    return StoreInitFailure::PurchasingUnavailable;
  if (S().initFailure) return S().initFailure;
  auto text = Files::ReadText(Paths::Combine(Paths::DataFolder(), kProductsFile));
  if (!text) {
    Console::Error(std::string("Store: no product list ") + kProductsFile);
    return StoreInitFailure::NoProductsAvailable;
  }
  std::vector<StoreProduct> products;
  try {
    const auto json = nlohmann::json::parse(*text);
    // Looping over the requested ids first keeps the catalogue in request order. An id without a
    // row is skipped, and a result with no products at all fails the start.
    for (const auto& id : ids) {
      for (const auto& row : json.at("Products")) {
        if (row.at("Id").get<std::string>() != id) continue;
        products.push_back({id, row.at("Title").get<std::string>(), row.at("Price").get<double>(),
                            row.value("Currency", std::string("EUR")), row.value("Available", true)});
        // The first row with the id wins.
        break;
      }
    }
  } catch (const std::exception& e) {
    Console::Error(std::string("Store: the product list is broken: ") + e.what());
    return StoreInitFailure::NoProductsAvailable;
  }
  if (products.empty()) return StoreInitFailure::NoProductsAvailable;
  S().products = std::move(products);
  return std::nullopt;
}

}  // namespace

void Store::Initialize(const std::vector<std::string>& productIds, IStoreListener* listener) {
  S().listener = listener;
  // The ids are copied because the caller's list may be gone by the time this runs. The listener
  // is read from S() at that time instead, so a RemoveListener in between is respected.
  MainThreadQueue::Post([ids = productIds, generation = S().generation] {
    if (S().generation != generation) return;
    if (auto failure = Start(ids)) {
      if (S().listener != nullptr) S().listener->OnInitializeFailed(*failure);
      return;
    }
    S().initialized = true;
    if (S().listener != nullptr) S().listener->OnInitialized();
    // Comes after OnInitialized, so the listener hears of the start before any purchase. The loop
    // runs over a copy, so confirming inside ProcessPurchase does not disturb it.
    for (const auto& delivery : SafeUnconfirmed()) Announce(delivery);
  });
}

void Store::RemoveListener(IStoreListener* listener) {
  // The comparison keeps an old owner that leaves late from removing a newer listener.
  if (S().listener == listener) S().listener = nullptr;
}

bool Store::IsInitialized() {
  return S().initialized;
}

const std::vector<StoreProduct>& Store::Products() {
  return S().products;
}

const StoreProduct* Store::FindProduct(const std::string& id) {
  for (const auto& product : S().products)
    if (product.Id == id) return &product;
  return nullptr;
}

void Store::InitiatePurchase(const std::string& productId) {
  const StoreProduct* product = FindProduct(productId);
  if (!S().initialized || product == nullptr || !product->AvailableToPurchase) {
    const auto reason = S().initialized ? StorePurchaseFailure::ProductUnavailable
                                        : StorePurchaseFailure::PurchasingUnavailable;
    // Even a refusal known now goes through the queue, so the listener is not called inside this
    // method. It uses up no scripted answer.
    PostAfter(0, [productId, reason] { Fail(productId, reason); });
    return;
  }
  Scripted next{StoreOutcome::Success, kDefaultDelaySeconds};
  if (!S().script.empty()) {
    next = S().script.front();
    S().script.pop_front();
  }
  // A product still owned (paid, not confirmed) is handed over again, never sold twice.
  for (const auto& delivery : SafeUnconfirmed()) {
    if (delivery.ProductId == productId) {
      PostAfter(next.delay, [delivery] { Announce(delivery); });
      return;
    }
  }
  // The delivery is made when the delay ends, not now, so a Reset in between leaves no paid
  // delivery on disk.
  PostAfter(next.delay, [productId, outcome = next.outcome] {
    switch (outcome) {
      case StoreOutcome::Success:
        if (auto delivery = MakeDelivery(productId)) Announce(*delivery);
        else Fail(productId, StorePurchaseFailure::Unknown);
        break;
      case StoreOutcome::Cancelled: Fail(productId, StorePurchaseFailure::Cancelled); break;
      case StoreOutcome::PaymentDeclined: Fail(productId, StorePurchaseFailure::PaymentDeclined); break;
      case StoreOutcome::ProductUnavailable: Fail(productId, StorePurchaseFailure::ProductUnavailable); break;
      // The listener hears nothing about this purchase until DeliverPending hands it over.
      case StoreOutcome::Pending: S().pending.push_back(productId); break;
    }
  });
}

void Store::ConfirmPendingPurchase(const std::string& transactionId) {
  DeliveryFile file;
  try {
    file = ReadDeliveries();
  } catch (const std::exception&) {
    return;
  }
  const auto before = file.deliveries.size();
  std::erase_if(file.deliveries, [&](const StoreDelivery& d) { return d.TransactionId == transactionId; });
  // The file is rewritten only if something was removed, so an unknown or repeated id causes no
  // disk write.
  if (file.deliveries.size() != before) WriteDeliveries(file);
}

std::string Store::PublicKey() {
  return ReceiptSigner::PublicKeyOf(PrivateKey()).value_or(std::string());
}

void Store::SetInitFailure(std::optional<StoreInitFailure> reason) {
  S().initFailure = reason;
}

void Store::ScriptNextPurchase(StoreOutcome outcome, double delaySeconds) {
  S().script.push_back({outcome, delaySeconds});
}

int Store::DeliverPending() {
  // The list is taken out first, then each product gets its own queued task that writes and
  // announces it. The number returned counts the tasks queued.
  const auto pending = std::move(S().pending);
  S().pending.clear();
  int delivered = 0;
  for (const auto& productId : pending) {
    PostAfter(0, [productId] {
      if (auto delivery = MakeDelivery(productId)) Announce(*delivery);
    });
    ++delivered;
  }
  return delivered;
}

std::vector<StoreDelivery> Store::Unconfirmed() {
  return SafeUnconfirmed();
}

std::string Store::Folder() {
  return FolderPath();
}

void Store::Reset() {
  // Worked out before the state is replaced, since a fresh StoreState starts at 0 again and work
  // queued earlier could then match its generation.
  const int generation = S().generation + 1;
  S() = StoreState();
  S().generation = generation;
}

}  // namespace engine
