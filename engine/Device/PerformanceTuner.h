#pragma once
// The platform's performance tuner: started once per game start with the
// game's fidelity level, it records frame times and uploads its telemetry
// now and then, reporting each upload by its request name. Nothing is
// recorded or sent on this machine: the stand-in starts, and an upload
// happens only when asked (UploadTelemetry), which tests and the developer
// tools use.
//
//   auto tuner = std::make_unique<engine::PerformanceTuner>("Default");
//   engine::PerformanceTunerResult result = tuner->Start();
//   int id = tuner->AddUploadListener([](const std::string& name) { ... });
//
// Main thread only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Device/PerformanceTunerResult.h"

namespace engine {

class PerformanceTuner {
 public:
  using UploadListener = std::function<void(const std::string& requestName)>;

  explicit PerformanceTuner(std::string fidelityLevel) : _fidelityLevel(std::move(fidelityLevel)) {}
  PerformanceTuner(const PerformanceTuner&) = delete;
  PerformanceTuner& operator=(const PerformanceTuner&) = delete;

  PerformanceTunerResult Start();
  bool IsStarted() const { return _started; }
  const std::string& FidelityLevel() const { return _fidelityLevel; }

  // Returns an id for RemoveUploadListener.
  int AddUploadListener(UploadListener listener);
  void RemoveUploadListener(int id);
  size_t UploadListenerCount() const { return _listeners.size(); }

  // One telemetry upload under that request name: every listener hears it.
  void UploadTelemetry(const std::string& requestName);

 private:
  std::string _fidelityLevel;
  bool _started = false;
  int _nextId = 1;
  std::vector<std::pair<int, UploadListener>> _listeners;
};

}  // namespace engine
