/*
 * Collects the store ids the config sells, starts the store with this object as its listener, and
 * answers price questions from what the store reports back. Initialize only asks: OnInitialized or
 * OnInitializeFailed settles _starting and _storeInitialized, the two flags that gate restarts and
 * buying. BuyProductID likewise only begins a purchase, and the goods are granted in
 * ProcessPurchase once the store delivers a receipt. There the order of steps matters, since the
 * transaction id must be saved in the profile before the delivery is confirmed.
 */
#include "Main/Managers/PaymentManager/PaymentManager.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "engine/Store/ReceiptSigner.h"
#include "engine/Store/Store.h"

namespace game {

namespace {

void ErrorReport(const std::string& text) {
  Log::Error(Channel::Payment, text);
}

}  // namespace

// The store was handed a raw pointer to this object, so it must be withdrawn even when Dispose was
// not called.
PaymentManager::~PaymentManager() {
  engine::Store::RemoveListener(this);
}

void PaymentManager::Initialize(const GameConfig* gameConfig) {
  SetInitialized(false);
  _gameConfig = gameConfig;
  _allIds.clear();
  // Loaded before the store starts: a delivery repeated by the store would otherwise miss its id
  // here and be granted twice.
  LoadProcessed();
  // The catalogue is rebuilt at every start, so a second start sells the packs too.
  if (gameConfig != nullptr) {
    for (const auto& pack : gameConfig->Packs()) _allIds.insert(pack->StoreId);
    for (const auto& pack : gameConfig->FameBucksPacks()) _allIds.insert(pack->StoreId);
    for (const auto& pack : gameConfig->NoAds()) _allIds.insert(pack->StoreId);
    for (const auto& pack : gameConfig->PurchaseDeal()) _allIds.insert(pack->StoreId);
    for (const auto& pack : gameConfig->Packs()) {
      // Erased after all four lists are in, so the id goes even when another list holds it too.
      // FindPack does not look at this set and still resolves such an id.
      if (pack->PackId == PackId::MorePack || pack->PackId == PackId::BestDealPack) _allIds.erase(pack->StoreId);
    }
  }
  if (_storeInitialized) return;
  try {
    // Raised before the call: if the store answers from inside it, OnInitialized clears the flag,
    // and raising it afterwards would leave it stuck.
    _starting = true;
    engine::Store::Initialize(std::vector<std::string>(_allIds.begin(), _allIds.end()), this);
  } catch (const std::exception& e) {
    // Without this reset TryToReinitialize would refuse every later attempt.
    _starting = false;
    Log::Exception(e);
  }
}

void PaymentManager::Dispose() {
  engine::Store::RemoveListener(this);
}

void PaymentManager::TryToReinitialize() {
  // After a failed start all three are false, so the retry goes through with the config kept from
  // the first call.
  if (_storeInitialized || IsInitialized() || _starting) return;
  Initialize(_gameConfig);
}

bool PaymentManager::IsFirstPurchasedOccurred() const {
  return _dataManager != nullptr && _dataManager->LoadInt(DataType::IsFirstPurchaseOccurred) == 1;
}

// Banknote holds the ISO currency code the store gave; an id without a price gives an empty
// string.
std::string PaymentManager::GetBanknoteById(const std::string& storeId) const {
  auto it = _keyIdPriceMap.find(storeId);
  return it == _keyIdPriceMap.end() ? std::string() : it->second.Banknote;
}

float PaymentManager::GetPriceById(const std::string& storeId) const {
  auto it = _keyIdPriceMap.find(storeId);
  return it == _keyIdPriceMap.end() ? 0.0f : static_cast<float>(it->second.LocalizedPrice);
}

std::string PaymentManager::GetPriceStringById(const std::string& storeId) const {
  auto it = _keyIdPriceMap.find(storeId);
  const double price = it == _keyIdPriceMap.end() ? 0.0 : it->second.LocalizedPrice;
  return GetBanknoteById(storeId) + " " + FormatPrice(price);
}

std::string PaymentManager::GetPriceStringById(const std::string& storeId, const std::string& value) const {
  return GetBanknoteById(storeId) + " " + value;
}

// Undoes a percentage: 7.5 at a discount of 25 gives 7.5 * 100 / 75 = 10. The guard keeps the
// divisor above zero.
float PaymentManager::GetDiscountPrice(float price, float discount) {
  if (discount >= 100.0f) return 0.0f;
  return price * 100.0f / (100.0f - discount);
}

// std::to_chars ignores the locale, so the separator is a dot everywhere; 4.999 becomes "5.00". It
// writes no terminator, hence the string is built up to end. A number too long for the buffer
// falls back to "0.00".
std::string PaymentManager::FormatPrice(double value) {
  char text[64];
  auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  if (error != std::errc()) return "0.00";
  return std::string(text, end);
}

void PaymentManager::BuyProductID(const std::string& storeId) {
  Log::Info(Channel::Payment, "product id :- " + storeId);
  if (!_storeInitialized) {
    // Open windows are closed first, so that the offline popup is not closed along with them.
    if (_windowManager != nullptr) _windowManager->CloseAll();
    if (_offlineModeManager != nullptr) _offlineModeManager->OpenOfflinePopup();
    Log::Error(Channel::Payment, "BuyProductID FAIL. Not initialized.");
    return;
  }
  const engine::StoreProduct* product = engine::Store::FindProduct(storeId);
  Log::Info(Channel::Payment, "Product from StoreController = " + (product ? product->ToString() : std::string()));
  if (product != nullptr && product->AvailableToPurchase) {
    // Nothing is granted here; the outcome arrives later in ProcessPurchase or OnPurchaseFailed.
    engine::Store::InitiatePurchase(storeId);
    return;
  }
  Log::Error(Channel::Payment,
             "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
}

void PaymentManager::OnInitialized() {
  _starting = false;
  _storeInitialized = true;
  for (const auto& product : engine::Store::Products()) {
    _keyIdPriceMap[product.Id] = PriceData{product.LocalizedPrice, product.IsoCurrencyCode};
    if (!product.AvailableToPurchase)
      Log::Warning(Channel::Payment, "Product not available for purchase " + product.Id);
  }
  // A catalogue id with no price by now is one the store did not list. It is only logged, and
  // GetPriceById answers 0 for it.
  for (const auto& id : _allIds) {
    if (_keyIdPriceMap.find(id) == _keyIdPriceMap.end()) Log::Warning(Channel::Payment, " Key not found: " + id);
  }
  // Prices and flags are in place before the event, so a listener may ask for prices or buy at
  // once.
  SetInitialized(true);
  INITIALIZED.Invoke();
}

void PaymentManager::OnInitializeFailed(engine::StoreInitFailure reason) {
  // _storeInitialized stays false: BuyProductID keeps showing the offline popup, and
  // TryToReinitialize may start the store again.
  _starting = false;
  ErrorReport("OnInitializeFailed InitializationFailureReason:" + engine::EnumName(reason));
}

// There is nothing to roll back, because a transaction id is recorded only in ProcessPurchase. The
// product may be null; its title is then logged as empty.
void PaymentManager::OnPurchaseFailed(const engine::StoreProduct* product, engine::StorePurchaseFailure reason) {
  const std::string name = engine::EnumName(reason);
  ErrorReport("PaymentManager.OnPurchaseFailed. Reasong: " + name);
  Log::Warning(Channel::Payment,
               "Purchase " + (product ? product->Title : std::string()) + " Failed. Reason: " + name);
}

void PaymentManager::LoadProcessed() {
  _processed.clear();
  // Without a DataManager the list starts empty and remembers grants only while this object lives.
  if (_dataManager == nullptr) return;
  _processed = _dataManager->Load<std::vector<std::string>>(DataType::ProcessedPurchases);
}

bool PaymentManager::IsProcessed(const std::string& transactionId) const {
  return std::find(_processed.begin(), _processed.end(), transactionId) != _processed.end();
}

// The signature covers only the receipt text, so the delivery's product and transaction ids are
// also compared with those inside it. Otherwise a well-signed receipt for one product would pass
// for another.
bool PaymentManager::IsReceiptValid(const engine::StoreDelivery& delivery) const {
  if (!engine::ReceiptSigner::Verify(engine::Store::PublicKey(), delivery.Receipt, delivery.Signature)) return false;
  try {
    const auto receipt = nlohmann::json::parse(delivery.Receipt);
    return receipt.at("ProductId").get<std::string>() == delivery.ProductId &&
           receipt.at("TransactionId").get<std::string>() == delivery.TransactionId;
  } catch (const std::exception&) {
    // Malformed JSON, a missing key or a value that is not a string all throw, and each counts as
    // an invalid receipt.
    return false;
  }
}

// The first match wins, so the order of the lists decides when two share a store id: one found in
// both Packs and NoAds yields the entry from Packs.
std::shared_ptr<const PacksInfo> PaymentManager::FindPack(const std::string& storeId) const {
  if (_gameConfig == nullptr) return nullptr;
  for (const auto& pack : _gameConfig->Packs())
    if (pack->StoreId == storeId) return pack;
  for (const auto& pack : _gameConfig->PurchaseDeal())
    if (pack->StoreId == storeId) return pack;
  for (const auto& pack : _gameConfig->FameBucksPacks())
    if (pack->StoreId == storeId) return pack;
  for (const auto& pack : _gameConfig->NoAds())
    if (pack->StoreId == storeId) return pack;
  return nullptr;
}

// The catch sits inside the walk, so a listener that throws stops neither the listeners after it
// nor the saving and confirming that follow in ProcessPurchase.
void PaymentManager::Announce(OneListener<const PaymentResult&>& event, const PaymentResult& result) {
  event.Walk([&](const OneListener<const PaymentResult&>::CallbackType& callback) {
    try {
      callback(result);
    } catch (const std::exception& e) {
      Log::Exception(Channel::Payment, e);
    }
  });
}

void PaymentManager::Confirm(const engine::StoreDelivery& delivery) {
  engine::Store::ConfirmPendingPurchase(delivery.TransactionId);
}

void PaymentManager::ProcessPurchase(const engine::StoreDelivery& delivery) {
  const std::string& id = delivery.ProductId;
  // A repeat means the earlier confirmation did not get through. Confirming again ends the
  // repeats, while granting again would pay out twice.
  if (IsProcessed(delivery.TransactionId)) {
    Log::Info(Channel::Payment, "Purchase " + delivery.TransactionId + " of " + id + " was granted already");
    Confirm(delivery);
    return;
  }
  if (!IsReceiptValid(delivery)) {
    Log::Error(Channel::Payment, "The receipt of purchase " + delivery.TransactionId + " of " + id +
                                     " is not valid: nothing is granted");
    return;
  }
  auto pack = FindPack(id);
  if (!pack) {
    // Left unconfirmed: the store hands it over again once a pack sells it.
    Log::Error(Channel::Payment, "Didn't found any pack for " + id);
    return;
  }
  _processed.push_back(delivery.TransactionId);
  // The oldest ids go first: with a limit of 100, the 101st id pushes out the one at the front.
  if (_processed.size() > kProcessedLimit)
    _processed.erase(_processed.begin(), _processed.end() - static_cast<std::ptrdiff_t>(kProcessedLimit));
  if (_dataManager != nullptr) _dataManager->Save(DataType::ProcessedPurchases, _processed);

  PaymentResult result;
  // Listeners and the coin converter get new entities, so changing a count cannot alter the
  // configured pack. Null entries are skipped.
  for (const auto& entity : pack->Entities)
    if (entity) result.Entities.push_back(std::make_shared<Entity>(entity->Id, entity->Count));
  result.PackId = pack->PackId;
  result.StoreId = pack->StoreId;
  result.Value = pack->Price;
  if (const engine::StoreProduct* product = engine::Store::FindProduct(id)) result.Product = *product;

  // Raised for every granted purchase, not just the player's first; it simply runs ahead of
  // PAYMENT_SUCCEEDED.
  Announce(PAYMENT_FIRST_SUCCEEDED, result);
  // Written between the two events: listeners of the first still read the old flag and can
  // recognise a first purchase, while listeners of the second find it set.
  if (!IsFirstPurchasedOccurred() && _dataManager != nullptr) _dataManager->SaveInt(DataType::IsFirstPurchaseOccurred, 1);
  Announce(PAYMENT_SUCCEEDED, result);

  // Listeners commit through the const reference, so this reads what they did during the two
  // events above. Without a converter the entities are journaled as configured.
  if (!result.IsCommitted) {
    Log::Error(Channel::Payment, "Didn't found any payment handler for " + id);
    if (_storageManager != nullptr) {
      auto entities = _coinsConverter != nullptr ? _coinsConverter->ConvertCoinsToCurrentMoney(result.Entities)
                                             : result.Entities;
      _storageManager->BeginTransaction(entities);
    }
  }
  // The id and the grant (or its journal entry) reach the file before the store hears of it.
  if (_dataManager != nullptr) _dataManager->SaveUpdate();
  Log::Info(Channel::Payment, "Complete buy - id- " + id);
  Confirm(delivery);
}

void PaymentManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&PaymentManager::_dataManager, &PaymentManager::_offlineModeManager,
            &PaymentManager::_windowManager, &PaymentManager::_storageManager, &PaymentManager::_coinsConverter);
}

}  // namespace game
