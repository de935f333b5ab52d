/*
 * Builds the error line from the object's class name and the operation given, so
 * LogPending("IsVideoAvailable") on AdsManager begins with "AdsManager.IsVideoAvailable".
 */
#include "Main/Core/PendingService.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "engine/Core/TypeNames.h"

namespace game {

std::string PendingService::PendingName() const {
  return engine::TypeNames::SimpleOfObject(*this);
}

void PendingService::LogPending(std::string_view operation) const {
  std::string line = PendingName();
  line.append(".").append(operation).append(" is not built yet: nothing is done");
  Log::Error(Channel::Core, line);
}

}  // namespace game
