/*
 * Waits by re-posting: Post fixes a due time on the monotonic clock and queues Step, which drops
 * the call, runs the work, or queues itself again. Each queued lambda holds the shared Pending,
 * keeping it alive between turns.
 */
#include "engine/Core/DelayedCall.h"

#include <memory>

#include "engine/Core/Clock.h"
#include "engine/Core/MainThreadQueue.h"

namespace engine {

namespace {

struct Pending {
  double due = 0.0;
  std::function<bool()> isStale;
  std::function<void()> work;
  std::function<void()> waiting;
};

void Step(const std::shared_ptr<Pending>& pending) {
  // Tested before the clock, so a stale call triggers neither waiting nor work.
  if (pending->isStale && pending->isStale()) return;
  if (Clock::MonotonicSeconds() + 1e-9 < pending->due) {
    if (pending->waiting) pending->waiting();
    MainThreadQueue::Post([pending] { Step(pending); });
    return;
  }
  pending->work();
}

}  // namespace

void DelayedCall::Post(double delaySeconds, std::function<bool()> isStale, std::function<void()> work,
                       std::function<void()> waiting) {
  auto pending = std::make_shared<Pending>();
  pending->due = Clock::MonotonicSeconds() + delaySeconds;
  pending->isStale = std::move(isStale);
  pending->work = std::move(work);
  pending->waiting = std::move(waiting);
  MainThreadQueue::Post([pending] { Step(pending); });
}

}  // namespace engine
