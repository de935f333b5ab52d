#pragma once
// The cloud server of tools/ for tests: started on 127.0.0.1 and a free port
// with the network tests' authority and a test signing secret, its database
// in a temporary folder, its log lines captured. Stop() waits up to a second
// for the connections of HTTPS clients still alive; destroy them first. A test sets the secret in
// the current app configuration (UseSecret) so that the sign-in stand-ins
// sign with it, and makes one CloudInstance per game instance (its own
// secure store, connection, sign-in and database clients).
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DatabaseServer/DatabaseServer.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Cloud/AuthClient.h"
#include "engine/Cloud/CloudConnection.h"
#include "engine/Cloud/DatabaseClient.h"
#include "engine/Device/SecureStore.h"
#include "engine/Net/NetTestSupport.h"

namespace pdtest {

inline constexpr const char* kCloudTestSecret = "test-sign-in-secret-7c41d09e";

inline TestCertificates& CloudCertificates() {
  static TestCertificates certificates;
  return certificates;
}

// The current app configuration with the test secret (and any address);
// restores the previous one when it goes.
class UseSecret {
 public:
  explicit UseSecret(std::string databaseUrl = "") {
    engine::AppConfig config;
    config.Set(engine::AppConfig::kSignInTokenSecret, kCloudTestSecret);
    config.Set(engine::AppConfig::kDatabaseUrl, std::move(databaseUrl));
    engine::AppConfig::SetCurrent(std::move(config));
  }
  ~UseSecret() { engine::AppConfig::ResetCurrent(); }
  UseSecret(const UseSecret&) = delete;
  UseSecret& operator=(const UseSecret&) = delete;
};

class CloudTestServer {
 public:
  CloudTestServer() : CloudTestServer(std::make_shared<TempFolder>()) {}
  // A server on the folder of another (a restart on the same data).
  explicit CloudTestServer(std::shared_ptr<TempFolder> folder) : _folder(std::move(folder)) {
    tools::DatabaseServer::Options options;
    options.certificateFile = CloudCertificates().ServerCertFile();
    options.keyFile = CloudCertificates().ServerKeyFile();
    options.folder = _folder->Path().string();
    options.signingSecret = kCloudTestSecret;
    options.listener.keepAliveIdleSeconds = 1;
    options.log = [this](const std::string& line) {
      std::lock_guard lock(_mutex);
      _lines.push_back(line);
    };
    _server = std::make_unique<tools::DatabaseServer>(options);
  }
  ~CloudTestServer() { _server->Stop(); }

  bool Start() { return _server->Start(); }
  void Stop() { _server->Stop(); }
  tools::DatabaseServer& Server() { return *_server; }
  std::string Url() const { return _server->Url(); }
  const std::shared_ptr<TempFolder>& Folder() const { return _folder; }
  std::string Log() const {
    std::lock_guard lock(_mutex);
    std::string all;
    for (const std::string& line : _lines) all += line + "\n";
    return all;
  }

 private:
  std::shared_ptr<TempFolder> _folder;
  std::unique_ptr<tools::DatabaseServer> _server;
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
};

// The cloud side of one game instance: its secure store in its own folder,
// its connection through the given client, sign-in and database clients.
struct CloudInstance {
  CloudInstance(const std::string& url, engine::HttpClient* client)
      : store(folder.File("SecureStore")),
        connection(url, client),
        auth(connection, store),
        database(connection, auth) {}

  TempFolder folder;
  engine::SecureStore store;
  engine::CloudConnection connection;
  engine::AuthClient auth;
  engine::DatabaseClient database;
};

}  // namespace pdtest
