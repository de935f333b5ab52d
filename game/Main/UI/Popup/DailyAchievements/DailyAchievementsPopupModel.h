#pragma once
// What the daily-tasks popup shows around its rows: the title, the time until
// the next tasks, the gift points and the player's currencies.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class CurrencyModel;

class DailyAchievementsPopupModel : public Observable {
 public:
  std::string LocalizationTitle;
  engine::TimeSpan TimerValue = engine::TimeSpan::Zero();
  float Progress = 0.0f;
  std::shared_ptr<game::CurrencyModel> CurrencyModel;
};

}  // namespace game
