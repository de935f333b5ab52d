/*
 * Fills a customer from the first four cells of its row; cell 1 must read True or False.
 */
#include "Main/Config/CustomerInfo.h"

namespace game {

CustomerInfo CustomerInfo::Parse(const ConfigRow& values) {
  using C = ConfigCells;
  CustomerInfo info;
  info.Type = C::Strict<CustomerType>(values, 0);
  info.IsStartBought = C::Flag(values, 1);
  info.Price = C::Int(values, 2);
  info.CustomerOpenLevel = C::Int(values, 3);
  return info;
}

}  // namespace game
