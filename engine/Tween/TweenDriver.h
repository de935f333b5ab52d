#pragma once
// The value side of a single tween: reads the start value when the tween
// starts and writes the value for an eased progress. The timing (delay,
// loops, direction, ease) lives in TweenCore; a driver only maps progress to
// a value. Drivers live inside their tween's pooled storage.

namespace engine {

class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  // Reads the start value (and, when relative, turns the given end into an
  // offset from it). Called once, when the tween first starts.
  virtual void Start(bool relative) = 0;
  // Writes the value at eased progress `factor` (0 = start, 1 = end; Back and
  // Elastic go beyond) of loop number `loopOffset` (non-zero only for
  // incremental loops: each loop adds one more change).
  virtual void Apply(float factor, int loopOffset) = 0;
};

}  // namespace engine
