#pragma once
// Work handed to the main thread: Post from any thread, RunPending on the
// main thread (the frame loop calls it first in every frame). Callbacks run in
// the order posted; what is posted while RunPending runs waits for the next
// call. A callback that throws is logged to the console and the rest still run.
//
// Work that a frame on the virtual clock waits for: an engine worker calls
// Expect() when it takes a job and PostExpected() with the job's completion
// (always, exactly once per Expect). The virtual-clock loop calls
// WaitForExpected() before RunPending, so such a job completes exactly one
// frame after it was asked for, whatever the worker's pace; the real-clock
// loop never waits.
#include <cstddef>
#include <functional>

namespace engine {

class MainThreadQueue {
 public:
  static void Post(std::function<void()> callback);
  // Runs what was pending when called; returns how many ran.
  static size_t RunPending();
  static size_t PendingCount();

  static void Expect();
  static void PostExpected(std::function<void()> callback);
  // Blocks until every expected completion has been posted.
  static void WaitForExpected();
  static size_t ExpectedCount();
  // Drops everything pending (tests).
  static void Clear();
};

}  // namespace engine
