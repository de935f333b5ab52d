#pragma once
// Set-up of the game's logging. The channel enumeration is a parameter, since
// this module does not know the game's channels:
//
//   game::LoggerExtension::Init<game::Channel>(game::LoggerDebugType::EngineConsole);
#include <string>
#include <vector>

#include "LogLib/LoggerDebugType.h"
#include "engine/Core/EnumNames.h"

namespace game {

class LoggerExtension {
 public:
  template <engine::NamedEnum E>
  static void Init(LoggerDebugType type) {
    Init(type, engine::EnumOf<E>());
  }
  // Header, logger, time stamps, and every channel enabled except "Audio" and
  // "Storage".
  static void Init(LoggerDebugType type, const engine::EnumInfo& channels);

  // The channel list file: DataFolder + "/../Library/Log.txt", one channel
  // name per line (a development aid).
  static std::string ConfigurationPath();
  template <engine::NamedEnum E>
  static bool LoadConfiguration() {
    return LoadConfiguration(engine::EnumOf<E>());
  }
  static bool LoadConfiguration(const engine::EnumInfo& channels);
  static void SaveConfigurationLog();

  template <engine::NamedEnum E>
  static std::vector<E> GetValues() {
    return engine::EnumValues<E>();
  }
};

}  // namespace game
