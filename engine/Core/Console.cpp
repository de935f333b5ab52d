/*
 * Turns a logged message into a printed line and a call to each registered listener. The public
 * logging methods end in Emit, which prints first and then dispatches on the calling thread.
 * Dispatch works on a snapshot and runs callbacks without holding the state mutex, so a listener
 * may log, add or remove callbacks itself. Counts of holds, per entry and per thread, tell
 * RemoveLogCallback when other threads have finished with an entry.
 */
#include "engine/Core/Console.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/Core/TypeNames.h"
#include "engine/Scene/Object.h"

namespace engine {

namespace {

// Shared between the callback list and the snapshots in Dispatch, so an entry taken off the list
// lives until the last dispatch lets go of it.
struct CallbackEntry {
  int id = 0;
  Console::LogCallback callback;
  int active = 0;  // dispatches that hold this entry (guarded by the state mutex)
  bool removed = false;
};

struct ConsoleState {
  std::mutex mutex;
  std::condition_variable idle;
  std::vector<std::shared_ptr<CallbackEntry>> callbacks;
  int nextId = 1;
  std::atomic<bool> print{true};
  std::atomic<bool> toStdout{false};
  // Separate from the state mutex, so a slow stream does not block adding or removing callbacks,
  // while lines from different threads still cannot mix.
  std::mutex printMutex;
};

ConsoleState& State() {
  static ConsoleState* state = new ConsoleState();  // outlives every static user
  return *state;
}

// How many holds this thread has on each entry, so that a callback may remove
// itself (or another callback this thread is about to run) without waiting
// on itself.
thread_local std::unordered_map<const CallbackEntry*, int> tHeld;

void Dispatch(const std::string& text, const std::string& stackTrace, LogType type) {
  ConsoleState& s = State();
  std::vector<std::shared_ptr<CallbackEntry>> snapshot;
  {
    std::lock_guard lock(s.mutex);
    snapshot = s.callbacks;
    // The holds are taken under the same lock as the snapshot. A removal therefore either comes
    // first and keeps the entry out of the snapshot, or comes later and sees the hold.
    for (auto& e : snapshot) {
      ++e->active;
      ++tHeld[e.get()];
    }
  }
  for (auto& e : snapshot) {
    bool call = false;
    {
      std::lock_guard lock(s.mutex);
      // Checked again just before the call, since an earlier listener or another thread may have
      // removed the entry after the snapshot. The hold stays in place during the call, so a
      // removal on another thread that starts after this check still waits.
      call = !e->removed;
    }
    if (call) {
      try {
        e->callback(text, stackTrace, type);
      } catch (...) {
        // A failing listener must not break logging for the others.
      }
    }
    {
      std::lock_guard lock(s.mutex);
      --e->active;
      // Erased at zero so that no stale count remains under an address a later entry could reuse.
      if (--tHeld[e.get()] == 0) tHeld.erase(e.get());
    }
    // Wakes all waiters, because removals of different entries share this one condition variable.
    s.idle.notify_all();
  }
}

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error: ";
    case LogType::Assert:
      return "Assert: ";
    case LogType::Warning:
      return "Warning: ";
    case LogType::Exception:
      return "Exception: ";
    case LogType::Log:
      break;
  }
  return "";
}

void Print(const std::string& text, const std::string& stackTrace, LogType type, const Object* context) {
  ConsoleState& s = State();
  if (!s.print.load(std::memory_order_relaxed)) return;
  std::string line = Prefix(type);
  line += text;
  if (Object::IsAlive(context)) {
    line += " (context: ";
    line += context->Name();
    line += ')';
  }
  if (!stackTrace.empty()) {
    line += '\n';
    line += stackTrace;
  }
  line += '\n';
  std::lock_guard lock(s.printMutex);
  std::FILE* stream = s.toStdout.load(std::memory_order_relaxed) ? stdout : stderr;
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

void Emit(std::string_view message, std::string stackTrace, LogType type, const Object* context) {
  const std::string text(message);
  Print(text, stackTrace, type, context);
  Dispatch(text, stackTrace, type);
}

}  // namespace

void Console::Log(std::string_view message, const Object* context) {
  Emit(message, {}, LogType::Log, context);
}
void Console::Warning(std::string_view message, const Object* context) {
  Emit(message, {}, LogType::Warning, context);
}
void Console::Error(std::string_view message, const Object* context) {
  Emit(message, {}, LogType::Error, context);
}
void Console::Assert(std::string_view message, const Object* context) {
  Emit(message, {}, LogType::Assert, context);
}

void Console::Exception(const std::exception& e, const Object* context) {
  Emit(e.what(), TypeNames::FullOfObject(e), LogType::Exception, context);
}

void Console::ExceptionWithTrace(const std::exception& e, std::string_view stackTrace,
                                 const Object* context) {
  Emit(e.what(), std::string(stackTrace), LogType::Exception, context);
}

int Console::AddLogCallback(LogCallback callback) {
  ConsoleState& s = State();
  auto entry = std::make_shared<CallbackEntry>();
  entry->callback = std::move(callback);
  std::lock_guard lock(s.mutex);
  // Ids count up from 1, and entries join at the end, so listeners are called in the order they
  // were added.
  entry->id = s.nextId++;
  s.callbacks.push_back(entry);
  return entry->id;
}

void Console::RemoveLogCallback(int id) {
  ConsoleState& s = State();
  std::unique_lock lock(s.mutex);
  auto it = std::find_if(s.callbacks.begin(), s.callbacks.end(), [id](const auto& e) { return e->id == id; });
  if (it == s.callbacks.end()) return;
  std::shared_ptr<CallbackEntry> entry = *it;
  s.callbacks.erase(it);
  entry->removed = true;
  // Wait for other threads that are inside this callback right now.
  s.idle.wait(lock, [&] {
    // Only this thread's own holds may remain. A callback removing itself sees active 1 and held 1
    // and goes on at once; if another thread is inside it too, active is 2 and the wait lasts
    // until that thread is done.
    auto held = tHeld.find(entry.get());
    return entry->active == (held == tHeld.end() ? 0 : held->second);
  });
}

void Console::SetPrintEnabled(bool enabled) {
  State().print.store(enabled);
}
bool Console::PrintEnabled() {
  return State().print.load();
}

void Console::SetPrintToStandardOutput(bool toStdout) {
  State().toStdout.store(toStdout);
}

}  // namespace engine
