#pragma once
// Work handed to the main thread: Post from any thread, RunPending on the
// main thread (the frame loop calls it first in every frame). Callbacks run in
// the order posted; what is posted while RunPending runs waits for the next
// call. A callback that throws is logged to the console and the rest still run.
#include <cstddef>
#include <functional>

namespace engine {

class MainThreadQueue {
 public:
  static void Post(std::function<void()> callback);
  // Runs what was pending when called; returns how many ran.
  static size_t RunPending();
  static size_t PendingCount();
  // Drops everything pending (tests).
  static void Clear();
};

}  // namespace engine
