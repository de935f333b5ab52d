/*
 * Keeps the game clock's base and offset, both held in the static DateTimeVariables, so every
 * manager instance shares them. Initialize loads the saved offset, puts the clock on device time
 * and may send one request; OnCompleted later moves the base to the reply's time. The developer
 * methods change only the offset and save it.
 */
#include "Main/Managers/DateTimeManager/DateTimeManager.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/DateTimeVariables.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/TimeSpan.h"
#include "engine/Net/HttpClient.h"
#include "engine/Net/HttpHeaders.h"
#include "engine/Net/HttpOperation.h"
#include "engine/Net/HttpRequest.h"
#include "engine/Net/HttpResponse.h"

namespace game {

namespace {

// The en-US default text of a date and time: "5/1/2024 2:03:07 PM".
std::string UsText(engine::DateTime value) {
  // Hours 0 and 12 both show as 12, and 14 shows as 2; AM or PM is chosen from the full hour.
  const int hour = value.Hour() % 12 == 0 ? 12 : value.Hour() % 12;
  char buffer[48];
  std::snprintf(buffer, sizeof(buffer), "%d/%d/%d %d:%02d:%02d %s", value.Month(), value.Day(), value.Year(),
                hour, value.Minute(), value.Second(), value.Hour() < 12 ? "AM" : "PM");
  return buffer;
}

}  // namespace

// The address is read in Initialize, not here, so the configuration need not be loaded at
// construction.
DateTimeManager::DateTimeManager() : _urlFromConfig(true) {}

DateTimeManager::DateTimeManager(engine::HttpClient* client, std::string url)
    : _client(client), _url(std::move(url)) {}

// The completion captures a raw this, so a pending request must be cancelled before the object
// goes.
DateTimeManager::~DateTimeManager() {
  if (_operation) _operation->Cancel();
}

void DateTimeManager::Initialize() {
  try {
    // Caught below and logged: without a DataManager neither the offset nor the clock is touched
    // and no request is sent.
    if (_dataManager == nullptr) throw std::logic_error("DateTimeManager has no DataManager");
    DateTimeVariables::TimeOffset = _dataManager->Load<engine::TimeSpan>(DataType::TimeData);
    // An empty text never parses: the clock starts on device time.
    DateTimeVariables::ParseEthernetTime("");
    _serverTime = false;
    if (_urlFromConfig) _url = engine::AppConfig::Current().GetString(engine::AppConfig::kTimeUrl);
    if (_url.empty()) return;  // no endpoint configured: device time
    // A repeated Initialize drops the earlier request, so its late reply cannot re-base the clock.
    if (_operation) _operation->Cancel();
    engine::HttpClient& client = _client != nullptr ? *_client : engine::HttpClient::Shared();
    _operation = client.Send(engine::HttpRequest::Get(_url),
                             [this](engine::HttpResponse response) { OnCompleted(response); });
  } catch (const std::exception& e) {
    Log::Exception(Channel::DateTime, e);
  }
}

void DateTimeManager::OnCompleted(const engine::HttpResponse& response) {
  // Cleared before the reply is judged, so a failed reply does not leave IsRequestInFlight true.
  _operation.reset();
  try {
    // An error status is a failure, whatever headers it carries.
    if (!response.Ok()) throw std::runtime_error("No server time: " + response.Describe());
    // The loop does not stop at a match: if Date appears twice, the last one decides both the
    // clock and _serverTime.
    for (const auto& [name, value] : response.headers.Fields()) {
      if (!engine::HttpHeaders::NamesEqual(name, "Date")) continue;
      // A value that does not parse re-bases the clock on device time.
      _serverTime = DateTimeVariables::ParseEthernetTime(value);
      if (!_serverTime) Log::Warning(Channel::DateTime, "The Date header \"" + value + "\" did not parse");
      Log::Info(Channel::DateTime, "LoadTime ethernet date time :" + UsText(Now()));
    }
  } catch (const std::exception& e) {
    Log::Warning(Channel::DateTime, e.what());
  }
}

engine::DateTime DateTimeManager::Now() const {
  return DateTimeVariables::Now();
}

void DateTimeManager::AddDays(int days) {
  // Takes effect at once for anyone reading the game clock; a negative count moves time back.
  DateTimeVariables::TimeOffset += engine::TimeSpan(days, 0, 0, 0);
  Save();
}

void DateTimeManager::AddMinutes(int minutes) {
  DateTimeVariables::TimeOffset += engine::TimeSpan(0, 0, minutes, 0);
  Save();
}

// Drops only the developer offset; it does not ask the server again.
void DateTimeManager::ReloadTime() {
  DateTimeVariables::TimeOffset = engine::TimeSpan::Zero();
  Save();
}

// Without a DataManager the new offset still applies, but only in memory.
void DateTimeManager::Save() {
  if (_dataManager != nullptr) _dataManager->Save(DataType::TimeData, DateTimeVariables::TimeOffset);
}

void DateTimeManager::Dispose() {
  if (_operation) {
    _operation->Cancel();
    _operation.reset();
  }
}

}  // namespace game
