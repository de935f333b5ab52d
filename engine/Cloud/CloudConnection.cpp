#include "engine/Cloud/CloudConnection.h"

#include <nlohmann/json.hpp>

#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Console.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Utf8Text.h"

namespace engine {

namespace {

std::string CheckedBaseUrl(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  if (url.empty()) return url;
  if (!url.starts_with("https://")) {
    Console::Warning("Cloud: the database address is not an https address; the cloud connection stays off");
    return {};
  }
  return url;
}

}  // namespace

CloudConnection::CloudConnection(std::string baseUrl, HttpClient* client)
    : _baseUrl(CheckedBaseUrl(std::move(baseUrl))), _client(client) {}

CloudConnection::CloudConnection(const AppConfig& config)
    : CloudConnection(config.GetString(AppConfig::kDatabaseUrl), nullptr) {}

CloudConnection::~CloudConnection() {
  *_alive = false;
  if (_current) _current->Cancel();
}

HttpClient& CloudConnection::Client() const {
  return _client != nullptr ? *_client : HttpClient::Shared();
}

void CloudConnection::Send(std::string method, std::string path, HttpHeaders headers, std::string body,
                           HttpClient::Callback done) {
  if (!IsOn()) {
    // Nothing to talk to: the request fails on a later frame, like one that
    // found no server.
    auto response = std::make_shared<HttpResponse>();
    response->error = HttpErrorKind::Connection;
    response->errorMessage = "no cloud server is configured (DatabaseUrl)";
    response->url = path;
    Post([done = std::move(done), response] {
      if (done) done(std::move(*response));
    });
    return;
  }
  Entry entry;
  entry.request.method = std::move(method);
  entry.request.url = _baseUrl + path;
  entry.request.headers = std::move(headers);
  entry.request.body.assign(body.begin(), body.end());
  entry.done = std::move(done);
  _queue.push_back(std::move(entry));
  // A request whose client was torn down never answers; it must not hold up
  // the ones after it.
  if (_current && _current->IsCancelled()) _current.reset();
  if (!_current) SendNext();
}

void CloudConnection::Post(std::function<void()> fn) {
  auto guarded = [alive = std::weak_ptr<bool>(_alive), fn = std::move(fn)] {
    auto live = alive.lock();
    if (live && *live) fn();
  };
  if (_client != nullptr) {
    _client->Options().dispatcher(std::move(guarded));
  } else {
    MainThreadQueue::Post(std::move(guarded));
  }
}

void CloudConnection::SendNext() {
  if (_current || _queue.empty()) return;
  Entry entry = std::move(_queue.front());
  _queue.pop_front();
  auto done = std::make_shared<HttpClient::Callback>(std::move(entry.done));
  _current = Client().Send(std::move(entry.request), [this, done](HttpResponse response) {
    // Runs on the main thread; a destroyed connection cancelled it first.
    _current.reset();
    // The next request goes out before the answer is handled, so a handler
    // that throws cannot stall the queue.
    SendNext();
    if (*done) (*done)(std::move(response));
  });
}

std::string CloudConnection::DescribeFailure(const HttpResponse& response) {
  std::string text = response.Describe();
  if (response.error != HttpErrorKind::Protocol) return text;
  nlohmann::json body = nlohmann::json::parse(response.Text(), nullptr, false);
  if (body.is_object() && body.contains("error") && body["error"].is_string()) {
    text += ": " + Utf8Text::CutBytes(body["error"].get<std::string>(), 200);
  }
  return text;
}

}  // namespace engine
