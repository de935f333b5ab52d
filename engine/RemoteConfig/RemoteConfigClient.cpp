/*
 * Fetches key and value texts over HTTP and holds them in two sets: _fetched takes each good
 * reply, and _active, which GetString reads, changes only in Activate. Values therefore do not
 * change under a reader when a reply arrives. Callers that ask during a request share it through
 * _waiting, and the reply answers them all at once.
 */
#include "engine/RemoteConfig/RemoteConfigClient.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Clock.h"
#include "engine/Core/JsonDepth.h"
#include "engine/Net/HttpClient.h"
#include "engine/Net/HttpOperation.h"
#include "engine/Net/HttpRequest.h"
#include "engine/Net/HttpResponse.h"

namespace engine {

namespace {

std::unique_ptr<RemoteConfigClient>& DefaultSlot() {
  static std::unique_ptr<RemoteConfigClient> instance;
  return instance;
}

}  // namespace

RemoteConfigClient::RemoteConfigClient()
    : RemoteConfigClient(AppConfig::Current().GetString(AppConfig::kRemoteConfigUrl),
                         AppConfig::Current().GetString(AppConfig::kRemoteConfigApiKey), nullptr) {}

RemoteConfigClient::RemoteConfigClient(std::string url, std::string apiKey, HttpClient* client)
    : _url(std::move(url)), _apiKey(std::move(apiKey)), _client(client) {}

RemoteConfigClient::~RemoteConfigClient() {
  // The reply handler captures this, so a request still running must not reach it after
  // destruction.
  if (_operation) _operation->Cancel();
}

RemoteConfigClient& RemoteConfigClient::DefaultInstance() {
  auto& slot = DefaultSlot();
  if (!slot) slot = std::make_unique<RemoteConfigClient>();
  return *slot;
}

void RemoteConfigClient::ResetDefaultInstance() {
  // References from an earlier DefaultInstance call are invalid after this; the next call builds a
  // new client from the configuration of that moment.
  DefaultSlot().reset();
}

void RemoteConfigClient::Fetch(double cacheExpirationSeconds, FetchCallback done) {
  if (!HasEndpoint()) {
    // Nothing to ask: an empty set of values, every key reads as "".
    _hasFetched = true;
    if (done) done(true, {});
    return;
  }
  // While a request runs, even a fresh cache is passed over and the caller joins it. With an
  // expiry of 10 and a success at second 100, a call at 105 is answered at once and one at 110
  // sends a request; an expiry of 0 always asks.
  if (_hasFetched && _operation == nullptr &&
      Clock::MonotonicSeconds() - _lastFetchSeconds < cacheExpirationSeconds) {
    if (done) done(true, {});
    return;
  }
  if (done) _waiting.push_back(std::move(done));
  if (_operation) return;  // joins the fetch in flight

  HttpRequest request = HttpRequest::Get(_url);
  request.headers.Set("Accept", "application/json");
  if (!_apiKey.empty()) request.headers.Set(std::string(kApiKeyHeader), _apiKey);
  HttpClient& client = _client != nullptr ? *_client : HttpClient::Shared();
  // The operation is cancelled by the destructor, so `this` outlives the reply.
  _operation = client.Send(std::move(request), [this](HttpResponse response) { OnReply(response); });
}

void RemoteConfigClient::OnReply(const HttpResponse& response) {
  // Cleared before the callbacks run, so that a Fetch made from one of them does not join the
  // finished request.
  _operation.reset();
  if (!response.Ok()) {
    FinishAll(false, "Remote config fetch failed: " + response.Describe());
    return;
  }
  std::string error;
  auto values = ParseValues(response.Text(), &error);
  if (!values) {
    FinishAll(false, "Remote config reply is not usable: " + error + " (" + response.url + ")");
    return;
  }
  _fetched = std::move(*values);
  _hasFetched = true;
  _pendingActivation = true;
  // Only a success moves the time, so a failure does not extend the cache.
  _lastFetchSeconds = Clock::MonotonicSeconds();
  FinishAll(true, {});
}

void RemoteConfigClient::FinishAll(bool success, const std::string& error) {
  // The list is moved out first: a callback may call Fetch, which adds to _waiting and would
  // otherwise change the vector being walked.
  std::vector<FetchCallback> waiting = std::move(_waiting);
  _waiting.clear();
  for (auto& callback : waiting) callback(success, error);
}

bool RemoteConfigClient::Activate() {
  if (!_pendingActivation) return false;
  _pendingActivation = false;
  // A copy, so _fetched stays whole. Keys missing from the latest reply disappear from the active
  // set too.
  _active = _fetched;
  return true;
}

std::string RemoteConfigClient::GetString(std::string_view key) const {
  auto it = _active.find(key);
  return it != _active.end() ? it->second : std::string();
}

std::optional<std::map<std::string, std::string, std::less<>>> RemoteConfigClient::ParseValues(
    std::string_view body, std::string* error) {
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
  // catches.
  nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    if (error != nullptr) *error = "the body is not a JSON object";
    return std::nullopt;
  }
  // Values that are not texts are kept as their JSON text, written out recursively.
  if (!JsonDepth::Within(json)) {
    if (error != nullptr) *error = "the body is " + JsonDepth::TooDeepMessage();
    return std::nullopt;
  }
  std::map<std::string, std::string, std::less<>> values;
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (it->is_null()) continue;
    // Texts are taken directly because dump would keep their quotes. {"a": 5, "b": true, "c":
    // null} gives a = "5" and b = "true", with no entry for c.
    values[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
  }
  return values;
}

}  // namespace engine
