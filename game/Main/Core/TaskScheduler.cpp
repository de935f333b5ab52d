/*
 * Starts routines as tasks on the installed start object and shares ownership of those still
 * running. Execute subscribes one completion handler per tracked task, and OnTaskCompleted uses
 * the task pointer it receives to find and drop the finished one. Dispose aborts what is left,
 * after taking that handler off.
 */
#include "Main/Core/TaskScheduler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Core/TypeNames.h"
#include "engine/Scene/Component.h"

namespace game {

TaskScheduler::~TaskScheduler() {
  // Tasks that outlive the scheduler must not call back into it.
  for (const auto& task : _tasks) task->UnsubscribeCompleted(CompletedHandler());
}

engine::Component* TaskScheduler::GameStartBehaviour() const {
  return FindStartObject(_context);
}

engine::Component* TaskScheduler::FindStartObject(const Context* context) {
  if (context == nullptr) return nullptr;
  std::vector<engine::Component*> components;
  context->FillLinks(components);
  for (engine::Component* component : components) {
    if (engine::TypeNames::SimpleOfObject(*component) == "GameStartBehaviour") return component;
  }
  return nullptr;
}

std::shared_ptr<ITask> TaskScheduler::Execute(engine::Routine routine) {
  if (!routine.Valid()) throw std::invalid_argument("TaskScheduler::Execute: routine");
  engine::Component* runner = GameStartBehaviour();
  if (runner == nullptr) throw std::logic_error("TaskScheduler::Execute: no start object is installed");
  auto task = std::make_shared<Task>(runner, std::move(routine));
  // A task fires COMPLETED only once, so a handler added after the end would never run and the
  // task would stay in the list.
  if (task->IsCompleted()) return task;  // ended in its first step: nothing left to track
  task->SubscribeCompleted(CompletedHandler());
  _tasks.push_back(task);
  return task;
}

void TaskScheduler::OnTaskCompleted(ITask* task, bool) {
  auto it = std::find_if(_tasks.begin(), _tasks.end(), [&](const auto& t) { return t.get() == task; });
  if (it == _tasks.end()) return;
  const std::shared_ptr<Task> keep = std::move(*it);  // released after the list is consistent
  _tasks.erase(it);
}

void TaskScheduler::Dispose() {
  // The list is moved out first because Abort calls listeners, and one that calls Execute would
  // otherwise grow the vector being looped over.
  auto tasks = std::move(_tasks);
  _tasks.clear();
  for (const auto& task : tasks) {
    task->UnsubscribeCompleted(CompletedHandler());
    task->Abort();
  }
}

}  // namespace game
