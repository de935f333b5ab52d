#pragma once
// The timed form of a booster slot: set on a slot while a win streak turns
// its booster into a timed one for the coming level.
#include "Main/Core/Observable.h"

namespace game {

class SelectTemporaryBoosterModel : public Observable {
 public:
  explicit SelectTemporaryBoosterModel(float duration) : Duration(duration) {}

  float Duration = 0;  // seconds of the timed booster
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SelectTemporaryBoosterModel, "Game.UI.SelectTemporaryBoosterModel")
