#pragma once
// A list of calls due at a point of the engine's scaled game time, polled by
// its owner from a tick of its choice:
//
//   _delayer.DelayAction(0.5f, [this] { ShowHint(); });
//   _delayer.DelayAction(1.0f, &Popup::Close, popup);     // stored arguments
//   void OnPostTick() { _delayer.Tick(); }
//   void Dispose() { _delayer.Dispose(); }
//
// An item runs at the first Tick whose game time is strictly later than the
// time it is due, so a delay of 0 runs at a later frame's Tick, never in the
// frame it was added (game time holds still within a frame). Due items run in
// the order they were added; items added by a callback are examined in the
// same pass; Reset from a callback ends the pass. A callback that throws
// leaves the items after it for the next Tick.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Main/Core/IDisposable.h"

namespace game {

class TimerDelayer : public virtual IDisposable {
 public:
  TimerDelayer();
  ~TimerDelayer() override;
  TimerDelayer(const TimerDelayer&) = delete;
  TimerDelayer& operator=(const TimerDelayer&) = delete;

  // Appends a call due at the engine's scaled game time now + delay
  // (seconds). The variants with arguments keep them and pass them back
  // unchanged. An absent (empty) callback is kept and skipped when due.
  template <class F, class... Args>
  void DelayAction(float delay, F&& callback, Args&&... args) {
    static_assert(sizeof...(Args) <= 3, "a delayed call keeps up to three arguments");
    std::function<void()> call;
    if (IsPresent(callback)) {
      if constexpr (sizeof...(Args) == 0) {
        call = std::function<void()>(std::forward<F>(callback));
      } else {
        call = [callback = std::forward<F>(callback), ... stored = std::forward<Args>(args)]() mutable {
          std::invoke(callback, stored...);
        };
      }
    }
    Append(delay, std::move(call));
  }

  // Runs the due items; true when items are still waiting afterwards.
  bool Tick();
  // Moves every waiting call that much later (an owner that lets paused
  // time pass without its calls coming due).
  void Postpone(double seconds) {
    for (auto& item : _items) item.actionTime += seconds;
  }
  // Removes every item without calling it.
  void Reset();
  void Dispose() override { Reset(); }

  size_t Count() const { return _items.size(); }

 private:
  struct Item {
    double actionTime;
    std::function<void()> callback;
  };

  template <class F>
  static bool IsPresent(const F& callback) {
    if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>) {
      return callback != nullptr;
    } else if constexpr (std::is_constructible_v<bool, const F&>) {
      return static_cast<bool>(callback);
    } else {
      return true;
    }
  }

  void Append(float delay, std::function<void()> call);

  std::vector<Item> _items;
  // Cleared when the delayer dies, so a callback that destroys the owner
  // ends the pass safely.
  std::shared_ptr<bool> _alive;
};

}  // namespace game
