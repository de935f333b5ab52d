/*
 * Keeps one mutex-guarded list of callbacks and a count of completions still owed. Expect raises
 * the count, PostExpected queues a completion and lowers it, and WaitForExpected sleeps until it
 * is zero, so a RunPending after it finds those completions in the list. Callbacks run on the
 * thread that calls RunPending, with the mutex released.
 */
#include "engine/Core/MainThreadQueue.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Core/Console.h"

namespace engine {

namespace {

struct QueueState {
  std::mutex mutex;
  std::vector<std::function<void()>> pending;
  size_t expected = 0;
  std::condition_variable posted;
};

QueueState& State() {
  static QueueState* state = new QueueState();  // outlives every static user
  return *state;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> callback) {
  if (!callback) return;
  QueueState& s = State();
  std::lock_guard lock(s.mutex);
  s.pending.push_back(std::move(callback));
}

void MainThreadQueue::Expect() {
  QueueState& s = State();
  std::lock_guard lock(s.mutex);
  ++s.expected;
}

void MainThreadQueue::PostExpected(std::function<void()> callback) {
  QueueState& s = State();
  {
    std::lock_guard lock(s.mutex);
    // Queueing and counting down share one lock, so a waiter that sees zero also finds the
    // callback queued. An empty callback still counts down, or the waiter would block for good.
    if (callback) s.pending.push_back(std::move(callback));
    if (s.expected > 0) --s.expected;
  }
  s.posted.notify_all();
}

void MainThreadQueue::WaitForExpected() {
  QueueState& s = State();
  std::unique_lock lock(s.mutex);
  s.posted.wait(lock, [&s] { return s.expected == 0; });
}

size_t MainThreadQueue::ExpectedCount() {
  QueueState& s = State();
  std::lock_guard lock(s.mutex);
  return s.expected;
}

size_t MainThreadQueue::RunPending() {
  QueueState& s = State();
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(s.mutex);
    // Taking the whole list lets a callback call Post without deadlock, and leaves what it posts
    // for the next call.
    batch.swap(s.pending);
  }
  for (auto& callback : batch) {
    try {
      callback();
    } catch (const std::exception& e) {
      Console::Exception(e);
    } catch (...) {
      Console::Error("MainThreadQueue: a callback threw a non-standard exception");
    }
  }
  return batch.size();
}

size_t MainThreadQueue::PendingCount() {
  QueueState& s = State();
  std::lock_guard lock(s.mutex);
  return s.pending.size();
}

void MainThreadQueue::Clear() {
  QueueState& s = State();
  // Destroyed after the lock is released, so destructors of captured objects may use the queue.
  // The expected count stays as it was.
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(s.mutex);
    dropped.swap(s.pending);
  }
}

}  // namespace engine
