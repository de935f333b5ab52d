/*
 * Keeps a list of handlers under a mutex and calls them from a copy of that list, so a handler may
 * itself add or remove handlers without deadlock.
 */
#include "LogLib/LogEvent.h"

#include <algorithm>

namespace game {

int LogEvent::Add(Handler handler) {
  std::lock_guard lock(_mutex);
  // Ids start at 1 and are not reused after a removal.
  const int id = _nextId++;
  _handlers.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
  return id;
}

void LogEvent::Remove(int id) {
  std::lock_guard lock(_mutex);
  std::erase_if(_handlers, [id](const auto& h) { return h.first == id; });
}

void LogEvent::Clear() {
  std::lock_guard lock(_mutex);
  _handlers.clear();
}

size_t LogEvent::Count() const {
  std::lock_guard lock(_mutex);
  return _handlers.size();
}

void LogEvent::Invoke(engine::LogType type) const {
  // The shared pointers keep a handler alive while it runs even if Remove drops it meanwhile; one
  // removed after the copy is still called this time.
  std::vector<std::shared_ptr<Handler>> snapshot;
  {
    std::lock_guard lock(_mutex);
    if (_handlers.empty()) return;
    snapshot.reserve(_handlers.size());
    for (const auto& h : _handlers) snapshot.push_back(h.second);
  }
  for (const auto& h : snapshot) {
    if (*h) (*h)(type);
  }
}

}  // namespace game
