#pragma once
// The four texts of the exit popup, already in the player's language.
#include <string>
#include <utility>

#include "Main/Core/Observable.h"

namespace game {

class ExitPopupModel : public Observable {
 public:
  ExitPopupModel(std::string title, std::string description, std::string yes, std::string no)
      : LocalizationTitle(std::move(title)),
        LocalizationDescription(std::move(description)),
        LocalizationYes(std::move(yes)),
        LocalizationNo(std::move(no)) {}

  std::string LocalizationTitle;
  std::string LocalizationDescription;
  std::string LocalizationYes;
  std::string LocalizationNo;
};

}  // namespace game
