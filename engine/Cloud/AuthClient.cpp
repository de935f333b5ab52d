/*
 * Turns a credential into a stored session and ends that session again, here and at the server.
 * SignIn posts the credential and OnSignInAnswer decides whether the returned session is kept,
 * dropped or reported as a failure. The object holds no copy of the session: CurrentUser and
 * SessionForRequests both go through ReadSession to the secure store. The sign-out counter and the
 * alive flag let a late answer find out that it is no longer wanted.
 */
#include "engine/Cloud/AuthClient.h"

#include <nlohmann/json.hpp>

#include "engine/Cloud/CloudConnection.h"
#include "engine/Cloud/DatabaseKeys.h"
#include "engine/Core/Console.h"
#include "engine/Device/SecureStore.h"
#include "engine/Net/HttpResponse.h"

namespace engine {

namespace {

constexpr std::string_view kSignInPath = "/auth/signIn";
constexpr std::string_view kSignOutPath = "/auth/signOut";

// With the replace handler, invalid UTF-8 in a token or name becomes the replacement character;
// the default handler would throw here.
std::string Dump(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A missing member and one of another type both read as empty, so callers need only test for
// emptiness.
std::string StringMember(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

HttpHeaders JsonHeaders() {
  HttpHeaders headers;
  headers.Set("Content-Type", "application/json");
  return headers;
}

}  // namespace

AuthClient::AuthClient(CloudConnection& connection, SecureStore& store)
    : _connection(connection), _store(store) {}

AuthClient::~AuthClient() {
  *_alive = false;
}

std::optional<AuthClient::Session> AuthClient::ReadSession() const {
  std::optional<std::string> text = _store.Get(kSessionKey);
  if (!text) return std::nullopt;
  // Parsing without exceptions yields a discarded value for damaged text. It is not an object, so
  // a broken entry reads as signed out.
  nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  if (root.is_object() && root.contains("user") && root["user"].is_object()) {
    Session session{StringMember(root, "session"),
                    {StringMember(root["user"], "id"), StringMember(root["user"], "displayName"),
                     StringMember(root["user"], "provider")}};
    // Token and account key are required; an empty display name or provider is accepted.
    if (!session.token.empty() && DatabaseKeys::IsValidKey(session.user.id)) return session;
  }
  return std::nullopt;
}

bool AuthClient::StoreSession(const Session& session) {
  nlohmann::json root = {{"session", session.token},
                         {"user",
                          {{"id", session.user.id},
                           {"displayName", session.user.displayName},
                           {"provider", session.user.provider}}}};
  return _store.Set(kSessionKey, Dump(root));
}

std::optional<AuthClient::User> AuthClient::CurrentUser() const {
  std::optional<Session> session = ReadSession();
  if (!session) return std::nullopt;
  return session->user;
}

std::string AuthClient::SessionForRequests() const {
  std::optional<Session> session = ReadSession();
  return session ? session->token : std::string();
}

void AuthClient::SignIn(Credential credential, SignInCallback done) {
  nlohmann::json body = {{"provider", credential.provider}, {"token", credential.token}};
  // The count at the time of the call travels with the request, to be compared when the answer
  // arrives.
  uint64_t epoch = _epoch;
  _connection.Send(
      "POST", std::string(kSignInPath), JsonHeaders(), Dump(body),
      [this, alive = std::weak_ptr<bool>(_alive), epoch, done = std::move(done)](HttpResponse response) {
        // The answer can arrive after this client is destroyed, so the flag is checked before any
        // member is touched.
        auto live = alive.lock();
        if (!live || !*live) return;
        OnSignInAnswer(epoch, response, done);
      });
}

// The result starts as Faulted, so the failure branches only fill in the error text.
void AuthClient::OnSignInAnswer(uint64_t epoch, const HttpResponse& response, const SignInCallback& done) {
  Result result;
  Session session;
  if (!response.Ok()) {
    result.error = "sign-in failed: " + CloudConnection::DescribeFailure(response);
  } else {
    nlohmann::json root = nlohmann::json::parse(response.Text(), nullptr, false);
    if (root.is_object() && root.contains("user") && root["user"].is_object()) {
      session = {StringMember(root, "session"),
                 {StringMember(root["user"], "id"), StringMember(root["user"], "displayName"),
                  StringMember(root["user"], "provider")}};
    }
    if (session.token.empty() || !DatabaseKeys::IsValidKey(session.user.id)) {
      result.error = "sign-in failed: the server's answer is not a session (" + response.url + ")";
      // Clearing the session makes the block below skip it, so nothing incomplete is stored.
      session = {};
    }
  }
  if (!session.token.empty()) {
    // Example: sent at count 0, then SignOut raises it to 1; 0 != 1, so the new session is ended
    // and never stored.
    if (epoch != _epoch) {
      // Signed out while the answer was on its way: the session is not
      // wanted any more.
      result.status = Status::Cancelled;
      EndAtServer(session.token, {});
    } else if (!StoreSession(session)) {
      result.error = "sign-in failed: the session could not be kept on this device";
      // A session that could not be stored would be lost here while still open at the server, so
      // it is ended there.
      EndAtServer(session.token, {});
    } else {
      result.status = Status::Succeeded;
      result.user = session.user;
    }
  }
  if (done) done(result);
}

void AuthClient::SignOut(SignOutCallback done) {
  // Raised even when nobody is signed in, because a sign-in may still be in flight.
  ++_epoch;
  // The token must be read before the entry is removed, or there would be nothing to send to the
  // server.
  std::string token = SessionForRequests();
  _store.Remove(kSessionKey);
  EndAtServer(token, std::move(done));
}

// Takes the token as an argument because the store no longer holds it, or never did. The answer
// handler uses only the callback, not this client.
void AuthClient::EndAtServer(const std::string& token, SignOutCallback done) {
  if (token.empty()) {
    // Nothing to end; still answered on a later frame.
    if (done) _connection.Post([done = std::move(done)] { done(true, std::string()); });
    return;
  }
  HttpHeaders headers = JsonHeaders();
  headers.Set("Authorization", "Bearer " + token);
  _connection.Send("POST", std::string(kSignOutPath), std::move(headers), "{}",
                   [done = std::move(done)](HttpResponse response) {
                     if (!done) return;
                     if (response.Ok()) {
                       done(true, std::string());
                     } else {
                       done(false, "sign-out failed: " + CloudConnection::DescribeFailure(response));
                     }
                   });
}

}  // namespace engine
