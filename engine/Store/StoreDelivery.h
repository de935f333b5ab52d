#pragma once
// A paid purchase the store hands over: its transaction, the product and a
// receipt signed by the store. The store repeats a delivery at every start
// until the game confirms its transaction.
#include <string>

namespace engine {

struct StoreDelivery {
  std::string TransactionId;
  std::string ProductId;
  // The receipt text (JSON with the transaction and product ids) and its
  // Ed25519 signature, hex.
  std::string Receipt;
  std::string Signature;
};

}  // namespace engine
