/*
 * Gives every constructed or copied handle the next number of one process-wide atomic counter,
 * starting at 1.
 */
#include "engine/Tween/TweenHandle.h"

#include <atomic>

namespace engine {

namespace {
int64_t NextSerial() {
  static std::atomic<int64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

TweenHandle::TweenHandle() : _serial(NextSerial()) {}
TweenHandle::TweenHandle(const TweenHandle&) : _serial(NextSerial()) {}

}  // namespace engine
