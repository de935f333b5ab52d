#pragma once
// A level of so many customers: every customer served in full or lost counts
// one off GameModel::DurationObjectiveValue (which the goal HUD shows); at 0
// the level ends, won when the main goal is reached, else with the main goal
// failed. A continue adds customers and tests the end again.
//
// A level configured with no customers ends at its first running fixed step,
// once the level state listens, not inside Initialize.
//
// Injected: GameManager, Timer.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Restaurant/Managers/OrderCompleteReason.h"

namespace game {

class GameManager;
class GameModel;
class Timer;

class CustomersDurationObjectiveModule : public Module<> {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  void OnOrderComplete(int orderIndex, OrderCompleteReason reason);
  void OnDurationObjectiveValueAdd(int value);
  void OnGameContinue();
  void OnFirstFixedTick();
  void CheckEnd();

  GameManager* _gameManager = nullptr;
  Timer* _timer = nullptr;
  GameModel* _level = nullptr;
  bool _waitsFirstStep = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CustomersDurationObjectiveModule, "Game.Restaurant.CustomersDurationObjectiveModule")
