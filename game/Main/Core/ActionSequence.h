#pragma once
// A lazy sequence of queued steps (lobby actions): each step is made only
// when the consumer asks for it, and the work a producer does after handing
// out a step runs only when the consumer asks for the one after it.
//
//   ActionSequence steps = _rewards->GenerateAutoOpenActions();
//   while (auto step = steps.Next()) _queue.push_back(step);
//
//   return ActionSequence([this, stage = 0]() mutable -> std::shared_ptr<ActionBase> {
//     if (stage++ == 0) return MakeGiftStep();
//     MarkCollected();   // runs when the step after the gift is asked for
//     return nullptr;
//   });
//
// The producing function returns null at the end; it is not called again.
#include <functional>
#include <memory>
#include <vector>

#include "Main/Core/ActionBase.h"

namespace game {

class ActionSequence {
 public:
  using Step = std::shared_ptr<ActionBase>;

  // The empty sequence.
  ActionSequence() = default;
  explicit ActionSequence(std::function<Step()> next) : _next(std::move(next)) {}

  // The next step, or null once the sequence has ended (and from then on).
  Step Next();
  // Every remaining step, running all of the producer's work.
  std::vector<Step> ToVector();
  bool HasEnded() const { return !_next; }

 private:
  std::function<Step()> _next;
};

}  // namespace game
