#include "Main/Core/Task.h"

#include <stdexcept>
#include <utility>

namespace game {

Task::Task(engine::Component* gameStartBehaviour, engine::Routine routine)
    : _gameStartBehaviour(gameStartBehaviour), _enumerator(std::move(routine)) {
  if (gameStartBehaviour == nullptr) throw std::invalid_argument("Task: absent start object");
  _handle = gameStartBehaviour->StartRoutine(Run());
  // The runner refused the routine (inactive or destroyed start object).
  if (!_handle && !_completed) Finish(false);
}

Task::~Task() {
  if (_handle) {
    if (engine::Component* runner = _gameStartBehaviour.Get()) runner->StopRoutine(_handle);
  }
}

engine::Routine Task::Run() {
  // Only members of this task are touched before Finish; nothing after it,
  // because a completion listener may release the task.
  if (_enumerator.MoveNext()) {
    co_yield engine::Wait::For(_enumerator);
  }
  Finish(true);
}

void Task::Finish(bool success) {
  if (_completed) return;
  _completed = true;
  _success = success;
  _handle = {};
  const auto self = weak_from_this().lock();  // a listener may drop the last owner
  COMPLETED.Invoke(this, success);
}

void Task::Abort() {
  if (_completed) return;
  if (_handle) {
    if (engine::Component* runner = _gameStartBehaviour.Get()) runner->StopRoutine(_handle);
    _handle = {};
  }
  Finish(false);
}

}  // namespace game
