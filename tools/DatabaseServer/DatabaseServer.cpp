#include "DatabaseServer/DatabaseServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "engine/Cloud/DatabaseKeys.h"
#include "engine/Cloud/SignedToken.h"
#include "engine/Core/Utf8Text.h"

namespace tools {

namespace {

using engine::DatabaseKeys;
using engine::SignedToken;

// Written as hex this is 64 characters, the length Authenticate demands.
constexpr size_t kSessionBytes = 32;
constexpr size_t kMaxSignInBodyBytes = 16 * 1024;
constexpr size_t kMaxLinkBytes = 4 * 1024;
constexpr size_t kMaxLinkTextBytes = 256;
// Expired sessions and token ids are dropped at start and then at most this often.
constexpr int64_t kSweepSeconds = 60;

std::string Hex(const unsigned char* bytes, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

// SHA-256 as 64 hex digits. Sessions are added, found and removed under this hash, so the store
// never receives the session token itself.
std::string HashOf(std::string_view token) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(token.data(), token.size(), digest, &length, EVP_sha256(), nullptr);
  return Hex(digest, length);
}

// Empty when the random source fails; SignIn has to check for that before it stores a session.
std::string NewSessionToken() {
  unsigned char bytes[kSessionBytes];
  if (RAND_bytes(bytes, sizeof(bytes)) != 1) return {};
  return Hex(bytes, sizeof(bytes));
}

std::string ErrorBody(std::string_view reason) {
  return nlohmann::json{{"error", reason}}.dump();
}

// Serializing a string to JSON throws on bytes that are not UTF-8, which serves as the check. A
// value that fails it could not be put into the JSON answer to a later GET.
bool IsUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

// A profile id as the game writes it in a link: a canonical GUID or empty.
bool IsLinkId(const nlohmann::json& value) {
  if (!value.is_string()) return false;
  const std::string& id = value.get_ref<const std::string&>();
  return id.empty() || DatabaseKeys::IsCanonicalGuid(id);
}

bool IsLinkText(const nlohmann::json& value) {
  return value.is_string() && value.get_ref<const std::string&>().size() <= kMaxLinkTextBytes;
}

// A link is exactly {"DeviceName": text, "UserId": id, "LastUpdateTime":
// text, "PreviousUserId": id} of at most kMaxLinkBytes; what it holds is the
// profile id it names (empty when it names none). Nothing for any other text.
std::optional<std::string> ParseLink(std::string_view text) {
  if (text.size() > kMaxLinkBytes) return std::nullopt;
  nlohmann::json link = nlohmann::json::parse(text, nullptr, false);
  // Four members in all, with each of the four names found below, means there is no unknown one.
  // An absent name reads as null and fails the string checks.
  if (!link.is_object() || link.size() != 4) return std::nullopt;
  auto member = [&](const char* name) {
    auto it = link.find(name);
    return it == link.end() ? nlohmann::json() : *it;
  };
  if (!IsLinkText(member("DeviceName")) || !IsLinkText(member("LastUpdateTime")) ||
      !IsLinkId(member("UserId")) || !IsLinkId(member("PreviousUserId"))) {
    return std::nullopt;
  }
  return link["UserId"].get<std::string>();
}

// The profile id a stored link names, for the linked-id column.
std::optional<std::string> LinkedIdOf(std::string_view node, std::string_view value) {
  if (node != DatabaseServer::kAccountsNode) return std::nullopt;
  nlohmann::json link = nlohmann::json::parse(value, nullptr, false);
  if (!link.is_object()) return std::nullopt;
  auto it = link.find("UserId");
  // Looser than ParseLink: the other members do not matter here. An empty UserId is no GUID and
  // gives nothing, as it does in Node.
  if (it == link.end() || !it->is_string() || !DatabaseKeys::IsCanonicalGuid(it->get<std::string>()))
    return std::nullopt;
  return it->get<std::string>();
}

std::string RequestLine(const httplib::Request& request, int status) {
  return request.method + " " + engine::Utf8Text::ForLog(request.path) + " -> " + std::to_string(status);
}

}  // namespace

// _guard and _store are built from the member _options, as the parameter has been moved from; the
// class must declare _options before them.
DatabaseServer::DatabaseServer(Options options)
    : _options(std::move(options)), _guard(_options.listener), _store(_options.folder) {}

DatabaseServer::~DatabaseServer() {
  Stop();
}

void DatabaseServer::Log(const std::string& line) const {
  if (_options.log) {
    _options.log(line);
  } else {
    std::cout << line << std::endl;
  }
}

// Goes from store to certificate to port to thread. A failure on the way drops the listener and
// closes the store, so Start can be tried again; if the thread exists already, nothing changes and
// the result is true.
bool DatabaseServer::Start(std::string* error) {
  auto fail = [&](std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    _server.reset();
    _store.Close();
    return false;
  };
  if (_thread.joinable()) return true;
  {
    std::string reason;
    if (!Load(&reason)) return fail(reason);
  }
  _server = std::make_unique<httplib::SSLServer>(_options.certificateFile.c_str(), _options.keyFile.c_str());
  if (!_server->is_valid()) return fail("the server certificate or key is not accepted");
  // One byte above the limit, so that a value just too large still reaches Node, which answers 413
  // and logs the account. With a limit of 1000, a body of 1001 gets there and one of 1002 is
  // turned away by the listener.
  _server->set_payload_max_length(_options.maxValueBytes + 1);
  _guard.Apply(*_server);
  Route(*_server);
  _server->set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
    // Unknown paths, bodies over the limit and the like get a JSON reason
    // too; the answers of the routes have theirs (and their log line).
    if (!response.body.empty()) return;
    std::string reason = response.status == 413 ? "the value is too large" : "no such resource";
    response.set_content(ErrorBody(reason), "application/json");
    Log(RequestLine(request, response.status));
  });
  if (_options.port == 0) {
    _port = _server->bind_to_any_port("127.0.0.1");
  } else {
    _port = _server->bind_to_port("127.0.0.1", _options.port) ? _options.port : -1;
  }
  if (_port <= 0)
    return fail("cannot listen on 127.0.0.1" + (_options.port ? ":" + std::to_string(_options.port) : ""));
  _guard.Listening();
  _thread = std::thread([this] { _server->listen_after_bind(); });
  // The socket listens already; wait until the accept loop runs so that
  // Stop() cannot miss it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!_server->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  return true;
}

