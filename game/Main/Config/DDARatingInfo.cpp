/*
 * Reads a restaurant, a level group and six rating bands from a row of at least 14 cells.
 */
#include "Main/Config/DDARatingInfo.h"

namespace game {

DDARatingInfo DDARatingInfo::Parse(const ConfigRow& values) {
  using C = ConfigCells;
  DDARatingInfo info;
  info.RestaurantType = C::Strict<game::RestaurantType>(values, 0);
  info.LevelGroup = C::Int(values, 1);
  // The pointers follow the column order, a minimum then its maximum for each band; reordering
  // them would silently swap limits.
  int32_t* bands[] = {&info.MinBlockedRating,  &info.MaxBlockedRating,  &info.MinVeryEasyRating,
                      &info.MaxVeryEasyRating, &info.MinEasyRating,     &info.MaxEasyRating,
                      &info.MinNormalRating,   &info.MaxNormalRating,   &info.MinHardRating,
                      &info.MaxHardRating,     &info.MinVeryHardRating, &info.MaxVeryHardRating};
  for (size_t i = 0; i < 12; ++i) *bands[i] = C::Int(values, 2 + i);
  return info;
}

}  // namespace game
