#pragma once
// The handle of one database read (an account link, a server profile).
//
//   std::shared_ptr<DataProxy> read = _dataManager->LoadAccount(key);
//   read->SUCCESS.Add({this, &CoverWindow::OnAccountRead});
//   ...
//   void CoverWindow::OnAccountRead(bool exists) {
//     _read->SUCCESS.Remove({this, &CoverWindow::OnAccountRead});
//     if (_read->Task().IsFaulted) { ShowOffline(); return; }   // not the same as a missing node
//     bool isExists = false;
//     auto link = _read->TryToGetData<DataManager::Account>(isExists);
//   }
//
// SUCCESS is raised once, on the main thread, when the read ends: true when
// the child exists, false when it does not or when the read failed. A failed
// read is logged on CloudServices and its Task() is faulted before SUCCESS
// is raised, so a handler tells a failure from a missing node by looking at
// Task(); only a missing node may be linked over. A handler that raises is
// logged the same way and SUCCESS is raised once more with false.
//
// TryToGetData before the end raises DataNotLoadedError ("Data not loaded
// yet"); a failed read or a text that does not parse is logged and gives
// isExists false and a fresh T. Main thread only.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/Data/SlotJson.h"
#include "Main/Managers/DataManager/DatabaseTask.h"

namespace game {

class DataNotLoadedError : public std::logic_error {
 public:
  DataNotLoadedError() : std::logic_error("Data not loaded yet") {}
};

class DataProxy {
 public:
  OneListener<bool> SUCCESS;

  DataProxy() = default;
  virtual ~DataProxy() = default;
  DataProxy(const DataProxy&) = delete;
  DataProxy& operator=(const DataProxy&) = delete;

  // A read that fails on a later frame, without asking anyone (no mirror, a
  // refused name).
  static std::shared_ptr<DataProxy> FailLater(std::string error);

  const DatabaseTask& Task() const { return _task; }
  void FireSuccess(bool flag) { SUCCESS.Invoke(flag); }

  // Ends the read: the task first, then (when `notify`) SUCCESS with the
  // guard described above.
  void Finish(DatabaseTask task, bool notify = true);

  template <class T>
  T TryToGetData(bool& isExists) {
    std::optional<std::string> text = TryToGetText(isExists);
    if (!text) return T{};
    try {
      T value = SlotJson::Deserialize<T>(*text);
      isExists = true;
      return value;
    } catch (const std::exception& e) {
      Log::Exception(Channel::CloudServices, e);
      isExists = false;
      return T{};
    }
  }

 protected:
  // The child's text when it exists: DataNotLoadedError before the end; a
  // failed read logged and isExists false.
  virtual std::optional<std::string> TryToGetText(bool& isExists);

 private:
  DatabaseTask _task;
};

}  // namespace game