// Checks the secret before opening the store, so that this failure leaves nothing to close.
// Expired records go at once, and setting _lastSweep puts the next sweep at least kSweepSeconds
// later.
bool DatabaseServer::Load(std::string* error) {
  auto fail = [&](std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    return false;
  };
  if (_options.signingSecret.empty()) return fail("no signing secret is set");
  std::string reason;
  if (!_store.Open(
          &reason, [this](const std::string& line) { Log(line); }, &LinkedIdOf))
    return fail(reason);
  int64_t now = SignedToken::NowUnixSeconds();
  _store.RemoveExpired(now);
  _lastSweep = now;
  return true;
}

// The routes capture this object, so it must outlive their use by the listener. No thread, guard
// or error handler is set up here, which leaves Stop just the store to close.
bool DatabaseServer::Mount(httplib::Server& listener, std::string* error) {
  if (!Load(error)) return false;
  Route(listener);
  return true;
}

// The order matters: the join waits until the listener has finished its requests, and only then
// may the listener and the store they use go away. A second call finds no thread to join.
void DatabaseServer::Stop() {
  if (_thread.joinable()) {
    _server->stop();
    _thread.join();
  }
  _server.reset();
  _store.Close();
}

// Sign-ins may arrive together: with _lastSweep at 100, two at 160 can both pass the time check,
// but the exchange succeeds for one, which sweeps; the other finds 160 instead of 100 and returns.
void DatabaseServer::SweepExpired(int64_t now) {
  int64_t last = _lastSweep.load();
  if (now - last < kSweepSeconds || !_lastSweep.compare_exchange_strong(last, now)) return;
  _store.RemoveExpired(now);
}

bool DatabaseServer::IsRunning() const {
  return _server && _server->is_running();
}

std::string DatabaseServer::Url() const {
  return "https://127.0.0.1:" + std::to_string(_port);
}

