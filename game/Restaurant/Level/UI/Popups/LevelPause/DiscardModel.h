#pragma once
// The pause popup's discard row: its title, the tap text and the number of
// taps that throw a dish away.
#include <string>

#include "Main/Core/Observable.h"
#include "Main/Managers/SettingManager/DiscardModeType.h"

namespace game {

class DiscardModel : public Observable {
 public:
  std::string LocalizationTitle;
  std::string LocalizationTapText;
  DiscardModeType DiscardMode = DiscardModeType::Double;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DiscardModel, "Game.Restaurant.DiscardModel")
