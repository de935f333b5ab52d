#pragma once
// An event of UI components (a button's click, a slider's value): listeners
// are added with an id (and optionally an owner), removed by id, by owner or
// all at once, and called in the order they were added. A listener removed
// during an invoke is not called afterwards; one added during it waits for the
// next invoke.
#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener, const void* owner = nullptr) {
    int id = ++_nextId;
    _listeners.push_back({id, owner, std::move(listener), true});
    return id;
  }
  void RemoveListener(int id) {
    for (auto& l : _listeners)
      if (l.id == id) l.alive = false;
    Compact();
  }
  void RemoveListeners(const void* owner) {
    for (auto& l : _listeners)
      if (owner && l.owner == owner) l.alive = false;
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& l : _listeners) l.alive = false;
    Compact();
  }
  int ListenerCount() const {
    return static_cast<int>(
        std::count_if(_listeners.begin(), _listeners.end(), [](const Entry& e) { return e.alive; }));
  }
  void Invoke(Args... args) {
    ++_invoking;
    size_t count = _listeners.size();
    for (size_t i = 0; i < count && i < _listeners.size(); ++i) {
      if (!_listeners[i].alive) continue;
      Listener fn = _listeners[i].fn;  // a copy: the listener may remove itself
      fn(args...);
    }
    --_invoking;
    Compact();
  }

 private:
  struct Entry {
    int id;
    const void* owner;
    Listener fn;
    bool alive;
  };
  void Compact() {
    if (_invoking > 0) return;
    _listeners.erase(
        std::remove_if(_listeners.begin(), _listeners.end(), [](const Entry& e) { return !e.alive; }),
        _listeners.end());
  }
  std::vector<Entry> _listeners;
  int _nextId = 0;
  int _invoking = 0;
};

}  // namespace engine
