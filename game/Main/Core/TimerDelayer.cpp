/*
 * Keeps delayed calls in the order added; Tick runs and erases those whose time has passed.
 */
#include "Main/Core/TimerDelayer.h"

#include "engine/Runtime/Time.h"

namespace game {

TimerDelayer::TimerDelayer() : _alive(std::make_shared<bool>(true)) {}

TimerDelayer::~TimerDelayer() {
  *_alive = false;
}

void TimerDelayer::Append(float delay, std::function<void()> call) {
  _items.push_back({engine::Time::GameTimeAsDouble() + static_cast<double>(delay), std::move(call)});
}

bool TimerDelayer::Tick() {
  // This copy keeps the flag readable after a callback has destroyed the delayer.
  const std::shared_ptr<bool> alive = _alive;
  for (size_t i = 0; i < _items.size(); ++i) {
    if (engine::Time::GameTimeAsDouble() > _items[i].actionTime) {
      // Moved out and erased before the call, because the callback may itself change or destroy
      // the list.
      std::function<void()> callback = std::move(_items[i].callback);
      _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
      --i;  // wraps for i == 0 and comes back to 0 with ++i
      if (callback) callback();
      if (!*alive) return false;
    }
  }
  return !_items.empty();
}

void TimerDelayer::Reset() {
  _items.clear();
}

}  // namespace game
