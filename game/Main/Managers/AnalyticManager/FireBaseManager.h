#pragma once
// The live analytics back-end: hands every event to the hosted analytics
// service (engine::AnalyticsService). Text pairs become text parameters in
// their order. An error of the service is logged as an exception on channel
// Core and goes no further; nothing is retried.
#include "Main/Managers/AnalyticManager/BaseAnalyticManager.h"

namespace game {

class FireBaseManager : public BaseAnalyticManager {
 public:
  void Initialize() override {}
  void Dispose() override {}
  void LogEvent(std::string_view name) override;
  void LogEvent(std::string_view name, const AnalyticPairs& pairs) override;
  void LogEvent(std::string_view name, const AnalyticParameters& parameters) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FireBaseManager, "Game.Managers.FireBaseManager")
