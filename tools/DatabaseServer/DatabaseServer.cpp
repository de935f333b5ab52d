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

namespace tools {

namespace {

using engine::DatabaseKeys;
using engine::SignedToken;

constexpr size_t kSessionBytes = 32;
constexpr size_t kMaxSignInBodyBytes = 16 * 1024;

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

std::string HashOf(std::string_view token) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(token.data(), token.size(), digest, &length, EVP_sha256(), nullptr);
  return Hex(digest, length);
}

std::string NewSessionToken() {
  unsigned char bytes[kSessionBytes];
  if (RAND_bytes(bytes, sizeof(bytes)) != 1) return {};
  return Hex(bytes, sizeof(bytes));
}

std::string ErrorBody(std::string_view reason) {
  return nlohmann::json{{"error", reason}}.dump();
}

bool IsUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

// The profile id a link names, if it is one.
std::optional<std::string> LinkedUserId(std::string_view linkText) {
  nlohmann::json link = nlohmann::json::parse(linkText, nullptr, false);
  if (!link.is_object()) return std::nullopt;
  auto it = link.find("UserId");
  if (it == link.end() || !it->is_string()) return std::nullopt;
  std::string id = it->get<std::string>();
  if (!DatabaseKeys::IsCanonicalGuid(id)) return std::nullopt;
  return id;
}

}  // namespace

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

bool DatabaseServer::Start(std::string* error) {
  auto fail = [&](std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    return false;
  };
  if (_thread.joinable()) return true;
  if (!Load(error)) return false;
  _server = std::make_unique<httplib::SSLServer>(_options.certificateFile.c_str(), _options.keyFile.c_str());
  if (!_server->is_valid()) return fail("the server certificate or key is not accepted");
  _server->set_payload_max_length(_options.maxValueBytes + 1);
  _guard.Apply(*_server);
  Route(*_server);
  _server->set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
    // Unknown paths, bodies over the limit and the like get a JSON reason
    // too; the answers of the routes have theirs (and their log line).
    if (!response.body.empty()) return;
    std::string reason = response.status == 413 ? "the value is too large" : "no such resource";
    response.set_content(ErrorBody(reason), "application/json");
    Log(request.method + " " + request.path + " -> " + std::to_string(response.status));
  });
  if (_options.port == 0) {
    _port = _server->bind_to_any_port("127.0.0.1");
  } else {
    _port = _server->bind_to_port("127.0.0.1", _options.port) ? _options.port : -1;
  }
  if (_port > 0) _guard.Listening();
  if (_port <= 0)
    return fail("cannot listen on 127.0.0.1" + (_options.port ? ":" + std::to_string(_options.port) : ""));
  _thread = std::thread([this] { _server->listen_after_bind(); });
  // The socket listens already; wait until the accept loop runs so that
  // Stop() cannot miss it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!_server->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  return true;
}

bool DatabaseServer::Load(std::string* error) {
  {
    std::lock_guard lock(_mutex);
    std::string reason;
    if (!_store.Load(&reason)) {
      if (error != nullptr) *error = reason;
      return false;
    }
  }
  if (_options.signingSecret.empty()) {
    if (error != nullptr) *error = "no signing secret is set";
    return false;
  }
  return true;
}

bool DatabaseServer::Mount(httplib::Server& listener, std::string* error) {
  if (!Load(error)) return false;
  Route(listener);
  return true;
}

void DatabaseServer::Stop() {
  if (_thread.joinable()) {
    _server->stop();
    _thread.join();
  }
  _server.reset();
}

bool DatabaseServer::IsRunning() const {
  return _server && _server->is_running();
}

std::string DatabaseServer::Url() const {
  return "https://127.0.0.1:" + std::to_string(_port);
}

std::optional<std::string> DatabaseServer::Value(std::string_view node, std::string_view child) const {
  std::lock_guard lock(_mutex);
  return _store.Value(node, child);
}

