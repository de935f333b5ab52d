/*
 * Sets up a level's state from its configuration row and adds the difficulty values each time a
 * derived figure is read.
 */
#include "Restaurant/Domain/GameModel.h"

#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"

namespace game {

// The row and the difficulty values are held as const copies. DurationObjectiveValue is a separate
// field because it changes during play.
GameModel::GameModel(const LevelInfo& info, const GameConfig& config, const DDAValuesModel& ddaValuesModel)
    : Info(info),
      DurationObjectiveValue(info.DurationObjectiveValue),
      ComboTimer(config.GetValue(GameParam::ComboTimer)),
      _ddaValuesModel(ddaValuesModel) {}

void GameModel::AddCoins(int count) {
  _coins += count;
  SetChanged();
}

// Raises the combo sum only; _coins is left as it is.
void GameModel::AddComboCoins(int count) {
  _comboCoins += count;
  SetChanged();
}

float GameModel::EarningPerFullOrder() const {
  return static_cast<float>(Info.EarningsPerFullOrder) + _ddaValuesModel.ExtraCoins;
}

float GameModel::TimeBetweenCustomers() const {
  return Info.DelayTime + _ddaValuesModel.BetweenCustomers;
}

float GameModel::BasicWaterWaitingTime() const {
  return static_cast<float>(Info.WaitingFailTime) + _ddaValuesModel.WaitingFail;
}

}  // namespace game
