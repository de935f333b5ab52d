#pragma once
// The three texts of the find-job popup, already in the player's language.
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class FindJobPopupModel : public Observable {
 public:
  std::string LocalizationTitle;
  std::string LocalizationFind;
  std::string LocalizationNotification;
};

}  // namespace game
