#pragma once
// The connection to our cloud server (database and sign-in), shared by the
// database client and the authentication client of one game instance.
//
// Requests go out one at a time, in call order: the next one is sent when
// the answer to the one before has arrived, so a write that allows another
// (an account link before the profile it names) always lands first. Answers
// run on the main thread through the HTTPS client's dispatcher.
//
// The server's address is the app configuration's DatabaseUrl
// ("https://host[:port]"). Without one, or with an address that is not
// https, the connection is off: every request ends on a later frame with a
// connection error and nothing is sent.
//
// Main thread only. Destroying the connection drops what is queued and the
// request in flight; their callbacks never run.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/Net/HttpClient.h"

namespace engine {

class AppConfig;

class CloudConnection {
 public:
  // The server's address (empty: off); `client` is not owned and must
  // outlive the connection (null: the shared client).
  explicit CloudConnection(std::string baseUrl, HttpClient* client = nullptr);
  // DatabaseUrl of the configuration, the shared client.
  explicit CloudConnection(const AppConfig& config);
  ~CloudConnection();
  CloudConnection(const CloudConnection&) = delete;
  CloudConnection& operator=(const CloudConnection&) = delete;

  bool IsOn() const { return !_baseUrl.empty(); }
  // Without a trailing slash; empty when off.
  const std::string& BaseUrl() const { return _baseUrl; }

  // Queues a request to BaseUrl() + path ("/db/Users_6/..."). `done` runs on
  // the main thread with the answer.
  void Send(std::string method, std::string path, HttpHeaders headers, std::string body,
            HttpClient::Callback done);
  // Runs `fn` on the main thread on a later frame (through the client's
  // dispatcher), unless the connection is destroyed first.
  void Post(std::function<void()> fn);
  // Requests queued or in flight.
  size_t Pending() const { return _queue.size() + (_current ? 1 : 0); }

  // A failed answer for a log line or a caller: the HTTPS client's
  // description and the server's reason ({"error": "..."}), if it gave one.
  static std::string DescribeFailure(const HttpResponse& response);

 private:
  struct Entry {
    HttpRequest request;
    HttpClient::Callback done;
  };

  HttpClient& Client() const;
  void SendNext();

  std::string _baseUrl;
  HttpClient* _client = nullptr;
  std::deque<Entry> _queue;
  std::shared_ptr<HttpOperation> _current;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
