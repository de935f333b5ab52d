#pragma once
// Every hosted service the game calls, as one HTTPS server of ours for
// development, tests and playing online on this machine: one TLS listener,
// on 127.0.0.1 unless told otherwise.
//
//   storage      GET /pantry-dash/jsons/<folder>/<part>.zip     generaldata, adsdata, dda: a zip whose
//                                                               first entry is the part's reply text
//                GET /pantry-dash/AddressableAssets/Android/<version>/<file>   a downloaded bundle
//                GET /pantry-dash/AddressableAssets/Android/avatars/<name>.png a bot avatar
//   remote config GET /remote-config    {"v_<app version>": folder, "all_versions_dda": folder};
//                                       with an API key set, "X-Api-Key" must carry it (else 401)
//   spreadsheet  GET /v4/spreadsheets/<id>/values/Versions!A1?key=<key>   the version cell
//                                       (another id: 404; with a key set, another key: 403)
//   network time GET /time              204
//   graph        GET /<id>/picture      a placeholder picture, for a bearer token signed with the
//                                       signing secret that names account <id> (else 401)
//   database     /auth/..., /db/...     tools::DatabaseServer's routes and access rules
//
// Every answer carries a Date header from the server's clock (fixed when
// `fixedTime` is set). No other host is called by the game: the
// spreadsheet's batch read is a developer tool no game state starts, the
// log upload of the developer console has a test server of its own, and the
// store and ads stand-ins run inside the game.
//
// The content folder is what the build puts in "<build>/hosted":
//   Config/<part>.json         the reply texts the archives hold
//   Bundles/<version>/<file>   the downloaded bundles
//   Avatars/<name>.png         the bot avatars
//   RemoteConfig.json          {"ReleaseFolder": f, "DifficultyFolder": f}
//   Versions.json              the version cell's object
// The archives and the answers of remote config and the version cell are
// made once at Start. Files are served only through ServedFolder; a refused
// path gets 404 and one log line. One log line per request, without any
// query, key, token or session.
//
//   tools::HostedServices services({.certificateFile = cert, .keyFile = key, .folder = dir,
//                                   .contentFolder = hosted, .signingSecret = secret});
//   services.Start();
//   config.Set(AppConfig::kStorageHost, services.Host());
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "HostedServices/HostedFault.h"
#include "HttpListener/ListenerGuard.h"
#include "HttpListener/ListenerOptions.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace tools {

class DatabaseServer;

class HostedServices {
 public:
  static constexpr std::string_view kDefaultBind = "127.0.0.1";
  static constexpr std::string_view kBucket = "pantry-dash";
  static constexpr std::string_view kDDAConfigName = "all_versions_dda";
  static constexpr std::string_view kVersionsRange = "Versions!A1";
  // Bodies sent to any route but the database's.
  static constexpr size_t kMaxOtherBodyBytes = 16 * 1024;

  struct Options {
    std::string certificateFile;  // PEM of the server's certificate
    std::string keyFile;          // PEM of its key
    std::string folder;           // the server's own folder: the database
    std::string contentFolder;    // what it serves (see above)
    std::string bind = std::string(kDefaultBind);
    int port = 0;  // 0: a free port
    // Unix seconds every Date header tells; nothing: the real clock.
    std::optional<int64_t> fixedTime;
    std::string signingSecret;       // verifies sign-in and graph tokens; a credential
    std::string remoteConfigApiKey;  // empty: remote config asks for none
    std::string spreadsheetId = "pantrydash-local";
    std::string sheetsApiKey;  // empty: the version cell asks for none
    std::string appVersion;    // "1.0.12"; empty: this build's
    std::vector<HostedFault> faults;
    // Time-outs, keep-alive and workers of the listener, shared with the
    // database server. Stop() waits for open connections up to the
    // keep-alive idle limit.
    ListenerOptions listener;
    // One line per request and per refusal; default: standard output.
    std::function<void(const std::string& line)> log;
  };

  explicit HostedServices(Options options);
  ~HostedServices();
  HostedServices(const HostedServices&) = delete;
  HostedServices& operator=(const HostedServices&) = delete;

  // Reads the content, opens the database and listens; false with the
  // reason when something is missing or the address is taken.
  bool Start(std::string* error = nullptr);
  void Stop();
  bool IsRunning() const;

  int Port() const { return _port; }
  // "127.0.0.1:<port>": the StorageHost and GraphHost to set.
  std::string Host() const;
  // "https://" + Host(): DatabaseUrl, SheetsBaseAddress.
  std::string Url() const;
  DatabaseServer& Database() { return *_database; }

  // The faults to apply from the next request on (tests).
  void SetFaults(std::vector<HostedFault> faults);

 private:
  struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::string note;  // for the log line
  };

  bool LoadContent(std::string* error);
  void Route();
  // Before any route: oversized bodies and scripted statuses; true when
  // answered.
  bool PreRoute(const httplib::Request& request, httplib::Response& response) const;
  Answer Storage(const httplib::Request& request, const std::string& rest);
  Answer RemoteConfig(const httplib::Request& request) const;
  Answer VersionCell(const httplib::Request& request, const std::string& id, const std::string& range) const;
  Answer Picture(const httplib::Request& request, const std::string& id) const;
  Answer Refuse(const httplib::Request& request, const std::string& reason) const;
  std::optional<HostedFault> FaultFor(const std::string& path) const;
  void Reply(const httplib::Request& request, httplib::Response& response, Answer answer) const;
  void Log(const std::string& line) const;
  std::string DateText() const;

  Options _options;
  ListenerGuard _guard;  // outlives the server it watches
  std::unique_ptr<DatabaseServer> _database;
  std::unique_ptr<httplib::SSLServer> _server;
  std::thread _thread;
  int _port = 0;
  std::string _releaseFolder;
  std::string _ddaFolder;
  std::map<std::string, std::string, std::less<>> _archives;  // "<folder>/<part>" -> zip bytes
  std::string _remoteConfigBody;
  std::string _versionCellBody;
  std::string _placeholderPicture;
  mutable std::mutex _faultsMutex;
  std::vector<HostedFault> _faults;
};

}  // namespace tools
