/*
 * Pulls steps from the producer one at a time and drops it, captures included, at the first null.
 */
#include "Main/Core/ActionSequence.h"

namespace game {

ActionSequence::Step ActionSequence::Next() {
  if (!_next) return nullptr;
  Step step = _next();
  if (!step) _next = nullptr;
  return step;
}

std::vector<ActionSequence::Step> ActionSequence::ToVector() {
  std::vector<Step> steps;
  while (Step step = Next()) steps.push_back(std::move(step));
  return steps;
}

}  // namespace game
