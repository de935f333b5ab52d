#pragma once
// What the difficulty overlay shows of a running level: the band table of its
// restaurant and level group, the band the rating is in, the rating, and the
// values the level plays with.
#include <string>
#include <utility>

#include "Main/Config/DDARatingInfo.h"
#include "Main/Core/Observable.h"
#include "Main/Managers/DDA/Difficulty.h"

namespace game {

class DDADebugModel : public Observable {
 public:
  int MinBlocked = 0;
  int MaxBlocked = 0;
  int MinVeryEasy = 0;
  int MaxVeryEasy = 0;
  int MinEasy = 0;
  int MaxEasy = 0;
  int MinNormal = 0;
  int MaxNormal = 0;
  int MinHard = 0;
  int MaxHard = 0;
  int MinVeryHard = 0;
  int MaxVeryHard = 0;
  // The band the rating is in.
  Difficulty DiffGroup = Difficulty::Blocked;
  // The rating as text; empty once the level is won.
  std::string Value;
  // Full patience of an order, seconds between walk-ins and coins of a full order.
  float WaitingTime = 0;
  float TimeCustomer = 0;
  float ExtraCoins = 0;
  // Coins of the full orders of a won level; empty until then.
  std::string WinningExtraCoins;
  float AdditionalObjectiveTime = 0;

  // Copies the twelve limits of the band table row.
  void SetLimits(const DDARatingInfo& row);
  // The Min and Max of the band; (0, 0) for a value outside the bands.
  std::pair<int, int> Limits(Difficulty group) const;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DDADebugModel, "Game.Managers.DDADebugModel")