std::optional<std::string> DatabaseServer::Value(std::string_view node, std::string_view child) const {
  return _store.Value(node, child);
}

// For callers in the process: asks for no session and applies none of Node's checks, but works out
// the linked id, so that a link put this way opens its profile too.
bool DatabaseServer::Put(std::string_view node, std::string_view child, std::string value) {
  return _store.Put(node, child, value, LinkedIdOf(node, value));
}

size_t DatabaseServer::SessionCount() const {
  return _store.SessionCount();
}

void DatabaseServer::Route(httplib::Server& listener) {
  listener.Post("/auth/signIn", [this](const httplib::Request& request, httplib::Response& response) {
    Reply(request, response, SignIn(request));
  });
  listener.Post("/auth/signOut", [this](const httplib::Request& request, httplib::Response& response) {
    Reply(request, response, SignOut(request));
  });
  auto node = [this](const httplib::Request& request, httplib::Response& response) {
    Reply(request, response, Node(request, request.matches[1].str(), request.matches[2].str()));
  };
  // One child level below a top-level node; anything deeper finds no route.
  static constexpr const char* kNodePath = R"(/db/([^/]+)/([^/]+))";
  listener.Get(kNodePath, node);
  listener.Put(kNodePath, node);
  listener.Delete(kNodePath, node);
}

void DatabaseServer::Reply(const httplib::Request& request, httplib::Response& response,
                           const Answer& answer) {
  response.status = answer.status;
  response.set_content(answer.body, "application/json");
  // The note goes to the log and not to the client.
  std::string line = RequestLine(request, answer.status);
  if (!answer.note.empty()) line += " (" + answer.note + ")";
  Log(line);
}

// A wrong scheme, a wrong length and an unknown or expired session all give nothing, so callers
// answer each with the same 401. The hash is returned as well because SignOut removes the session
// by it.
std::optional<DatabaseServer::Session> DatabaseServer::Authenticate(const httplib::Request& request) const {
  std::string header = request.get_header_value("Authorization");
  constexpr std::string_view kBearer = "Bearer ";
  if (!std::string_view(header).starts_with(kBearer)) return std::nullopt;
  std::string token = header.substr(kBearer.size());
  if (token.size() != kSessionBytes * 2) return std::nullopt;
  std::string hash = HashOf(token);
  std::optional<DatabaseStore::SessionRecord> record =
      _store.LiveSession(hash, SignedToken::NowUnixSeconds());
  if (!record) return std::nullopt;
  return Session{hash, *record};
}

DatabaseServer::Answer DatabaseServer::SignIn(const httplib::Request& request) {
  if (request.body.size() > kMaxSignInBodyBytes)
    return {413, ErrorBody("the sign-in request is too large"), ""};
  nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains("token") || !body["token"].is_string()) {
    return {400, ErrorBody("the sign-in request names no token"), ""};
  }
  std::string provider = body.value("provider", std::string());
  std::string reason;
  int64_t now = SignedToken::NowUnixSeconds();
  std::optional<SignedToken::Claims> claims =
      SignedToken::Verify(body["token"].get<std::string>(), _options.signingSecret, now, &reason);
  if (!claims) return {401, ErrorBody("sign-in refused: " + reason), "refused: " + reason};
  if (!provider.empty() && provider != claims->provider) {
    reason = "the token is not from the provider named";
    return {401, ErrorBody("sign-in refused: " + reason), "refused: " + reason};
  }
  // Made before the store is touched, so a failure here does not use up the sign-in token.
  std::string token = NewSessionToken();
  if (token.empty()) return {500, ErrorBody("no session could be made"), "no random bytes"};
  DatabaseStore::SessionRecord record{claims->accountId, claims->name, claims->provider,
                                      now + _options.sessionLifetimeSeconds};
  SweepExpired(now);
  // The sign-in token's id and expiry go in with the session, in one call that reports TokenUsed
  // for an id spent before. A configured limit of 0 sessions counts as 1.
  DatabaseStore::SignIn made = _store.AddSession(HashOf(token), record, claims->id, claims->expiresAt,
                                                 std::max<size_t>(1, _options.maxSessionsPerAccount));
  if (made == DatabaseStore::SignIn::TokenUsed) {
    reason = "the token was used already";
    return {401, ErrorBody("sign-in refused: " + reason), "refused: " + reason};
  }
  if (made != DatabaseStore::SignIn::Made)
    return {500, ErrorBody("the session could not be stored"), "disk write failed"};
  nlohmann::json answer = {
      {"session", token},
      {"user",
       {{"id", record.accountId}, {"displayName", record.displayName}, {"provider", record.provider}}}};
  return {200, answer.dump(), "account " + record.accountId + ", provider " + record.provider};
}

