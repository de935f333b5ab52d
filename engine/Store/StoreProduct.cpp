/*
 * Formats a catalogue product as one line of text, its price rounded to two decimals.
 */
#include "engine/Store/StoreProduct.h"

#include <cstdio>

namespace engine {

std::string StoreProduct::ToString() const {
  char price[32];
  std::snprintf(price, sizeof price, "%.2f", LocalizedPrice);
  return Id + " (" + Title + ", " + IsoCurrencyCode + " " + price + ")";
}

}  // namespace engine
