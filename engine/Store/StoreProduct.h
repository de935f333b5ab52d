#pragma once
// One product of the store's catalogue as the store lists it.
#include <string>

namespace engine {

struct StoreProduct {
  std::string Id;
  std::string Title;
  double LocalizedPrice = 0.0;
  std::string IsoCurrencyCode;  // "EUR"
  bool AvailableToPurchase = true;

  // "starter_pack (Starter Pack, EUR 1.99)".
  std::string ToString() const;
};

}  // namespace engine
