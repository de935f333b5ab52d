#pragma once
// Base of the analytics back-ends that AnalyticManager hands each event to.
// An event comes without parameters, with text pairs, or with the analytics
// service's typed parameters (each a name with a text or a double).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Analytics/AnalyticsService.h"

namespace game {

// Ordered (key, value) text pairs.
using AnalyticPair = std::pair<std::string, std::string>;
using AnalyticPairs = std::vector<AnalyticPair>;
// Ordered typed parameters of the analytics service.
using AnalyticParameter = engine::AnalyticsService::Parameter;
using AnalyticParameters = std::vector<AnalyticParameter>;

class BaseAnalyticManager {
 public:
  virtual ~BaseAnalyticManager() = default;

  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, const AnalyticPairs& pairs) = 0;
  virtual void LogEvent(std::string_view name, const AnalyticParameters& parameters) = 0;
};

}  // namespace game
