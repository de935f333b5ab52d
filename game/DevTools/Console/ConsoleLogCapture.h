#pragma once
// The developer console's copy of the engine log: from Start it appends
// every line the engine logs, on whatever thread logs it, until the first
// error, assert or exception (which is the last entry it keeps). After 5001
// entries the next one empties the text and starts it again.
//
// An entry is "[HH:mm:ss.FFF] " (device local time) and the message; a
// warning, error, assert or exception (unless its message holds "not
// implemented") is written as the stamp, then on lines of their own its
// kind and a colon, the message and the stack trace.
//
// One lock guards the text and its counter: Text() may be read on the main
// thread while other threads log.
#include <functional>
#include <mutex>
#include <string>

#include "engine/Core/Console.h"
#include "engine/Core/DateTime.h"

namespace game::DevTools {

class ConsoleLogCapture {
 public:
  static constexpr int kMaxLogs = 5000;

  ConsoleLogCapture() = default;
  ~ConsoleLogCapture();
  ConsoleLogCapture(const ConsoleLogCapture&) = delete;
  ConsoleLogCapture& operator=(const ConsoleLogCapture&) = delete;

  // Starts (again) with the line "[<start time as HH:mm:ss.FFF>] started".
  // onStop runs, on the logging thread, after the entry that ends the
  // capture has been kept.
  void Start(const engine::DateTime& startTime, std::function<void()> onStop);
  // No further entries (the console is going).
  void Stop();
  bool IsCapturing() const;

  // The engine's log callback.
  void OnLog(const std::string& message, const std::string& stackTrace, engine::LogType type);

  std::string Text() const;
  int Lines() const;

 private:
  mutable std::mutex _mutex;
  std::string _text;
  int _lines = 0;
  bool _capturing = false;
  int _callback = 0;
  std::function<void()> _onStop;
};

}  // namespace game::DevTools
