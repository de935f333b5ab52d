#pragma once
// The four texts of the game-end popup, already in the player's language.
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class GameEndPopupModel : public Observable {
 public:
  std::string LocalizationTitle;
  std::string LocalizationTopDescription;
  std::string LocalizationContinue;
  std::string LocalizationBottomDescription;
};

}  // namespace game
