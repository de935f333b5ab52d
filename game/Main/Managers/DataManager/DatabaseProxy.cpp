/*
 * Passes reads, writes and deletes to the database client and counts those that have not ended.
 * Starting an operation raises _pending, and its callback lowers it through OnEnded, which also
 * keeps the first write failure. When the count falls to zero, Notify hands that failure to the
 * callbacks queued by Dispose. Read callbacks still finish their DataProxy after this object is
 * gone.
 */
#include "Main/Managers/DataManager/DatabaseProxy.h"

#include <stdexcept>
#include <utility>

#include "Main/Managers/DataManager/CloudClients.h"
#include "engine/Cloud/DatabaseKeys.h"

namespace game {

DatabaseProxy::DatabaseProxy(CloudClients& cloud) : _cloud(cloud) {}

// Read callbacks share ownership of this flag, so they can test it after the object itself has
// been destroyed.
DatabaseProxy::~DatabaseProxy() {
  *_alive = false;
}

std::unique_ptr<DatabaseProxy> DatabaseProxy::CreateIfConfigured(CloudClients& cloud) {
  if (!cloud.IsOn()) return nullptr;
  return std::make_unique<DatabaseProxy>(cloud);
}

bool DatabaseProxy::IsValidChild(std::string_view node, std::string_view child, std::string* why) {
  auto refuse = [&](std::string reason) {
    if (why != nullptr)
      *why = std::move(reason) + " (a name of " + std::to_string(child.size()) + " characters)";
    return false;
  };
  if (node == UsersNode()) {
    if (!engine::DatabaseKeys::IsCanonicalGuid(child)) {
      return refuse("a child of " + UsersNode() + " is named by a profile id in its canonical form");
    }
    return true;
  }
  if (node == AccountsNode()) {
    if (!engine::DatabaseKeys::IsValidKey(child)) {
      return refuse("a child of " + AccountsNode() +
                    " is named by an account key of A-Z, a-z, 0-9, '_' and '-'");
    }
    return true;
  }
  return refuse("the database has no such node");
}

std::shared_ptr<DataProxy> DatabaseProxy::FetchAsync(std::string_view node, std::string_view child) {
  return Read(node, child, true);
}

std::shared_ptr<DataProxy> DatabaseProxy::Fetch(std::string_view node, std::string_view child) {
  return Read(node, child, false);
}

std::shared_ptr<DataProxy> DatabaseProxy::Read(std::string_view node, std::string_view child, bool notify) {
  auto proxy = std::make_shared<DataProxy>();
  // Counted before the name check, since a refused read also ends through the lambda below and
  // lowers the count there.
  ++_pending;
  // The read ends even when this proxy has gone; only the wait is its own.
  auto end = [proxy, notify, this, alive = _alive](DatabaseTask task) {
    // Finish comes before OnEnded so that a read started by a handler is counted first: _pending
    // goes 1, 2, 1 and the waiters are not told too early.
    proxy->Finish(std::move(task), notify);
    if (*alive) OnEnded(std::nullopt);  // a handler may have destroyed the proxy
  };
  std::string why;
  if (!IsValidChild(node, child, &why)) {
    DatabaseTask task;
    task.IsFaulted = true;
    task.Error = "refused to read " + std::string(node) + ": " + why;
    // Posting lets the caller receive the proxy and add its handler before the failure arrives.
    _cloud.Connection().Post([end, task] { end(task); });
    return proxy;
  }
  _cloud.Database().Read(node, child,
                         [end, node = std::string(node)](const engine::DatabaseClient::Result& result) {
                           DatabaseTask task;
                           task.IsFaulted = !result.ok;
                           task.Error = result.ok ? std::string() : node + ": " + result.error;
                           task.Exists = result.ok && result.exists;
                           if (task.Exists) task.Value = result.value;
                           end(std::move(task));
                         });
  return proxy;
}

void DatabaseProxy::SetValueAsync(std::string_view node, std::string_view child, std::string text) {
  Write(node, child, std::move(text));
}

void DatabaseProxy::Remove(std::string_view node, std::string_view child) {
  Write(node, child, std::nullopt);
}

void DatabaseProxy::Write(std::string_view node, std::string_view child, std::optional<std::string> text) {
  std::string why;
  if (!IsValidChild(node, child, &why)) {
    throw std::invalid_argument("refused to write " + std::string(node) + ": " + why);
  }
  // Counted only after the name check has passed: a throw after the increment would leave _pending
  // above zero, and Dispose would wait forever.
  ++_pending;
  auto end = _lifetime.Wrap([this, node = std::string(node)](const engine::DatabaseClient::Result& result) {
    OnEnded(result.ok ? std::nullopt : std::optional<std::string>(node + ": " + result.error));
  });
  // Only a missing text means delete; an empty string is still stored through Set.
  if (text) {
    _cloud.Database().Set(node, child, std::move(*text), std::move(end));
  } else {
    _cloud.Database().Delete(node, child, std::move(end));
  }
}

DatabaseTask DatabaseProxy::AuthenticateIfNeeded() const {
  DatabaseTask task;
  task.IsCompleted = true;
  if (!_cloud.Auth().IsSignedIn()) {
    task.IsFaulted = true;
    task.Error = "no account is signed in, and this game never signs in anonymously";
  }
  return task;
}

void DatabaseProxy::OnEnded(std::optional<std::string> writeError) {
  // The count is unsigned, so lowering it from zero would wrap to a huge value.
  if (_pending > 0) --_pending;
  if (writeError && !_firstFailure) _firstFailure = std::move(writeError);
  if (_pending == 0 && !_waiting.empty()) Notify();
}

void DatabaseProxy::Notify() {
  // The list is moved out first, so a waiter that calls Dispose again cannot change the vector
  // being looped over. All waiters of one batch get the same failure, and the next batch starts
  // without it.
  std::vector<Completion> waiting = std::move(_waiting);
  _waiting.clear();
  std::optional<std::string> failure = std::exchange(_firstFailure, std::nullopt);
  // A waiter may own this proxy: nothing of it is touched once they ran.
  for (Completion& done : waiting) {
    if (done) done(failure);
  }
}

void DatabaseProxy::Dispose(Completion done) {
  if (_pending > 0) {
    _waiting.push_back(std::move(done));
    return;
  }
  // With nothing pending, done runs inside this call. The stored failure is cleared even when done
  // is empty.
  std::optional<std::string> failure = std::exchange(_firstFailure, std::nullopt);
  if (done) done(failure);
}

}  // namespace game
