#pragma once
// Runs step routines as tasks on the start object:
//
//   std::shared_ptr<ITask> task = _taskScheduler->Execute(LoadTemplates());
//   task->SubscribeCompleted({this, &Loader::OnLoaded});
//   if (task->IsCompleted()) OnLoaded(task.get(), task->IsSuccess());  // it may have ended at once
//
// The routine's first step runs inside Execute. The scheduler keeps the
// tasks that are still running and forgets them when they complete; a task
// that ended within its first step is returned completed and not kept.
// Dispose aborts every running task (their other listeners get failure)
// without the scheduler's own handler running.
//
// The start object is the installed component whose class is
// GameStartBehaviour.
#include <memory>
#include <vector>

#include "Main/Core/Context.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/ITask.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Task.h"
#include "engine/Runtime/Routine.h"

namespace game {

class TaskScheduler : public virtual IInjectable, public virtual IDisposable {
 public:
  TaskScheduler() = default;
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;
  ~TaskScheduler() override;

  // An empty routine raises std::invalid_argument; no installed start object
  // raises std::logic_error.
  std::shared_ptr<ITask> Execute(engine::Routine routine);
  void Dispose() override;

  size_t Count() const { return _tasks.size(); }

  // The installed component whose class is GameStartBehaviour, or null.
  static engine::Component* FindStartObject(const Context* context);

 protected:
  PD_INJECT(IInjectable, &TaskScheduler::_context)

  Context* _context = nullptr;

 private:
  engine::Component* GameStartBehaviour() const;
  void OnTaskCompleted(ITask* task, bool success);
  Callback<ITask*, bool> CompletedHandler() {
    return Callback<ITask*, bool>(this, &TaskScheduler::OnTaskCompleted);
  }

  std::vector<std::shared_ptr<Task>> _tasks;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TaskScheduler, "Game.Core.TaskScheduler")
