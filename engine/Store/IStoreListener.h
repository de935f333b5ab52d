#pragma once
// What the store tells the game. Every call comes on the main thread, on a
// later frame than the request.
#include "engine/Store/StoreDelivery.h"
#include "engine/Store/StoreInitFailure.h"
#include "engine/Store/StoreProduct.h"
#include "engine/Store/StorePurchaseFailure.h"

namespace engine {

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreInitFailure reason) = 0;
  // A paid purchase; the game confirms it with Store::ConfirmPendingPurchase
  // once the grant is safe, else it comes again at the next start.
  virtual void ProcessPurchase(const StoreDelivery& delivery) = 0;
  // product is null for an id the catalogue does not hold.
  virtual void OnPurchaseFailed(const StoreProduct* product, StorePurchaseFailure reason) = 0;
};

}  // namespace engine
