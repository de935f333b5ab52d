/*
 * Carries the difficulty bands from a configuration row to the overlay: SetLimits copies the row
 * into flat fields, and Limits picks one band's pair out of them. Before SetLimits has run, the
 * pairs read (0, 0) unless the fields were set directly.
 */
#include "Main/Managers/DDA/DDADebugModel.h"

namespace game {

void DDADebugModel::SetLimits(const DDARatingInfo& row) {
  MinBlocked = row.MinBlockedRating;
  MaxBlocked = row.MaxBlockedRating;
  MinVeryEasy = row.MinVeryEasyRating;
  MaxVeryEasy = row.MaxVeryEasyRating;
  MinEasy = row.MinEasyRating;
  MaxEasy = row.MaxEasyRating;
  MinNormal = row.MinNormalRating;
  MaxNormal = row.MaxNormalRating;
  MinHard = row.MinHardRating;
  MaxHard = row.MaxHardRating;
  MinVeryHard = row.MinVeryHardRating;
  MaxVeryHard = row.MaxVeryHardRating;
}

std::pair<int, int> DDADebugModel::Limits(Difficulty group) const {
  switch (group) {
    case Difficulty::Blocked:
      return {MinBlocked, MaxBlocked};
    case Difficulty::VeryEasy:
      return {MinVeryEasy, MaxVeryEasy};
    case Difficulty::Easy:
      return {MinEasy, MaxEasy};
    case Difficulty::Normal:
      return {MinNormal, MaxNormal};
    case Difficulty::Hard:
      return {MinHard, MaxHard};
    case Difficulty::VeryHard:
      return {MinVeryHard, MaxVeryHard};
  }
  // Reached when group matches no case, such as an integer cast to Difficulty.
  return {0, 0};
}

}  // namespace game
