#pragma once
// Sign-in at our cloud server: a credential from a sign-in stand-in (the
// platform's id token, the social network's access token) becomes a session,
// which the database client sends with every request as a bearer header.
// The session and the signed-in user live in the secure store only (read
// from it at each use), so they survive a restart and go when the store is
// cleared; the session never reaches a log line, an address or the profile.
//
//   auth.SignIn(AuthClient::Credential{"platform", idToken}, [&](const AuthClient::Result& result) {
//     if (result.status == AuthClient::Status::Succeeded) Use(result.user.id);
//   });
//   auth.SignOut();
//
// Requests share the cloud connection's queue with the database requests, in
// call order: a sign-out issued after a write lets that write land first.
// Main thread only; callbacks run on the main thread, never inside the call.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/EnumNames.h"

namespace engine {

class CloudConnection;
class SecureStore;
struct HttpResponse;

class AuthClient {
 public:
  // The secure-store entry of the session and its user.
  static constexpr std::string_view kSessionKey = "CloudSession";

  struct Credential {
    std::string provider;  // the stand-in that issued the token: "platform", "social"
    std::string token;     // a credential: never log it
  };
  struct User {
    std::string id;  // the account key
    std::string displayName;
    std::string provider;
  };
  // Cancelled: SignOut was called before the answer arrived (the new
  // session is dropped and signed out at the server).
  enum class Status { Succeeded = 0, Cancelled = 1, Faulted = 2 };
  struct Result {
    Status status = Status::Faulted;
    User user;          // when Succeeded
    std::string error;  // when Faulted; free of credentials
  };
  using SignInCallback = std::function<void(const Result& result)>;
  // ok false: the server did not confirm; the session is gone here anyway.
  using SignOutCallback = std::function<void(bool ok, const std::string& error)>;

  // Neither is owned; both outlive the client.
  AuthClient(CloudConnection& connection, SecureStore& store);
  ~AuthClient();
  AuthClient(const AuthClient&) = delete;
  AuthClient& operator=(const AuthClient&) = delete;

  // Replaces the session on success; a refused or failed sign-in keeps the
  // one there was.
  void SignIn(Credential credential, SignInCallback done);
  // Forgets the session and its user at once (here and in the secure
  // store), then ends the session at the server.
  void SignOut(SignOutCallback done = {});

  // The signed-in user, if any.
  std::optional<User> CurrentUser() const;
  bool IsSignedIn() const { return CurrentUser().has_value(); }

  // The bearer value of the current session, empty when signed out. For the
  // cloud clients only: a credential, never log it.
  std::string SessionForRequests() const;

 private:
  struct Session {
    std::string token;
    User user;
  };
  std::optional<Session> ReadSession() const;
  bool StoreSession(const Session& session);
  void EndAtServer(const std::string& token, SignOutCallback done);
  void OnSignInAnswer(uint64_t epoch, const HttpResponse& response, const SignInCallback& done);

  CloudConnection& _connection;
  SecureStore& _store;
  // Counts sign-outs; a sign-in answered after one is cancelled.
  uint64_t _epoch = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine

PD_ENUM_NAMES(engine::AuthClient::Status, "Engine.AuthClient.Status",
              {"Succeeded", engine::AuthClient::Status::Succeeded},
              {"Cancelled", engine::AuthClient::Status::Cancelled},
              {"Faulted", engine::AuthClient::Status::Faulted})
