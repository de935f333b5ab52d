#pragma once
// One cooking place (a pan, an oven): what lies on it and the countdown
// `Duration` until that food burns. With F the frying time, B the time from
// cooked to burnt and W the fire warning time, a slot is
//
//   cooking   Duration > B
//   cooked    0 < Duration <= B
//   burnt     Duration <= 0 with food on it
//   idle      Duration < 0 (the cooker modules' countdown skips it)
//
// and shows the fire warning at Duration <= W unless it is burn-proof. Food
// put on a slot counts down from F + B. The tools, boosters and the continue
// offer write the fields directly and call SetChanged for the views.
#include <span>

#include "Main/Config/Ingredient.h"
#include "Main/Core/Observable.h"

namespace game {

class GameModel;

class BaseCookerModel : public Observable {
 public:
  // The cooked signal of the current food was given (the bell rang).
  bool IsReady = true;
  // Seconds from raw to cooked.
  float FriedDuration;
  // Seconds from cooked to burnt.
  float BurntDuration;
  // Time left below which the fire warning shows.
  float FireDuration;
  // Seconds left until the food burns; below 0 the countdown is idle.
  float Duration = 0;
  // The countdown stops at 0.1 s: the food cannot burn.
  bool IsBurnProof = false;

  BaseCookerModel(float friedDuration, float burntDuration, float fireDuration, const GameModel& model);

  // Puts the ingredient on the slot. The base only takes the level's burn-proofing.
  virtual void AddFood(Ingredient ingredient);
  virtual void RemoveFood() = 0;
  virtual bool IsEmpty() const = 0;
  // What lies on the slot, in the order it was put there.
  virtual std::span<const Ingredient> GetIngredients() const = 0;
  // The one ingredient of a single-food slot (None for a pizza).
  virtual Ingredient GetIngredient() const = 0;

 protected:
  const GameModel* _gameModel;
};

}  // namespace game
