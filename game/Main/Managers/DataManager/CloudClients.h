#pragma once
// The cloud side of one game instance: its secure store (in the instance's
// persistent folder), the connection to the server of DatabaseUrl, the
// sign-in client and the database client on it. The profile mirror
// (DatabaseProxy) and the login services share it, so their requests go
// out one at a time in call order and every one carries the session of the
// account signed in here.
//
//   auto cloud = std::make_shared<CloudClients>();   // persistent folder, AppConfig's DatabaseUrl
//   auto data = std::make_shared<DataManager>(DatabaseProxy::CreateIfConfigured(*cloud), cloud->Folder());
//
// Main thread only. Outlives every service that uses it.
#include <string>

#include "engine/Cloud/AuthClient.h"
#include "engine/Cloud/CloudConnection.h"
#include "engine/Cloud/DatabaseClient.h"
#include "engine/Device/SecureStore.h"

namespace engine {
class HttpClient;
}

namespace game {

class CloudClients {
 public:
  // The process's persistent folder, the current configuration's
  // DatabaseUrl and the shared HTTPS client.
  CloudClients();
  // Another folder (a second game instance), address and client (not
  // owned; null: the shared one).
  CloudClients(std::string folder, std::string databaseUrl, engine::HttpClient* client);
  CloudClients(const CloudClients&) = delete;
  CloudClients& operator=(const CloudClients&) = delete;

  const std::string& Folder() const { return _folder; }
  // A server is configured.
  bool IsOn() const { return _connection.IsOn(); }

  engine::SecureStore& Store() { return _store; }
  engine::CloudConnection& Connection() { return _connection; }
  engine::AuthClient& Auth() { return _auth; }
  engine::DatabaseClient& Database() { return _database; }

  // The secure store file of a folder.
  static std::string StorePath(const std::string& folder);

 private:
  std::string _folder;
  engine::SecureStore _store;
  engine::CloudConnection _connection;
  engine::AuthClient _auth;
  engine::DatabaseClient _database;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CloudClients, "Game.Managers.CloudClients")
