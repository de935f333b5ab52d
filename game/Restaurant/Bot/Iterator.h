#pragma once
// Steps a routine by hand, entering its nested routines at once: a stack of
// step routines with the root at the bottom. Each Step advances the routine
// on top:
//   - it ended: it is popped, Step returns false (its parent goes on at the
//     next Step);
//   - it yielded a nested routine: that one is pushed, Step returns true;
//   - it yielded anything else (a frame wait of any kind): Step returns false.
// Calling Step until it returns false therefore advances the routine by
// exactly one plain step. Waits are not interpreted: whoever steps the
// iterator decides when the next step comes.
//
//   Iterator dish(FinishDish(...));
//   while (dish.Step()) {}      // one step of the dish routine
//
// A nested routine stays owned by the wait its parent yielded, which lives
// until the parent resumes, that is until the nested one has ended. What a
// routine throws reaches the caller of Step (that routine is then done).
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Runtime/Routine.h"

namespace game {

class Iterator {
 public:
  explicit Iterator(engine::Routine root);
  Iterator(Iterator&&) noexcept = default;
  Iterator& operator=(Iterator&&) noexcept = default;
  Iterator(const Iterator&) = delete;
  Iterator& operator=(const Iterator&) = delete;

  // One advance of the routine on top (see above); false when nothing is left.
  bool Step();
  // Every routine of the stack has ended.
  bool Done() const { return _stack.empty(); }
  // Routines on the stack (the root counts as one).
  size_t Depth() const { return _stack.size(); }

 private:
  std::unique_ptr<engine::Routine> _root;  // on the heap: the stack points at it
  std::vector<engine::Routine*> _stack;
};

}  // namespace game
