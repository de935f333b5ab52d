#pragma once
// A running step routine started by the TaskScheduler. COMPLETED(task,
// success) fires once: true when the routine ran to its end, false when the
// task was aborted first. A holder that subscribes late checks IsCompleted
// (and IsSuccess) after subscribing.
#include "Main/Core/Callback.h"

namespace game {

class ITask {
 public:
  virtual ~ITask() = default;
  virtual void SubscribeCompleted(const Callback<ITask*, bool>& callback) = 0;
  virtual void UnsubscribeCompleted(const Callback<ITask*, bool>& callback) = 0;
  // Stops a running task and reports failure; nothing for a finished task.
  virtual void Abort() = 0;
  virtual bool IsCompleted() const = 0;
  // Meaningful once completed.
  virtual bool IsSuccess() const = 0;
};

}  // namespace game
