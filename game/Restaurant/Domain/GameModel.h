#pragma once
// The live state of one running level: a copy of the level's configuration
// row, what was collected so far, the booster switches that change the rules
// and the difficulty additions. The level hub creates it before any level
// module starts and it lives as long as the level.
//
// The plain fields are read and written directly by the modules that own them
// (their comments say who); writing a field notifies nobody. AddCoins and
// AddComboCoins notify the observers (the goal HUD redraws); AddMainGoalValue
// does not: the goal modules notify after their own goal test.
#include <limits>
#include <string>
#include <unordered_map>

#include "Main/Config/Ingredient.h"
#include "Main/Config/LevelInfo.h"
#include "Main/Core/Observable.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/BoosterManager/ITemporaryModel.h"
#include "Main/Managers/DDA/DDAValuesModel.h"
#include "Restaurant/Managers/GameEndReason.h"

namespace game {

class GameConfig;

class GameModel : public Observable, public ITemporaryModel {
 public:
  // Sub-levels per level group.
  static constexpr int kSubLevelsCount = 3;

  // Reads GameParam::ComboTimer from the configuration.
  GameModel(const LevelInfo& info, const GameConfig& config, const DDAValuesModel& ddaValuesModel);

  // The level's configuration row.
  const LevelInfo Info;
  // What is left of the duration objective: customers to serve or seconds (duration objectives).
  int DurationObjectiveValue;
  // Customers that may walk in (customers objective, three-customers offers, tutorials).
  int MaxClients = std::numeric_limits<int>::max();
  // Customers seated at once when the customers module starts (tutorials).
  int ImmediateShowClientsCount = 0;
  // Seconds taken off the patience of every new order (tutorials).
  float ImmediateShowOrderValue = 0;
  // Why the level ended; None while it runs and again after a continue (level end).
  GameEndReason EndReason = GameEndReason::None;
  // The level's index in the configuration's level list (level start).
  int LevelIndex = 0;
  // The restaurant's bundle folder, the name of its kind (scene loading).
  std::string BundleName;
  // Coins paid per ingredient the level's tools produce (each tool module as it starts).
  std::unordered_map<Ingredient, int> PricesMap;
  // Multiplier of coins paid (double coins).
  int CoinsFactor = 1;
  // Seconds of the combo window (easy combo and its timed twin).
  float ComboTimer;
  // Multiplier of cooking and filling durations (instant cook and its timed twin).
  int CookingFactor = 1;
  // Food on cookers cannot burn (burn-proofer and its timed twin).
  bool IsBurnProof = false;

  // Main-goal amount collected: coins, dishes or likes as Info.MainGoal says.
  int MainGoalValue() const { return _mainGoalValue; }
  void AddMainGoalValue(int count) { _mainGoalValue += count; }
  int Coins() const { return _coins; }
  void AddCoins(int count);
  int ComboCoins() const { return _comboCoins; }
  void AddComboCoins(int count);

  // The boosters chosen for the level (level start, pause and restart popups, level end).
  BoosterType UsedBoosters() const override { return _usedBoosters; }
  void SetUsedBoosters(BoosterType boosters) override { _usedBoosters = boosters; }
  // Share of the level's timed-booster time still left, 0 to 1 (the timed boosters).
  float TemporaryBoosterFactor() const override { return _temporaryBoosterFactor; }
  void SetTemporaryBoosterFactor(float factor) { _temporaryBoosterFactor = factor; }

  // Derived on every read.
  // Coins of a fully served order before its additions: earnings plus the difficulty's extra coins.
  float EarningPerFullOrder() const;
  // Seconds between two walk-ins.
  float TimeBetweenCustomers() const;
  // Full patience of a new order, seconds.
  float BasicWaterWaitingTime() const;
  int RedTimerValue() const { return Info.RedTimerValue; }
  float AdditionalObjectiveTime() const { return _ddaValuesModel.AdditionalObjectiveTime; }

 private:
  int _mainGoalValue = 0;
  int _coins = 0;
  int _comboCoins = 0;
  BoosterType _usedBoosters = BoosterType::None;
  float _temporaryBoosterFactor = 0;
  const DDAValuesModel _ddaValuesModel;
};

}  // namespace game
