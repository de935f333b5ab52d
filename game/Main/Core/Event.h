#pragma once
// A plain event that fires on a snapshot of its handlers: a handler removed
// while the event fires is still called in that firing, and one added while it
// fires is called from the next firing on.
//
// The same callback added twice is held twice and called twice per firing;
// Remove takes out its most recently added occurrence (so two adds need two
// removes). A failure raised by a handler ends the firing and reaches the
// caller. Empty callbacks are ignored.
#include <algorithm>
#include <memory>
#include <vector>

#include "Main/Core/Callback.h"

namespace game {

template <class... Args>
class Event {
 public:
  using CallbackType = Callback<Args...>;

  void Add(const CallbackType& callback) {
    if (!callback) return;
    auto next = std::make_shared<List>(*_handlers);
    next->push_back(callback);
    _handlers = std::move(next);
  }

  void Remove(const CallbackType& callback) {
    if (!callback) return;
    auto it = std::find(_handlers->rbegin(), _handlers->rend(), callback);
    if (it == _handlers->rend()) return;
    auto next = std::make_shared<List>(*_handlers);
    next->erase(next->begin() + (std::distance(it, _handlers->rend()) - 1));
    _handlers = std::move(next);
  }

  void RemoveAll() { _handlers = std::make_shared<const List>(); }

  bool Contains(const CallbackType& callback) const {
    return callback && std::find(_handlers->begin(), _handlers->end(), callback) != _handlers->end();
  }
  int Count() const { return static_cast<int>(_handlers->size()); }

  void Invoke(Args... args) const {
    std::shared_ptr<const List> snapshot = _handlers;
    for (const CallbackType& handler : *snapshot) handler(args...);
  }

 private:
  using List = std::vector<CallbackType>;
  std::shared_ptr<const List> _handlers = std::make_shared<const List>();
};

}  // namespace game
