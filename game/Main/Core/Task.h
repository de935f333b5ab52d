#pragma once
// Runs one step routine on the start object's routine runner. Construction
// starts the task's own routine at once (its first step runs inside the
// constructor): it advances the wrapped routine one step, then hands it to
// the runner as a nested routine (honouring its waits) and reports success
// when it has ended. The value the wrapped routine yielded in that first step
// is not waited for.
#include <memory>

#include "Main/Core/ITask.h"
#include "Main/Core/OneListener.h"
#include "engine/Runtime/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

namespace game {

class Task : public ITask, public std::enable_shared_from_this<Task> {
 public:
  Task(engine::Component* gameStartBehaviour, engine::Routine routine);
  ~Task() override;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  void SubscribeCompleted(const Callback<ITask*, bool>& callback) override { COMPLETED.Add(callback); }
  void UnsubscribeCompleted(const Callback<ITask*, bool>& callback) override { COMPLETED.Remove(callback); }
  void Abort() override;
  bool IsCompleted() const override { return _completed; }
  bool IsSuccess() const override { return _success; }

  OneListener<ITask*, bool> COMPLETED;

 private:
  engine::Routine Run();
  void Finish(bool success);

  engine::WeakRef<engine::Component> _gameStartBehaviour;
  engine::Routine _enumerator;
  engine::RoutineHandle _handle;
  bool _started = false;
  bool _completed = false;
  bool _success = false;
};

}  // namespace game
