#pragma once
// Calendar time for the game (lives, daily bonus, deals, live-ops...). Once
// per start it asks the time endpoint of the app configuration for the
// current time (an HTTPS GET; the reply's "Date" header, read ignoring
// letter case) and re-bases the game clock (DateTimeVariables) on it; from
// then on game time runs on the monotonic clock, so changing the device clock
// does not move it. Until the reply, on failure, on an error status and when
// no endpoint is configured (the default: no request at all) game time is
// device time. A developer offset, kept in the TimeData slot, is added.
//
//   engine::DateTime now = _dateTimeManager->Now();
//
// Injected: DataManager. Main thread only.
#include <memory>
#include <string>

#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "engine/Core/DateTime.h"

namespace engine {
class HttpClient;
class HttpOperation;
struct HttpResponse;
}  // namespace engine

namespace game {

class DateTimeManager : public virtual IInjectable, public virtual IDisposable {
 public:
  // The shared HTTPS client and the app configuration's time endpoint.
  DateTimeManager();
  // A given client (not owned; outlives this) and endpoint; an empty
  // endpoint sends nothing.
  DateTimeManager(engine::HttpClient* client, std::string url);
  ~DateTimeManager() override;
  DateTimeManager(const DateTimeManager&) = delete;
  DateTimeManager& operator=(const DateTimeManager&) = delete;

  // Loads the offset, starts the clock on device time, sends the request.
  void Initialize();
  engine::DateTime Now() const;
  // Developer tools: move game time and keep the offset in the profile.
  void AddDays(int days);
  void AddMinutes(int minutes);
  void ReloadTime();
  void Save();
  // Forgets a request in flight (its completion is never handled).
  void Dispose() override;

  bool IsRequestInFlight() const { return _operation != nullptr; }
  // Whether the game clock runs on a server's time (false too when the
  // Date header did not parse and the clock fell back to device time).
  bool IsServerTime() const { return _serverTime; }

 protected:
  PD_INJECT(IInjectable, &DateTimeManager::_dataManager)

 private:
  void OnCompleted(const engine::HttpResponse& response);

  DataManager* _dataManager = nullptr;
  engine::HttpClient* _client = nullptr;  // null: the shared client
  std::string _url;
  bool _urlFromConfig = false;
  std::shared_ptr<engine::HttpOperation> _operation;
  bool _serverTime = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DateTimeManager, "Game.Managers.DateTimeManager")
