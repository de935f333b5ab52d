#pragma once
// The pause popup's model, built at every showing: the three switches, the
// booster slots (in slot order) and the texts. OldUsedBoosters is the level's
// booster choice when the popup opened (later: after the last continue), so
// the boosters chosen in this popup are the ones not in it.
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/Observable.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterModel.h"

namespace game {

class LevelPauseModel : public Observable {
 public:
  bool IsMusic = true;
  bool IsSound = true;
  bool IsVibration = true;
  std::vector<std::shared_ptr<SelectBoosterModel>> BoosterModels;
  BoosterType OldUsedBoosters = BoosterType::None;
  std::string LocalizationExit;
  std::string LocalizationContinue;
  std::string LocalizationRecommended;
  std::string LocalizationTitle;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelPauseModel, "Game.Restaurant.LevelPauseModel")
