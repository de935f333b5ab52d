#pragma once
// The remote-config service: named text values kept on a small HTTPS
// endpoint of our own, so that a deployment can change them without a new
// build. The game reads only a few of them (which cloud folders hold the
// configuration of this app version).
//
// The endpoint (app configuration "RemoteConfigUrl") answers a GET with one
// JSON object of key -> value; a text value is taken as it is, a number or
// flag as its JSON text, null is skipped. When "RemoteConfigApiKey" is set it
// travels in the "X-Api-Key" request header, never in the address, and is
// never logged.
//
//   auto& remote = engine::RemoteConfigClient::DefaultInstance();
//   remote.Fetch(10, [&remote](bool ok, const std::string& error) {
//     if (ok) remote.Activate();
//   });
//   std::string folder = remote.GetString("v_1_0_12");   // "" when absent
//
// Fetched values wait until Activate makes them the ones GetString answers.
// A fetch within the cache expiry of the last successful one reuses its
// values without a request. With no endpoint configured every fetch succeeds
// at once with no values, so every key reads as "". Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HttpClient;
class HttpOperation;
struct HttpResponse;

class RemoteConfigClient {
 public:
  // (success, error text free of secrets)
  using FetchCallback = std::function<void(bool success, const std::string& error)>;

  static constexpr std::string_view kApiKeyHeader = "X-Api-Key";

  // The endpoint and key of the current app configuration, the shared HTTPS
  // client.
  RemoteConfigClient();
  // A given endpoint (empty: none) and key; `client` is not owned and must
  // outlive this object (null: the shared client).
  RemoteConfigClient(std::string url, std::string apiKey, HttpClient* client);
  RemoteConfigClient(const RemoteConfigClient&) = delete;
  RemoteConfigClient& operator=(const RemoteConfigClient&) = delete;
  // Cancels a fetch in flight: its callbacks never run.
  ~RemoteConfigClient();

  // The process-wide instance, made from the app configuration on first use.
  static RemoteConfigClient& DefaultInstance();
  // Drops it (tests, or after the app configuration changed).
  static void ResetDefaultInstance();

  bool HasEndpoint() const { return !_url.empty(); }

  // Fetches the values. The callback runs at once (inside Fetch) when there
  // is no endpoint or the last successful fetch is younger than
  // cacheExpirationSeconds on the monotonic clock; otherwise on the main
  // thread when the reply arrives. A fetch while one is in flight joins it.
  // Failures (no answer, an error status, a body that is not a JSON object)
  // keep the values fetched before.
  void Fetch(double cacheExpirationSeconds, FetchCallback done);
  bool IsFetchInFlight() const { return _operation != nullptr; }

  // Makes the fetched values the active ones; false when there was nothing
  // new to activate.
  bool Activate();

  // The active value of a key; "" when the key is absent or nothing was
  // activated.
  std::string GetString(std::string_view key) const;
  const std::map<std::string, std::string, std::less<>>& ActiveValues() const { return _active; }

  // Parses an endpoint reply; nothing (and `error` set) when it is not a JSON
  // object.
  static std::optional<std::map<std::string, std::string, std::less<>>> ParseValues(std::string_view body,
                                                                                    std::string* error);

 private:
  void OnReply(const HttpResponse& response);
  void FinishAll(bool success, const std::string& error);

  std::string _url;
  std::string _apiKey;
  HttpClient* _client = nullptr;  // null: the shared client
  std::shared_ptr<HttpOperation> _operation;
  std::vector<FetchCallback> _waiting;
  std::map<std::string, std::string, std::less<>> _fetched;
  std::map<std::string, std::string, std::less<>> _active;
  bool _hasFetched = false;
  bool _pendingActivation = false;
  double _lastFetchSeconds = 0;
};

}  // namespace engine
