/*
 * Pairs the three logger choices with their names; a new choice needs an entry in both the enum
 * and the name table.
 */
#pragma once
#include "engine/Core/EnumNames.h"

namespace game {

// Which logger Log uses.
enum class LoggerDebugType { EngineConsole = 0, SandboxThread = 1, ProductionThread = 2 };

}  // namespace game

PD_ENUM_NAMES(game::LoggerDebugType, "LogLib.LoggerDebugType",
              {"EngineConsole", game::LoggerDebugType::EngineConsole},
              {"SandboxThread", game::LoggerDebugType::SandboxThread},
              {"ProductionThread", game::LoggerDebugType::ProductionThread})
