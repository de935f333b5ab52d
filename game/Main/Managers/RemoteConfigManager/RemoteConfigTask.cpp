/*
 * Records the first outcome before notifying, so a listener already sees the task's final state.
 */
#include "Main/Managers/RemoteConfigManager/RemoteConfigTask.h"

#include <utility>

namespace game {

void RemoteConfigTask::Finish(bool success, std::string error) {
  if (_completed) return;
  _completed = true;
  _success = success;
  _error = std::move(error);
  COMPLETED.Invoke(this, success);
}

}  // namespace game
