#pragma once
// The in-app purchase store. There is no store on this machine: this
// stand-in sells the products of "<data folder>/Store/Products.json" and
// answers on the main-thread queue, never inside the call: a start on the
// next frame, a purchase 1 s after the request (a success by default; tests
// script other outcomes). Each paid purchase is a delivery with a
// transaction id and an Ed25519-signed receipt; it is written to
// "<persistent folder>/Store/" before it is announced and removed only when
// the game confirms it, so an unconfirmed delivery comes again after every
// start. That folder also holds the signing key pair (owner-only files);
// only the public key leaves it (PublicKey, for checking receipts).
//
// The app configuration's StoreUseSimulated picks the stand-in; without it
// there is no store here and every start fails.
//
//   engine::Store::Initialize({"gems_100"}, listener);   // OnInitialized on the next frame
//   engine::Store::InitiatePurchase("gems_100");          // ProcessPurchase 1 s later
//   engine::Store::ConfirmPendingPurchase(delivery.TransactionId);
//
// Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/Store/IStoreListener.h"
#include "engine/Store/StoreDelivery.h"
#include "engine/Store/StoreOutcome.h"
#include "engine/Store/StoreProduct.h"

namespace engine {

class Store {
 public:
  static constexpr double kDefaultDelaySeconds = 1.0;

  // Starts (again) with the catalogue of these ids; the listener hears the
  // answer on a later frame, then every unconfirmed delivery.
  static void Initialize(const std::vector<std::string>& productIds, IStoreListener* listener);
  // Forgets the listener (its owner goes away); nothing more reaches it.
  static void RemoveListener(IStoreListener* listener);
  static bool IsInitialized();
  // The catalogue as started; empty before a start.
  static const std::vector<StoreProduct>& Products();
  static const StoreProduct* FindProduct(const std::string& id);
  // Needs a started store and a listed product, else OnPurchaseFailed.
  static void InitiatePurchase(const std::string& productId);
  // Removes the delivery from the store's file; unknown ids are ignored.
  static void ConfirmPendingPurchase(const std::string& transactionId);
  // The receipts' public key (64 hex digits); made with the folder.
  static std::string PublicKey();

  // --- The stand-in's controls ---
  // The next start fails with this reason while it is set.
  static void SetInitFailure(std::optional<StoreInitFailure> reason);
  // The answers to the next purchases, in order (then successes again).
  static void ScriptNextPurchase(StoreOutcome outcome, double delaySeconds = kDefaultDelaySeconds);
  // Pays and delivers every purchase held pending; returns how many.
  static int DeliverPending();
  // The deliveries written and not yet confirmed.
  static std::vector<StoreDelivery> Unconfirmed();
  static std::string Folder();
  // Forgets everything held in memory, as a new process would; the files stay.
  static void Reset();
};

}  // namespace engine
