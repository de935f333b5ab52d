/*
 * Turns reads, writes and deletes of one child into HTTP requests on the shared connection. The
 * three public calls differ only in the method, body and read flag they pass to Request, which
 * checks the names, attaches the session and queues the request. ToResult then maps the answer to
 * a Result.
 */
#include "engine/Cloud/DatabaseClient.h"

#include <nlohmann/json.hpp>

#include "engine/Cloud/AuthClient.h"
#include "engine/Cloud/CloudConnection.h"
#include "engine/Cloud/DatabaseKeys.h"
#include "engine/Net/HttpResponse.h"

namespace engine {

DatabaseClient::DatabaseClient(CloudConnection& connection, AuthClient& auth)
    : _connection(connection), _auth(auth) {}

DatabaseClient::~DatabaseClient() {
  *_alive = false;
}

bool DatabaseClient::IsOn() const {
  return _connection.IsOn();
}

void DatabaseClient::Read(std::string_view node, std::string_view child, Callback done) {
  Request("GET", node, child, std::string(), true, std::move(done));
}

void DatabaseClient::Set(std::string_view node, std::string_view child, std::string text, Callback done) {
  Request("PUT", node, child, std::move(text), false, std::move(done));
}

void DatabaseClient::Delete(std::string_view node, std::string_view child, Callback done) {
  Request("DELETE", node, child, std::string(), false, std::move(done));
}

void DatabaseClient::Request(const char* method, std::string_view node, std::string_view child,
                             std::string body, bool isRead, Callback done) {
  // Both the refusal and the real answer go through this wrapper, so neither calls back once the
  // client is destroyed, and an empty callback is harmless.
  auto guarded = [alive = std::weak_ptr<bool>(_alive), done = std::move(done)](const Result& result) {
    auto live = alive.lock();
    if (live && *live && done) done(result);
  };
  if (!DatabaseKeys::IsValidKey(node) || !DatabaseKeys::IsValidKey(child)) {
    Result refused;
    refused.error = "database request refused: the node or child name is not a valid key";
    // Posted instead of called directly, so a caller never sees its callback run before the call
    // returns.
    _connection.Post([guarded, refused] { guarded(refused); });
    return;
  }
  std::string path = "/db/" + std::string(node) + "/" + std::string(child);
  HttpHeaders headers;
  // Read now, not when the queue reaches the request: a write queued before a sign-out still
  // carries the old session.
  std::string session = _auth.SessionForRequests();
  if (!session.empty()) headers.Set("Authorization", "Bearer " + session);
  if (!isRead && std::string_view(method) == "PUT") headers.Set("Content-Type", "text/plain; charset=utf-8");
  _connection.Send(method, std::move(path), std::move(headers), std::move(body),
                   [guarded, isRead](HttpResponse response) { guarded(ToResult(response, isRead)); });
}

DatabaseClient::Result DatabaseClient::ToResult(const HttpResponse& response, bool isRead) {
  Result result;
  if (!response.Ok()) {
    result.error = CloudConnection::DescribeFailure(response);
    return result;
  }
  // For writes and deletes a successful status is enough; the body is ignored.
  if (!isRead) {
    result.ok = true;
    return result;
  }
  nlohmann::json root = nlohmann::json::parse(response.Text(), nullptr, false);
  auto exists = root.is_object() ? root.find("exists") : root.end();
  // The object test comes first, so the iterator is dereferenced only when it belongs to a real
  // member.
  if (!root.is_object() || exists == root.end() || !exists->is_boolean()) {
    result.error = "the database's answer is not readable (" + response.url + ")";
    return result;
  }
  if (exists->get<bool>()) {
    auto value = root.find("value");
    if (value == root.end() || !value->is_string()) {
      result.error = "the database's answer holds no text (" + response.url + ")";
      return result;
    }
    result.exists = true;
    result.value = value->get<std::string>();
  }
  // Also reached for {"exists": false}: an absent child is a successful read with an empty value,
  // not an error.
  result.ok = true;
  return result;
}

}  // namespace engine
