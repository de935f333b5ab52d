/*
 * Turns one row into a booster offer by reading cells 0 to 4 in order; a missing or malformed cell
 * throws.
 */
#include "Main/Config/BankBoostersInfo.h"

namespace game {

BankBoostersInfo BankBoostersInfo::Parse(const ConfigRow& values) {
  using C = ConfigCells;
  BankBoostersInfo info;
  info.Type = C::Strict<EntityType>(values, 0);
  info.Count = C::Int(values, 1);
  info.Price = C::Int(values, 2);
  info.OpenLevel = C::Int(values, 3);
  info.PriceInGame = C::Int(values, 4);
  return info;
}

}  // namespace game
