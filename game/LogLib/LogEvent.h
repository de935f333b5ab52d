#pragma once
// The LOGGED event of a logger: handlers may be added and removed on the main
// thread while entries are stored (and the event raised) on any thread.
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Core/Console.h"

namespace game {

class LogEvent {
 public:
  using Handler = std::function<void(engine::LogType)>;

  int Add(Handler handler);
  void Remove(int id);
  void Clear();
  size_t Count() const;
  // Calls a snapshot of the handlers, outside the lock.
  void Invoke(engine::LogType type) const;

 private:
  mutable std::mutex _mutex;
  std::vector<std::pair<int, std::shared_ptr<Handler>>> _handlers;
  int _nextId = 1;
};

}  // namespace game
