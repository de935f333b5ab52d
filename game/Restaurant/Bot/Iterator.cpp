#include "Restaurant/Bot/Iterator.h"

namespace game {

Iterator::Iterator(engine::Routine root) : _root(std::make_unique<engine::Routine>(std::move(root))) {
  _stack.push_back(_root.get());
}

bool Iterator::Step() {
  if (_stack.empty()) return false;
  engine::Routine* top = _stack.back();
  if (!top->MoveNext()) {
    _stack.pop_back();
    return false;
  }
  // The nested routine lives in the wait its parent just yielded, until the parent resumes.
  if (engine::Routine* nested = top->CurrentMutable().Nested()) {
    _stack.push_back(nested);
    return true;
  }
  return false;
}

}  // namespace game
