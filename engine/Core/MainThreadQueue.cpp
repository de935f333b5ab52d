#include "engine/Core/MainThreadQueue.h"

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

size_t MainThreadQueue::RunPending() {
  QueueState& s = State();
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(s.mutex);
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
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(s.mutex);
    dropped.swap(s.pending);
  }
}

}  // namespace engine
