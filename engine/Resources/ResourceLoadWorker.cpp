/*
 * Runs resource reads on one background thread, fed from a first-in, first-out queue. Submit
 * queues a load with its completion, the thread fills the load's result outside the lock, then
 * posts the completion to the main-thread queue.
 */
#include "engine/Resources/ResourceLoadWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/Core/MainThreadQueue.h"
#include "engine/Resources/ResourceLoad.h"

namespace engine {

namespace {

class Worker {
 public:
  ~Worker() {
    {
      std::lock_guard lock(_mutex);
      // Set under the lock, so the thread cannot miss it between testing its condition and going
      // to sleep. Jobs still queued are dropped unposted; a read under way finishes before the
      // join returns.
      _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
  }

  void Submit(std::shared_ptr<detail::ResourceLoad> load, std::function<void()> onMainThread) {
    // Announced before the job is visible to the thread, so PostExpected cannot run ahead of it.
    MainThreadQueue::Expect();
    {
      std::lock_guard lock(_mutex);
      _jobs.emplace_back(std::move(load), std::move(onMainThread));
      ++_inFlight;
      if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_one();
  }

  size_t InFlight() {
    std::lock_guard lock(_mutex);
    return _inFlight;
  }

 private:
  void Run() {
    while (true) {
      std::pair<std::shared_ptr<detail::ResourceLoad>, std::function<void()>> job;
      {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
        if (_stop) return;
        job = std::move(_jobs.front());
        _jobs.pop_front();
      }
      detail::ResourceLoad& load = *job.first;
      // Looked at once: cancelling during the read does not stop it.
      if (!load.cancelled.load()) {
        load.read =
            ResourceReader::Read(load.dataFolder, load.path, load.kind, load.mipmapLimit, &load.progress);
      }
      // The queue's lock hands what was read over to the main thread.
      MainThreadQueue::PostExpected(std::move(job.second));
      job.first.reset();
      std::lock_guard lock(_mutex);
      // Counted down after the post, so a count of zero means every completion taken from the
      // queue was posted.
      --_inFlight;
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::pair<std::shared_ptr<detail::ResourceLoad>, std::function<void()>>> _jobs;
  size_t _inFlight = 0;
  bool _stop = false;
  std::thread _thread;
};

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

}  // namespace

void ResourceLoadWorker::Submit(std::shared_ptr<detail::ResourceLoad> load,
                                std::function<void()> onMainThread) {
  TheWorker().Submit(std::move(load), std::move(onMainThread));
}

size_t ResourceLoadWorker::InFlight() {
  return TheWorker().InFlight();
}

}  // namespace engine
