#pragma once
// The analytics of the initialisation state: its slow-start marks, and once
// when it is added (at every start and every reload) the play-date event
// "day_{0}" for days 0 to 7 and the session event "session_nr_{0}" for the
// sessions 2 to 7 and 10; days 1, 3 and 7 also go to the attribution
// service.
#include <vector>

#include "Main/Managers/AnalyticManager/CheckSlowAnalyticModule.h"

namespace game {

class InitializeAnalyticModule final : public CheckSlowAnalyticModule {
 public:
  static constexpr int kMaxDays = 7;

  void Initialize() override;

 private:
  std::vector<int> _singularsDays{1, 3, 7};
  std::vector<int> _numbersSessions{2, 3, 4, 5, 6, 7, 10};
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::InitializeAnalyticModule, "Game.Analytic.InitializeAnalyticModule")