bool DatabaseServer::Put(std::string_view node, std::string_view child, std::string value) {
  std::lock_guard lock(_mutex);
  return _store.Commit([&](DatabaseStore::State& state) {
    state.nodes[std::string(node)][std::string(child)] = std::move(value);
  });
}

size_t DatabaseServer::SessionCount() const {
  std::lock_guard lock(_mutex);
  return _store.Current().sessions.size();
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
  std::string line = request.method + " " + request.path + " -> " + std::to_string(answer.status);
  if (!answer.note.empty()) line += " (" + answer.note + ")";
  Log(line);
}

std::optional<DatabaseServer::Session> DatabaseServer::Authenticate(const httplib::Request& request) const {
  std::string header = request.get_header_value("Authorization");
  constexpr std::string_view kBearer = "Bearer ";
  if (!std::string_view(header).starts_with(kBearer)) return std::nullopt;
  std::string token = header.substr(kBearer.size());
  if (token.size() != kSessionBytes * 2) return std::nullopt;
  std::string hash = HashOf(token);
  const auto& sessions = _store.Current().sessions;
  auto it = sessions.find(hash);
  if (it == sessions.end() || it->second.expiresAt <= SignedToken::NowUnixSeconds()) return std::nullopt;
  return Session{hash, it->second};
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
  std::string token = NewSessionToken();
  if (token.empty()) return {500, ErrorBody("no session could be made"), "no random bytes"};
  DatabaseStore::SessionRecord record{claims->accountId, claims->name, claims->provider,
                                      now + _options.sessionLifetimeSeconds};
  std::lock_guard lock(_mutex);
  bool stored = _store.Commit([&](DatabaseStore::State& state) {
    std::erase_if(state.sessions, [now](const auto& entry) { return entry.second.expiresAt <= now; });
    state.sessions[HashOf(token)] = record;
  });
  if (!stored) return {500, ErrorBody("the session could not be stored"), "disk write failed"};
  nlohmann::json answer = {
      {"session", token},
      {"user",
       {{"id", record.accountId}, {"displayName", record.displayName}, {"provider", record.provider}}}};
  return {200, answer.dump(), "account " + record.accountId + ", provider " + record.provider};
}

DatabaseServer::Answer DatabaseServer::SignOut(const httplib::Request& request) {
  std::lock_guard lock(_mutex);
  std::optional<Session> session = Authenticate(request);
  if (!session) return {401, ErrorBody("no valid session"), "no valid session"};
  bool stored = _store.Commit([&](DatabaseStore::State& state) { state.sessions.erase(session->hash); });
  if (!stored) return {500, ErrorBody("the sign-out could not be stored"), "disk write failed"};
  return {200, "{}", "account " + session->record.accountId};
}

DatabaseServer::Answer DatabaseServer::Node(const httplib::Request& request, const std::string& node,
                                            const std::string& child) {
  std::lock_guard lock(_mutex);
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
    std::optional<std::string> link = _store.Value(kAccountsNode, account);
    std::optional<std::string> linked = link ? LinkedUserId(*link) : std::nullopt;
    if (!linked || *linked != child) {
      return {403, ErrorBody("a profile this account's link does not name"),
              "account " + account + " refused"};
    }
  }
  if (request.method == "GET") {
    std::optional<std::string> value = _store.Value(node, child);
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
    if (isAccounts && !LinkedUserId(value)) {
      return {400, ErrorBody("a link must be a JSON object whose UserId is a profile id"),
              "account " + account + ", bad link"};
    }
    bool stored = _store.Commit([&](DatabaseStore::State& state) { state.nodes[node][child] = value; });
    if (!stored)
      return {500, ErrorBody("the value could not be stored"), "account " + account + ", disk write failed"};
    return {200, "{}", "account " + account};
  }
  bool stored = _store.Commit([&](DatabaseStore::State& state) {
    auto it = state.nodes.find(node);
    if (it != state.nodes.end()) it->second.erase(child);
  });
  if (!stored)
    return {500, ErrorBody("the value could not be deleted"), "account " + account + ", disk write failed"};
  return {200, "{}", "account " + account};
}

}  // namespace tools
