#pragma once
// The three texts of the offline popup, already in the player's language.
#include <string>
#include <utility>

#include "Main/Core/Observable.h"

namespace game {

class OfflineModePopupModel : public Observable {
 public:
  OfflineModePopupModel(std::string description, std::string title, std::string continueLabel)
      : Description(std::move(description)), Title(std::move(title)), Continue(std::move(continueLabel)) {}

  std::string Description;
  std::string Title;
  std::string Continue;
};

}  // namespace game
