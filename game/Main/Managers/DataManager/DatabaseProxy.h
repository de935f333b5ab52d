#pragma once
// The profile's mirror in the realtime database of our cloud server: the
// two top-level nodes, reads handed back on the main thread through a
// DataProxy, writes and deletes in the background, and the wait for every
// operation started (at quit, and before a privacy deletion ends).
//
//   Users_6/<profile id>      the profile text (a string value)
//   Accounts_6/<account key>  the JSON text of a DataManager::Account
//
//   auto proxy = DatabaseProxy::CreateIfConfigured(cloud);   // null without a DatabaseUrl
//   std::shared_ptr<DataProxy> read = proxy->FetchAsync(DatabaseProxy::AccountsRef(), key);
//   proxy->SetValueAsync(DatabaseProxy::UsersRef(), id, profileText);
//   proxy->Dispose([](const std::optional<std::string>& error) { ... });
//
// Every request goes through the instance's database client, so it carries
// the session of the account signed in there (a request without one is
// refused by the server) and requests land one at a time in call order: a
// link lands before the profile write it allows, and a write issued after
// another of the same child lands after it. Child names are checked before
// anything is sent: a profile id must be a GUID in its canonical form, an
// account key 1 to 128 of A-Z, a-z, 0-9, '_' and '-'. A refused write raises
// std::invalid_argument; a refused read ends faulted on a later frame. No
// name, session or value reaches a log line.
//
// The proxy never signs in by itself; AuthenticateIfNeeded only says
// whether a session is there. Main thread only.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Main/Core/LifetimeGuard.h"
#include "Main/Managers/Data/SlotJson.h"
#include "Main/Managers/DataManager/DataProxy.h"
#include "Main/Managers/DataManager/DatabaseTask.h"
#include "Main/Managers/DataManager/IDatabaseProxy.h"

namespace game {

class CloudClients;

class DatabaseProxy : public IDatabaseProxy {
 public:
  // The instance's cloud clients (not owned; they outlive the proxy).
  explicit DatabaseProxy(CloudClients& cloud);
  ~DatabaseProxy() override;
  DatabaseProxy(const DatabaseProxy&) = delete;
  DatabaseProxy& operator=(const DatabaseProxy&) = delete;

  // The mirror of the instance, or null when no server is configured (the
  // profile then lives in the file only).
  static std::unique_ptr<DatabaseProxy> CreateIfConfigured(CloudClients& cloud);

  static std::string AccountsRef() { return AccountsNode(); }
  static std::string UsersRef() { return UsersNode(); }
  // Whether `child` may be named below `node`; `why` gets the reason
  // (which never repeats the name).
  static bool IsValidChild(std::string_view node, std::string_view child, std::string* why = nullptr);

  std::shared_ptr<DataProxy> FetchAsync(std::string_view node, std::string_view child) override;
  // The same read, ending without SUCCESS.
  std::shared_ptr<DataProxy> Fetch(std::string_view node, std::string_view child);
  // A text is stored as it is.
  void SetValueAsync(std::string_view node, std::string_view child, std::string text) override;
  // Any other value as the JSON text of the general writer.
  template <class T>
  void SetValue(std::string_view node, std::string_view child, const T& value) {
    SetValueAsync(node, child, SlotJson::Serialize(value));
  }
  // Deletes the child in the background (std::invalid_argument as above).
  void Remove(std::string_view node, std::string_view child);
  // Completed at once: not faulted when a session is there; faulted when
  // there is none, since this game never signs in anonymously.
  DatabaseTask AuthenticateIfNeeded() const;

  // Waits until every operation started so far has ended, then `done` with
  // the first failed write or delete since the last wait (reads report
  // their own failures). At once when nothing is under way.
  void Dispose(Completion done) override;

  // Operations started and not ended yet.
  size_t PendingOperations() const { return _pending; }

 private:
  std::shared_ptr<DataProxy> Read(std::string_view node, std::string_view child, bool notify);
  void Write(std::string_view node, std::string_view child, std::optional<std::string> text);
  // One started operation ended (a write's failure, if any).
  void OnEnded(std::optional<std::string> writeError);
  void Notify();

  CloudClients& _cloud;
  size_t _pending = 0;
  std::optional<std::string> _firstFailure;
  std::vector<Completion> _waiting;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // reads need it after their handlers
  LifetimeGuard _lifetime;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DatabaseProxy, "Game.Managers.DatabaseProxy")
