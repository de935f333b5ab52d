#pragma once
// One pre-level booster slot (level start, restart, pause and food-truck
// start popups): the booster, whether the player owns and may use it, how
// many, and whether it is chosen. The booster service builds and refreshes
// it (BoosterManager::BoosterClicked, BoosterCountChanged).
#include <memory>

#include "Main/Core/Observable.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/UI/Popups/LevelStart/SelectTemporaryBoosterModel.h"

namespace game {

class SelectBoosterModel : public Observable {
 public:
  EntityType BoosterType = EntityType::None;  // the slot's booster
  bool IsRecommended = false;                 // in the level's recommended boosters
  bool IsHaveBooster = false;                 // the player owns at least one
  bool IsLevelOpen = false;                   // unlocked at the player's level
  int CountBoosters = 0;                      // owned count
  bool IsSelected = false;                    // chosen for the level
  // Set while a win streak turns the booster into a timed one.
  std::shared_ptr<SelectTemporaryBoosterModel> TemporaryModel;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SelectBoosterModel, "Game.UI.SelectBoosterModel")
