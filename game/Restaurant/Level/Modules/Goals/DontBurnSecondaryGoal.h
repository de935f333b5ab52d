#pragma once
// The level is lost the first time food burns: it watches every cooking
// slot of the three stations and ends the level with FailSecondGoal when a
// slot holding food falls below 0, then stops watching. A continue replaces
// it with a fresh one.
//
// Injected: GameManager.
#include <memory>
#include <vector>

#include "Main/Core/IObserver.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"

namespace game {

class BaseCookerModel;
class GameManager;

class DontBurnSecondaryGoal : public Module<>, public IObserver {
 public:
  void Initialize() override;
  void Dispose() override;
  void OnObjectChanged(Observable* observable) override;

  size_t WatchedCookers() const { return _cookers.size(); }

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  GameManager* _gameManager = nullptr;
  std::vector<std::shared_ptr<BaseCookerModel>> _cookers;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DontBurnSecondaryGoal, "Game.Restaurant.DontBurnSecondaryGoal")
