#pragma once
// The inputs of the level start popup, each with its argument: the slot view
// for BoosterClicked, the jar index (int) for JarClicked, none otherwise.
namespace game {

enum class LevelStartInput {
  PlayClicked = 0,
  UpgradeShopClicked = 1,
  BoosterClicked = 2,
  BoosterPackClicked = 3,
  JarClicked = 4,
  RestartLevel = 5,
  ButtonDurationObjectiveClicked = 6,
  ButtonMainGoalClicked = 7,
  ButtonSecondaryGoalClicked = 8,
};

}  // namespace game
