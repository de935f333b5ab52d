#pragma once
// The realtime database on our cloud server: a top-level node holds named
// children whose values are texts; this client reads, sets and deletes one
// child at a time.
//
//   GET    /db/<node>/<child>   -> {"exists": true, "value": "<text>"} or {"exists": false}
//   PUT    /db/<node>/<child>   (the text as the body)
//   DELETE /db/<node>/<child>
//
// Every request carries the authentication client's session, as it is when
// the call is made, in an "Authorization: Bearer" header; the server decides
// what that session may touch and refuses the rest. Requests run one at a
// time in call order on the cloud connection; each callback runs once, on
// the main thread, on a later frame than the call. A name that is no valid
// key (DatabaseKeys::IsValidKey) is refused without a request. With the
// connection off every request ends faulted on a later frame.
//
//   database.Read("Accounts_6", key, [](const DatabaseClient::Result& result) {
//     if (!result.ok) Log(result.error);
//     else if (result.exists) Parse(result.value);
//   });
//   database.Set("Users_6", id, profileText);
//
// Main thread only. Destroying the client drops its callbacks; requests
// already handed to the connection still go out.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AuthClient;
class CloudConnection;
struct HttpResponse;

class DatabaseClient {
 public:
  struct Result {
    bool ok = false;      // false: faulted (no answer, refused, unreadable answer)
    bool exists = false;  // reads: the child exists
    std::string value;    // reads: its text
    std::string error;    // when faulted; free of credentials
  };
  using Callback = std::function<void(const Result& result)>;

  // Neither is owned; both outlive the client.
  DatabaseClient(CloudConnection& connection, AuthClient& auth);
  ~DatabaseClient();
  DatabaseClient(const DatabaseClient&) = delete;
  DatabaseClient& operator=(const DatabaseClient&) = delete;

  bool IsOn() const;

  void Read(std::string_view node, std::string_view child, Callback done);
  void Set(std::string_view node, std::string_view child, std::string text, Callback done = {});
  void Delete(std::string_view node, std::string_view child, Callback done = {});

 private:
  void Request(const char* method, std::string_view node, std::string_view child, std::string body,
               bool isRead, Callback done);
  static Result ToResult(const HttpResponse& response, bool isRead);

  CloudConnection& _connection;
  AuthClient& _auth;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
