#pragma once
// What a reward popup shows: its title and the "tap to continue" line, in the
// player's language, where the gift box is, and how many reward items are
// shown already.
#include <string>

#include "Main/Core/Observable.h"
#include "Main/UI/Popups/CollectReward/GiftState.h"

namespace game {

class CollectRewardModel : public Observable {
 public:
  std::string LocalizationTitle;
  std::string LocalizationTapToContinue;
  GiftState State = GiftState::GetGift;
  int RewardIndex = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CollectRewardModel, "Game.UI.CollectRewardModel")
