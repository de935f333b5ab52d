#pragma once
// The resource worker: one thread that reads files and decodes pictures for
// asynchronous loads, in the order they were asked for, and hands each
// finished load to the main thread through the main-thread queue (as work
// the virtual-clock loop waits for). It touches nothing but the load's
// `read` and `progress`; a cancelled load is skipped. Started on first use,
// stopped when the process ends.
#include <functional>
#include <memory>

namespace engine {

namespace detail {
struct ResourceLoad;
}

class ResourceLoadWorker {
 public:
  // Reads the load, then posts `onMainThread` to the main-thread queue
  // (always, also for a cancelled load).
  static void Submit(std::shared_ptr<detail::ResourceLoad> load, std::function<void()> onMainThread);
  // Loads handed in and not yet posted back.
  static size_t InFlight();
};

}  // namespace engine
