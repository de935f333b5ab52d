#pragma once
// The bag's title and continue texts.
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class BoosterPackPopupModel : public Observable {
 public:
  std::string LocalizationTitle;
  std::string LocalizationContinue;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterPackPopupModel, "Game.Restaurant.BoosterPackPopupModel")
