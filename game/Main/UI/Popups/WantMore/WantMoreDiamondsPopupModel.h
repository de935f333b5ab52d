#pragma once
// The want-more-diamonds popup's texts, in the player's language.
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class WantMoreDiamondsPopupModel : public Observable {
 public:
  std::string LocalizationTitle;
  std::string LocalizedTip1;
  std::string LocalizedTip2;
  std::string LocalizationBtn;
};

}  // namespace game
