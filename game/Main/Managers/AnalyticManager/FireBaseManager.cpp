/*
 * Brings the three forms of an event to one typed parameter list and passes it to the analytics
 * service through a single guarded call.
 */
#include "Main/Managers/AnalyticManager/FireBaseManager.h"

#include <exception>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"

namespace game {

namespace {

// Only exceptions derived from std::exception stop here; others reach the caller.
void Send(std::string_view name, const AnalyticParameters& parameters) {
  try {
    engine::AnalyticsService::DefaultInstance().LogEvent(name, parameters);
  } catch (const std::exception& e) {
    Log::Exception(Channel::Core, e);
  }
}

}  // namespace

void FireBaseManager::LogEvent(std::string_view name) {
  Send(name, {});
}

// Values stay text even when they hold digits; numbers need the typed overload.
void FireBaseManager::LogEvent(std::string_view name, const AnalyticPairs& pairs) {
  AnalyticParameters parameters;
  parameters.reserve(pairs.size());
  for (const auto& [key, value] : pairs) parameters.push_back(AnalyticParameter::Text(key, value));
  Send(name, parameters);
}

void FireBaseManager::LogEvent(std::string_view name, const AnalyticParameters& parameters) {
  Send(name, parameters);
}

}  // namespace game
