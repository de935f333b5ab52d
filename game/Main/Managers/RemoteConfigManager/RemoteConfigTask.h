#pragma once
// The asynchronous part of RemoteConfigManager.Initialize: completes once,
// with success or with the failure's text. A holder that subscribes late
// checks IsCompleted after subscribing; a state can also wait for it in a
// routine:
//
//   co_yield engine::Wait::Until([task] { return task->IsCompleted(); });
#include <string>

#include "Main/Core/ITask.h"
#include "Main/Core/OneListener.h"

namespace game {

class RemoteConfigTask : public ITask {
 public:
  void SubscribeCompleted(const Callback<ITask*, bool>& callback) override { COMPLETED.Add(callback); }
  void UnsubscribeCompleted(const Callback<ITask*, bool>& callback) override { COMPLETED.Remove(callback); }
  // Ends a running task as failed ("Aborted"); nothing once completed.
  void Abort() override { Finish(false, "Aborted"); }
  bool IsCompleted() const override { return _completed; }
  bool IsSuccess() const override { return _success; }
  // Why it failed; empty on success.
  const std::string& Error() const { return _error; }

  // The first call wins; later ones do nothing.
  void Finish(bool success, std::string error = {});

  OneListener<ITask*, bool> COMPLETED;

 private:
  bool _completed = false;
  bool _success = false;
  std::string _error;
};

}  // namespace game
