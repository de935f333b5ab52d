#pragma once
// Sells the configured packs through the store and turns every paid delivery
// into one granted PaymentResult, exactly once:
//   1. a transaction id already granted is only confirmed again;
//   2. a receipt that fails its signature or names another product, and a
//      product that matches no pack, are logged and left unconfirmed (the
//      store hands them over again at the next start);
//   3. the id joins the profile's list of granted ids, in memory;
//   4. PAYMENT_FIRST_SUCCEEDED, the first-purchase flag, PAYMENT_SUCCEEDED
//      (each listener under its own catch); the popup that sold the pack
//      grants through a reward window, whose journal entry is written with
//      the id in one profile write;
//   5. a result nobody committed goes to the journal of pending grants;
//   6. the profile is written, and only then the store is told.
// So a kill at any point grants the purchase once: from the journal, or from
// the delivery repeated at the next start.
//
//   _paymentManager->PAYMENT_SUCCEEDED.Add({this, &BankMediator::OnPaymentSucceeded});
//   _paymentManager->BuyProductID(pack.StoreId);
//   void OnPaymentSucceeded(const PaymentResult& r) { if (r.IsCommitted) return; ... r.Commit(); }
//
// Injected: DataManager, OfflineModeManager, WindowManager, StorageManager,
// the map's coin converter (ICoinsConverter). Main thread only.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/PaymentManager/PaymentResult.h"
#include "engine/Store/IStoreListener.h"

namespace game {

class DataManager;
class ICoinsConverter;
class OfflineModeManager;
class StorageManager;
class WindowManager;

class PaymentManager : public Manager, public engine::IStoreListener {
 public:
  static constexpr const char* kEnvironment = "production";
  // How many granted transaction ids the profile remembers.
  static constexpr size_t kProcessedLimit = 100;

  struct PriceData {
    double LocalizedPrice = 0.0;
    std::string Banknote;
  };

  OneListener<> INITIALIZED;
  OneListener<const PaymentResult&> PAYMENT_FIRST_SUCCEEDED;
  OneListener<const PaymentResult&> PAYMENT_SUCCEEDED;

  PaymentManager() = default;
  ~PaymentManager() override;

  // Builds the catalogue from the configured packs and starts the store.
  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override;
  // Starts the store again unless it runs or is starting.
  virtual void TryToReinitialize();
  virtual bool IsPurchaseInitialized() const { return _storeInitialized; }
  virtual void BuyProductID(const std::string& storeId);

  // The profile holds a completed purchase (slot IsFirstPurchaseOccurred).
  virtual bool IsFirstPurchasedOccurred() const;
  std::string GetBanknoteById(const std::string& storeId) const;
  float GetPriceById(const std::string& storeId) const;
  // "EUR 4.99"; " 0.00" for an id the store did not list.
  std::string GetPriceStringById(const std::string& storeId) const;
  std::string GetPriceStringById(const std::string& storeId, const std::string& value) const;
  // The price before the discount; 0 for a discount of 100 or more.
  static float GetDiscountPrice(float price, float discount);
  // "0.00" with a dot.
  static std::string FormatPrice(double value);
  const std::set<std::string>& CatalogueIds() const { return _allIds; }

  // The store's answers.
  void OnInitialized() override;
  void OnInitializeFailed(engine::StoreInitFailure reason) override;
  void ProcessPurchase(const engine::StoreDelivery& delivery) override;
  void OnPurchaseFailed(const engine::StoreProduct* product, engine::StorePurchaseFailure reason) override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  bool IsReceiptValid(const engine::StoreDelivery& delivery) const;
  std::shared_ptr<const PacksInfo> FindPack(const std::string& storeId) const;
  void LoadProcessed();
  bool IsProcessed(const std::string& transactionId) const;
  void Announce(OneListener<const PaymentResult&>& event, const PaymentResult& result);
  void Confirm(const engine::StoreDelivery& delivery);

  DataManager* _dataManager = nullptr;
  OfflineModeManager* _offlineModeManager = nullptr;
  WindowManager* _windowManager = nullptr;
  StorageManager* _storageManager = nullptr;
  ICoinsConverter* _coinsConverter = nullptr;
  const GameConfig* _gameConfig = nullptr;
  bool _storeInitialized = false;
  bool _starting = false;
  std::unordered_map<std::string, PriceData> _keyIdPriceMap;
  std::set<std::string> _allIds;
  std::vector<std::string> _processed;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PaymentManager, "Game.Managers.PaymentManager")
