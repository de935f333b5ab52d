#include "Main/Managers/DataManager/CloudClients.h"

#include <utility>

#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Paths.h"

namespace game {

CloudClients::CloudClients()
    : CloudClients(engine::Paths::PersistentFolder(),
                   engine::AppConfig::Current().GetString(engine::AppConfig::kDatabaseUrl), nullptr) {}

CloudClients::CloudClients(std::string folder, std::string databaseUrl, engine::HttpClient* client)
    : _folder(std::move(folder)),
      _store(StorePath(_folder)),
      _connection(std::move(databaseUrl), client),
      _auth(_connection, _store),
      _database(_connection, _auth) {}

std::string CloudClients::StorePath(const std::string& folder) {
  return engine::Paths::Combine(folder, std::string(engine::SecureStore::kFileName));
}

}  // namespace game
