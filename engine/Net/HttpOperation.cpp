/*
 * Cancel and MarkDone both swap the state only if it is still Running, so the first one wins and
 * the other changes nothing.
 */
#include "engine/Net/HttpOperation.h"

namespace engine {

float HttpOperation::Progress() const {
  if (IsDone()) return 1.0f;
  uint64_t expected = _expected.load();
  if (expected == 0) return 0.0f;
  double fraction = static_cast<double>(_received.load()) / static_cast<double>(expected);
  // 50 of 200 bytes gives 0.25; 300 of 200 is held at 1.
  return fraction < 0 ? 0.0f : fraction > 1 ? 1.0f : static_cast<float>(fraction);
}

void HttpOperation::Cancel() {
  State expected = State::Running;
  _state.compare_exchange_strong(expected, State::Cancelled);
}

bool HttpOperation::MarkDone() {
  State expected = State::Running;
  return _state.compare_exchange_strong(expected, State::Done);
}

}  // namespace engine
