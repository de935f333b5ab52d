/*
 * Tracks a one-time start and a list of upload listeners, each held under an id that counts up
 * from 1 and is not reused after a removal.
 */
#include "engine/Device/PerformanceTuner.h"

#include <algorithm>

namespace engine {

PerformanceTunerResult PerformanceTuner::Start() {
  if (_started) return PerformanceTunerResult::AlreadyStarted;
  _started = true;
  return PerformanceTunerResult::Ok;
}

int PerformanceTuner::AddUploadListener(UploadListener listener) {
  const int id = _nextId++;
  _listeners.emplace_back(id, std::move(listener));
  return id;
}

void PerformanceTuner::RemoveUploadListener(int id) {
  _listeners.erase(
      std::remove_if(_listeners.begin(), _listeners.end(), [id](const auto& l) { return l.first == id; }),
      _listeners.end());
}

void PerformanceTuner::UploadTelemetry(const std::string& requestName) {
  // Because of the copy, a listener added or removed during an upload takes effect at the next
  // one.
  const auto listeners = _listeners;  // a listener may remove itself
  for (const auto& [id, listener] : listeners) {
    // Calling an empty std::function would throw bad_function_call.
    if (listener) listener(requestName);
  }
}

}  // namespace engine
