/*
 * Finish stores the task and marks it completed before it raises SUCCESS, so a handler can already
 * read the result. TryToGetText throws until that has happened, and afterwards gives the text only
 * for a child that exists. FailLater sends a ready-made failure through Finish from the
 * main-thread queue.
 */
#include "Main/Managers/DataManager/DataProxy.h"

#include <utility>

#include "engine/Core/MainThreadQueue.h"

namespace game {

std::shared_ptr<DataProxy> DataProxy::FailLater(std::string error) {
  auto proxy = std::make_shared<DataProxy>();
  // The lambda holds its own reference, so the proxy lives until the queue runs it even if the
  // caller drops theirs.
  engine::MainThreadQueue::Post([proxy, error = std::move(error)] {
    DatabaseTask task;
    task.IsFaulted = true;
    task.Error = error;
    proxy->Finish(std::move(task));
  });
  return proxy;
}

void DataProxy::Finish(DatabaseTask task, bool notify) {
  _task = std::move(task);
  _task.IsCompleted = true;
  if (_task.IsFaulted) Log::Error(Channel::CloudServices, "The database read failed: " + _task.Error);
  if (!notify) return;
  try {
    FireSuccess(!_task.IsFaulted && _task.Exists);
  } catch (const std::exception& e) {
    Log::Error(Channel::CloudServices, std::string("A database read handler failed: ") + e.what());
    try {
      FireSuccess(false);
    } catch (const std::exception& again) {
      Log::Error(Channel::CloudServices, std::string("A database read handler failed: ") + again.what());
    }
  }
}

std::optional<std::string> DataProxy::TryToGetText(bool& isExists) {
  isExists = false;
  if (!_task.IsCompleted) throw DataNotLoadedError();
  if (_task.IsFaulted) {
    Log::Exception(Channel::CloudServices, std::runtime_error("The database read failed: " + _task.Error));
    return std::nullopt;
  }
  if (!_task.Exists) return std::nullopt;
  isExists = true;
  return _task.Value;
}

}  // namespace game
