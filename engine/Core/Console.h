#pragma once
// The engine's log console: every line goes to the registered log callbacks
// (on the thread that logged) and, unless silenced, to stderr with the name
// of the context object, if any (or to stdout). Thread safe.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Core/EnumNames.h"

namespace engine {

class Object;

// Numbered as the console numbers its lines.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Console {
 public:
  // text, stack trace (empty unless error or exception), kind.
  using LogCallback =
      std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;

  static void Log(std::string_view message, const Object* context = nullptr);
  static void Warning(std::string_view message, const Object* context = nullptr);
  static void Error(std::string_view message, const Object* context = nullptr);
  static void Assert(std::string_view message, const Object* context = nullptr);
  // The line is the exception's message; its stack trace is the exception's
  // type name (there is no stack to walk).
  static void Exception(const std::exception& e, const Object* context = nullptr);
  // The same with a stack trace text of the caller's choosing (a wrapper
  // exception names what it wraps).
  static void ExceptionWithTrace(const std::exception& e, std::string_view stackTrace,
                                 const Object* context = nullptr);

  // Returns an id for RemoveLogCallback. Once RemoveLogCallback returns, the
  // callback is not running on any other thread and will not be called again.
  static int AddLogCallback(LogCallback callback);
  static void RemoveLogCallback(int id);

  // Printing to stderr (on by default); tests switch it off.
  static void SetPrintEnabled(bool enabled);
  static bool PrintEnabled();
  // Prints to stdout instead of stderr (headless runs, whose log is their
  // output).
  static void SetPrintToStandardOutput(bool toStdout);
};

}  // namespace engine

PD_ENUM_NAMES(engine::LogType, "Engine.LogType", {"Error", engine::LogType::Error},
              {"Assert", engine::LogType::Assert}, {"Warning", engine::LogType::Warning},
              {"Log", engine::LogType::Log}, {"Exception", engine::LogType::Exception})
