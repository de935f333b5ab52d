/*
 * Stores a slot's times and takes over the level's burn-proofing whenever food is put on.
 */
#include "Restaurant/Domain/BaseCookerModel.h"

#include "Restaurant/Domain/GameModel.h"

namespace game {

BaseCookerModel::BaseCookerModel(float friedDuration, float burntDuration, float fireDuration,
                                 const GameModel& model)
    : FriedDuration(friedDuration), BurntDuration(burntDuration), FireDuration(fireDuration), _gameModel(&model) {}

void BaseCookerModel::AddFood(Ingredient ingredient) {
  (void)ingredient;
  // A copy of the flag as it is now; a later change in the level model does not reach this slot
  // through here.
  IsBurnProof = _gameModel->IsBurnProof;
}

}  // namespace game