DatabaseServer::Answer DatabaseServer::SignOut(const httplib::Request& request) {
  std::optional<Session> session = Authenticate(request);
  if (!session) return {401, ErrorBody("no valid session"), "no valid session"};
  bool stored = _store.RemoveSession(session->hash);
  if (!stored) return {500, ErrorBody("the sign-out could not be stored"), "disk write failed"};
  return {200, "{}", "account " + session->record.accountId};
}

// Checks the session, the node, the form of the child name and then ownership, so no value is read
// or changed before the account's right to it is settled.
DatabaseServer::Answer DatabaseServer::Node(const httplib::Request& request, const std::string& node,
                                            const std::string& child) {
  std::optional<Session> session = Authenticate(request);
  if (!session) return {401, ErrorBody("no valid session"), "no valid session"};
  const std::string& account = session->record.accountId;
  bool isAccounts = node == kAccountsNode;
  bool isUsers = node == kUsersNode;
  if (!isAccounts && !isUsers)
    return {404, ErrorBody("no such node"), "account " + account + ", unknown node"};
  if (isAccounts ? !DatabaseKeys::IsValidKey(child) : !DatabaseKeys::IsCanonicalGuid(child)) {
    return {400, ErrorBody("the child name is not valid for this node"), "account " + account + ", bad name"};
  }
  if (isAccounts && child != account) {
    return {403, ErrorBody("another account's link"), "account " + account + " refused"};
  }
  if (isUsers) {
    // Looked up on each request, so a changed link takes effect at once. If the link names profile
    // P, P passes and another profile gets 403; without a link, or with an empty id in it, no
    // profile passes, so the link has to be written first.
    std::optional<std::string> linked = _store.LinkedUserId(kAccountsNode, account);
    if (!linked || *linked != child) {
      return {403, ErrorBody("a profile this account's link does not name"),
              "account " + account + " refused"};
    }
  }
  if (request.method == "GET") {
    std::optional<std::string> value = _store.Value(node, child);
    // A missing child is a 200 with exists false. The value goes out as a JSON string, even when
    // its text is JSON itself.
    nlohmann::json answer = {{"exists", value.has_value()}};
    if (value) answer["value"] = *value;
    return {200, answer.dump(), "account " + account};
  }
  if (request.method == "PUT") {
    const std::string& value = request.body;
    if (value.size() > _options.maxValueBytes) {
      return {413, ErrorBody("the value is too large"), "account " + account + ", too large"};
    }
    if (!IsUtf8(value))
      return {400, ErrorBody("the value is not UTF-8 text"), "account " + account + ", not text"};
    std::optional<std::string> linked;
    if (isAccounts) {
      linked = ParseLink(value);
      if (!linked) {
        return {
            400,
            ErrorBody("a link must be {\"DeviceName\", \"UserId\", \"LastUpdateTime\", \"PreviousUserId\"} "
                      "of at most 4 KiB, its ids profile ids or empty"),
            "account " + account + ", bad link"};
      }
      // A valid link may name no profile; ParseLink gives "" for it and the store gets no linked
      // id, which closes the users node to the account.
      if (linked->empty()) linked.reset();
    }
    bool stored = _store.Put(node, child, value, linked);
    if (!stored)
      return {500, ErrorBody("the value could not be stored"), "account " + account + ", disk write failed"};
    return {200, "{}", "account " + account};
  }
  bool stored = _store.Erase(node, child);
  if (!stored)
    return {500, ErrorBody("the value could not be deleted"), "account " + account + ", disk write failed"};
  return {200, "{}", "account " + account};
}

}  // namespace tools
