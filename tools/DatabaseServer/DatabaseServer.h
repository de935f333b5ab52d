#pragma once
// The game's cloud server for development and tests: the realtime database
// (the nodes "Users_6" and "Accounts_6", one child level, texts as values)
// and its sign-in, over HTTPS on 127.0.0.1 only, kept in SQLite on disk
// (DatabaseStore). For development and tests only: every client holds the
// signing secret, so the server trusts its clients (see the README).
//
//   POST   /auth/signIn   {"provider": p, "token": t} -> {"session": s, "user": {"id", "displayName",
//   "provider"}} POST   /auth/signOut  (bearer session) GET    /db/<node>/<child>  -> {"exists": bool,
//   "value": text} PUT    /db/<node>/<child>  (the text as the body) DELETE /db/<node>/<child>
//
// Sign-in takes the signed tokens of the platform and social-network
// stand-ins (engine::SignedToken) and refuses any it cannot verify with the
// secret, that expired or that served a sign-in already. An account keeps
// at most maxSessionsPerAccount live sessions (a new one ends the oldest).
// The database answers only requests with a live
// session ("Authorization: Bearer <session>"), and then:
//   - Accounts_6/<key>: only the session of account <key>;
//   - Users_6/<id>: any session whose own link, Accounts_6/<its account>,
//     names <id> as its UserId;
// account keys are 1 to 128 of [A-Za-z0-9_-], profile ids canonical GUIDs,
// values at most maxValueBytes of UTF-8, a link exactly the game's object
// {"DeviceName", "UserId", "LastUpdateTime", "PreviousUserId"} of at most
// 4 KiB whose ids are canonical GUIDs or empty. No token, session or secret
// reaches a log line, and paths are logged with control characters escaped.
//
//   tools::DatabaseServer server({.certificateFile = cert, .keyFile = key,
//                                 .folder = dir, .signingSecret = secret});
//   server.Start();                 // a free port unless one is given
//   config.Set(AppConfig::kDatabaseUrl, server.Url());
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "DatabaseServer/DatabaseStore.h"
#include "HttpListener/ListenerGuard.h"
#include "HttpListener/ListenerOptions.h"

namespace httplib {
class Server;
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace tools {

class DatabaseServer {
 public:
  static constexpr std::string_view kUsersNode = "Users_6";
  static constexpr std::string_view kAccountsNode = "Accounts_6";

  struct Options {
    std::string certificateFile;  // PEM of the server's certificate for 127.0.0.1
    std::string keyFile;          // PEM of its key
    std::string folder;           // where database.sqlite lives
    std::string signingSecret;    // verifies the sign-in tokens; a credential
    int port = 0;                 // 0: a free port
    size_t maxValueBytes = 4u * 1024u * 1024u;
    int64_t sessionLifetimeSeconds = 30LL * 24 * 3600;
    size_t maxSessionsPerAccount = 16;
    // Time-outs, keep-alive and workers of the listener. Stop() waits for
    // open connections up to the keep-alive idle limit.
    ListenerOptions listener;
    // One line per request and per refusal; default: standard output.
    std::function<void(const std::string& line)> log;
  };

  explicit DatabaseServer(Options options);
  ~DatabaseServer();
  DatabaseServer(const DatabaseServer&) = delete;
  DatabaseServer& operator=(const DatabaseServer&) = delete;

  // Loads the folder's database and listens; false (with the reason) when
  // the database is unreadable, the certificate is refused or the port is
  // taken.
  bool Start(std::string* error = nullptr);
  // Loads the folder's database and adds the routes to a listener that
  // another server owns, starts and stops (it answers unknown paths itself);
  // false with the reason when the database is unreadable or no secret is
  // set. The certificate, key and port options are then unused.
  bool Mount(httplib::Server& listener, std::string* error = nullptr);
  void Stop();
  bool IsRunning() const;

  int Port() const { return _port; }
  // "https://127.0.0.1:<port>": the DatabaseUrl to set.
  std::string Url() const;

  // What is stored (tests).
  std::optional<std::string> Value(std::string_view node, std::string_view child) const;
  // Stores a value directly, as an earlier client would have (tests).
  bool Put(std::string_view node, std::string_view child, std::string value);
  size_t SessionCount() const;
  std::string DatabaseFile() const { return _store.FilePath(); }
  const ListenerGuard& Listener() const { return _guard; }

 private:
  struct Session {
    std::string hash;
    DatabaseStore::SessionRecord record;
  };
  struct Answer {
    int status = 200;
    std::string body;  // JSON
    std::string note;  // for the log line
  };

  bool Load(std::string* error);
  void Route(httplib::Server& listener);
  Answer SignIn(const httplib::Request& request);
  Answer SignOut(const httplib::Request& request);
  Answer Node(const httplib::Request& request, const std::string& node, const std::string& child);
  std::optional<Session> Authenticate(const httplib::Request& request) const;
  void Reply(const httplib::Request& request, httplib::Response& response, const Answer& answer);
  void Log(const std::string& line) const;
  void SweepExpired(int64_t now);

  Options _options;
  ListenerGuard _guard;  // outlives the server it watches
  std::unique_ptr<httplib::SSLServer> _server;
  std::thread _thread;
  int _port = 0;
  std::atomic<int64_t> _lastSweep{0};
  DatabaseStore _store;
};

}  // namespace tools
