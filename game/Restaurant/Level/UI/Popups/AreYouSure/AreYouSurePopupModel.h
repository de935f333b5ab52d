#pragma once
// The texts of the quit confirmation, already in the player's language.
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class AreYouSurePopupModel : public Observable {
 public:
  std::string LocalizationTip;
  std::string LocalizationQuestion;
  std::string LocalizationYes;
  // The title: "Level: 12 - 2".
  std::string LocalizationLevel;
};

}  // namespace game
