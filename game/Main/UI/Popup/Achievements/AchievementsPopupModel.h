#pragma once
// What the achievements popup shows above its rows: the title and the
// player's currencies (the gems panel).
#include <memory>
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class CurrencyModel;

class AchievementsPopupModel : public Observable {
 public:
  std::string LocalizationTitle;
  std::shared_ptr<game::CurrencyModel> CurrencyModel;
};

}  // namespace game
