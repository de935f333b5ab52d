/*
 * Keeps a text copy of the engine log through a callback on the engine's console. Start writes the
 * first line and registers the callback, OnLog appends each entry, and an entry of an error kind
 * lowers the flag. The callback stays registered after that, so the flag is what makes OnLog drop
 * later entries until Stop removes it.
 */
#include "DevTools/Console/ConsoleLogCapture.h"

#include "DevTools/Console/ConsoleTimeFormat.h"
#include "engine/Core/Clock.h"

namespace game::DevTools {

ConsoleLogCapture::~ConsoleLogCapture() {
  Stop();
}

void ConsoleLogCapture::Start(const engine::DateTime& startTime, std::function<void()> onStop) {
  Stop();
  {
    std::lock_guard lock(_mutex);
    _lines = 0;
    _text = "[" + ConsoleTimeFormat::LogStamp(startTime) + "] started\n";
    _capturing = true;
    _onStop = std::move(onStop);
  }
  // Registered last: with the flag still down, entries logged during the setup would be dropped.
  _callback = engine::Console::AddLogCallback(
      [this](const std::string& message, const std::string& stackTrace, engine::LogType type) {
        OnLog(message, stackTrace, type);
      });
}

void ConsoleLogCapture::Stop() {
  {
    std::lock_guard lock(_mutex);
    _capturing = false;
  }
  if (_callback != 0) {
    engine::Console::RemoveLogCallback(_callback);
    _callback = 0;
  }
}

bool ConsoleLogCapture::IsCapturing() const {
  std::lock_guard lock(_mutex);
  return _capturing;
}

void ConsoleLogCapture::OnLog(const std::string& message, const std::string& stackTrace, engine::LogType type) {
  const bool last = type == engine::LogType::Error || type == engine::LogType::Assert ||
                    type == engine::LogType::Exception;
  std::function<void()> onStop;
  const engine::DateTime stamp = engine::Clock::LocalNow();
  {
    std::lock_guard lock(_mutex);
    if (!_capturing) return;
    const int n = _lines;
    _lines = n + 1;
    // n is the number of entries before this one, so the 5002nd arrives with n = 5001 and clears
    // the text, the "started" line included, before it is appended.
    if (n >= kMaxLogs + 1) {
      _text.clear();
      _lines = 0;
    }
    // Appended piece by piece: no temporary text per entry.
    _text += '[';
    ConsoleTimeFormat::AppendLogStamp(_text, stamp);
    _text += "] ";
    if (type == engine::LogType::Log || message.find("not implemented") != std::string::npos) {
      _text += message;
      _text += '\n';
    } else {
      _text += '\n';
      _text += engine::EnumName(type);
      _text += ":\n";
      _text += message;
      _text += '\n';
      _text += stackTrace;
      _text += '\n';
    }
    if (last) {
      _capturing = false;
      // Copied under the lock but run after its release: a handler that calls Text() would
      // otherwise lock the same mutex twice on one thread.
      onStop = _onStop;
    }
  }
  if (onStop) onStop();
}

std::string ConsoleLogCapture::Text() const {
  std::lock_guard lock(_mutex);
  return _text;
}

int ConsoleLogCapture::Lines() const {
  std::lock_guard lock(_mutex);
  return _lines;
}

}  // namespace game::DevTools
