#pragma once
// One entry of a logger's ring.
#include <memory>
#include <string>
#include <variant>

#include "LogLib/ExceptionRecord.h"
#include "LogLib/ILogger.h"
#include "LogLib/LogArg.h"
#include "engine/Core/Console.h"
#include "engine/Core/DateTime.h"
#include "engine/Core/EnumNames.h"

namespace game {

// Empty, a text, an exception, a self-formatting object or an argument list.
using LogPayload =
    std::variant<std::monostate, std::string, ExceptionRecord, std::shared_ptr<const ILogger>, LogArgs>;

struct LogData {
  engine::LogType LogType = engine::LogType::Log;
  engine::EnumValue Channel;
  engine::DateTime Time;  // local time of the store
  LogPayload Data;

  // The payload's text for an entry stored at `time`: an ILogger formats
  // itself, an argument list is its values' texts joined by ",", an exception
  // is "TypeName: message", empty for no payload.
  static std::string PayloadText(const LogPayload& payload, engine::DateTime time);
};

}  // namespace game
