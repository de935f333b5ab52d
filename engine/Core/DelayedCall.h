#pragma once
// Work for the main thread once some seconds of the engine's clock have
// passed (at the earliest on the next frame), for the stand-ins of platform
// services that answer later: it waits on the main-thread queue, frame by
// frame, calling `waiting` on each frame before it is due, and is dropped
// unanswered when `isStale` says its requester has gone (a reset).
#include <functional>

namespace engine {

class DelayedCall {
 public:
  static void Post(double delaySeconds, std::function<bool()> isStale, std::function<void()> work,
                   std::function<void()> waiting = {});
};

}  // namespace engine
