#pragma once
// The countdown of one drink machine, glass, bottle or soup pot. Above 0 it
// runs; at 0 or below it is finished (or idle), and the fixed steps keep
// lowering it with no bound. The owners change the fields, then SetChanged.
#include "Main/Config/Ingredient.h"
#include "Main/Core/Observable.h"

namespace game {

class DrinkMakerModel : public Observable {
 public:
  // The full make time, never scaled by instant cook.
  float MaxDuration;
  // The drink this model makes.
  game::Ingredient Ingredient;
  // Seconds left.
  float Duration;
  // The finished drink is marked (the bell rang).
  bool IsReady = false;

  DrinkMakerModel(float duration, game::Ingredient ingredient)
      : MaxDuration(duration), Ingredient(ingredient), Duration(duration) {}

  // The share made so far: 1 - clamp(Duration / MaxDuration, 0, 1); not a
  // number when both are 0.
  float Progress() const;
};

}  // namespace game
