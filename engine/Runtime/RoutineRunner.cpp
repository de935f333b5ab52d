/*
 * Keeps a list of entries, each holding a root coroutine and a stack of the nested ones it is
 * waiting on, and steps them until they wait, end or throw. Start runs the first step; Tick then
 * asks Ready about each live idle entry and passes those whose wait is over to Advance. Stopping
 * an entry just marks it, and Purge frees marked and finished ones when no Tick is walking the
 * list. Waits are judged by frame number and time, so Tick has to run after Time has advanced.
 */
#include "engine/Runtime/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "engine/Core/Console.h"
#include "engine/Runtime/Time.h"

namespace engine {

struct RoutineRunner::Entry {
  uint64_t id = 0;
  const Object* owner = nullptr;
  Routine root;
  // Pointers above the root lead into Wait objects in the outer frames or to routines owned
  // elsewhere, so each is popped before its outer frame resumes and replaces that Wait.
  std::vector<Routine*> stack;  // root first; the top is the one running
  WaitKind wait = WaitKind::NextFrame;
  double resumeAt = 0.0;
  int64_t yieldFrame = 0;
  bool stopped = false;
  bool finished = false;
  // Set while Advance is stepping this entry; Purge then leaves it alone, because destroying a
  // coroutine that is not suspended is undefined behaviour.
  bool running = false;

  bool Live() const { return !stopped && !finished; }
};

namespace {
struct SteppingScope {
  explicit SteppingScope(int& depth) : _depth(depth) { ++_depth; }
  // Lowers the count even when a wait condition throws out of Ready.
  ~SteppingScope() { --_depth; }
  int& _depth;
};
}  // namespace

RoutineRunner::RoutineRunner() = default;

RoutineRunner::~RoutineRunner() {
  // Frames may run destructors that call back into this runner; empty the
  // list first.
  std::vector<std::unique_ptr<Entry>> entries;
  entries.swap(_entries);
  for (auto& e : entries) e->stopped = true;
  entries.clear();
}

RoutineHandle RoutineRunner::Start(Routine routine, const Object* owner) {
  if (!routine.Valid() || routine.Done()) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = _nextId++;
  entry->owner = owner;
  entry->root = std::move(routine);
  entry->stack.reserve(4);
  entry->stack.push_back(&entry->root);
  // Entries sit behind unique_ptr, so this reference survives the list growing when the first step
  // starts further routines.
  Entry& ref = *entry;
  _entries.push_back(std::move(entry));
  Advance(ref);
  // Taken before Purge, which may free the entry that ref points to.
  RoutineHandle handle = ref.Live() ? RoutineHandle{ref.id} : RoutineHandle{};
  if (_ticking == 0) Purge();
  return handle;
}

void RoutineRunner::Advance(Entry& entry) {
  SteppingScope scope(_steppingDepth);
  entry.running = true;
  while (!entry.stopped) {
    Routine* top = entry.stack.back();
    bool yielded = false;
    try {
      yielded = top->MoveNext();
    } catch (const std::exception& e) {
      Console::Exception(e, entry.owner);
      entry.stopped = true;
      break;
    } catch (...) {
      Console::Error("A routine threw a non-standard exception and was stopped", entry.owner);
      entry.stopped = true;
      break;
    }
    // The step may have stopped its own routine; what it yielded is then ignored.
    if (entry.stopped) break;
    if (!yielded) {
      entry.stack.pop_back();
      if (entry.stack.empty()) {
        entry.finished = true;
        break;
      }
      continue;  // the outer routine resumes at once
    }
    Wait& wait = top->CurrentMutable();
    if (wait.Kind() == WaitKind::Nested) {
      Routine* nested = wait.Nested();
      // When A yields B, the stack goes from [A] to [A, B] and B steps in the next pass; if B ends
      // without waiting, it is popped and A resumes, all in one call.
      if (nested != nullptr && nested->Valid() && !nested->Done()) entry.stack.push_back(nested);
      continue;  // run the nested routine's next step now (an ended one: resume the outer)
    }
    entry.wait = wait.Kind();
    entry.yieldFrame = Time::FrameCount();
    if (wait.Kind() == WaitKind::Seconds) {
      entry.resumeAt = Time::GameTimeAsDouble() + wait.Duration();
    } else if (wait.Kind() == WaitKind::UnscaledSeconds) {
      entry.resumeAt = Time::UnscaledTimeAsDouble() + wait.Duration();
    }
    break;
  }
  entry.running = false;
  if (!entry.Live()) _needsPurge = true;
}

bool RoutineRunner::Ready(Entry& entry) const {
  // Even a zero wait is held to a later frame. Seconds(0.5f) yielded in frame 5 at game time 2.0
  // sets resumeAt to 2.5, so frame 6 at 2.1 is still too early.
  if (Time::FrameCount() <= entry.yieldFrame) return false;
  switch (entry.wait) {
    case WaitKind::NextFrame:
    case WaitKind::Nested:
      return true;
    case WaitKind::Seconds:
      return Time::GameTimeAsDouble() >= entry.resumeAt;
    case WaitKind::UnscaledSeconds:
      return Time::UnscaledTimeAsDouble() >= entry.resumeAt;
    case WaitKind::Until: {
      const auto& condition = entry.stack.back()->Current().Condition();
      return condition && condition();
    }
    case WaitKind::While: {
      const auto& condition = entry.stack.back()->Current().Condition();
      return !condition || !condition();
    }
  }
  return true;
}

void RoutineRunner::Tick() {
  ++_ticking;
  // Routines started during the loop are appended past n and wait for the next Tick; indexing
  // stays valid when such an append reallocates the vector.
  size_t n = _entries.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& entry = *_entries[i];
    if (!entry.Live() || entry.running) continue;
    bool ready = false;
    try {
      SteppingScope scope(_steppingDepth);
      ready = Ready(entry);
    } catch (const std::exception& e) {
      Console::Exception(e, entry.owner);
      entry.stopped = true;
      _needsPurge = true;
      continue;
    }
    // Live is asked again because the condition run by Ready may have stopped this entry.
    if (entry.Live() && ready) Advance(entry);
  }
  --_ticking;
  if (_ticking == 0) Purge();
}

void RoutineRunner::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (auto& e : _entries) {
    if (e->id == handle.id) {
      if (e->Live()) {
        e->stopped = true;
        _needsPurge = true;
      }
      break;
    }
  }
  // During a Tick the entry stays in the list, since erasing it would shift the indices being
  // walked.
  if (_ticking == 0) Purge();
}

void RoutineRunner::StopOwnedBy(const Object* owner) {
  for (auto& e : _entries) {
    if (e->owner == owner && e->Live()) {
      e->stopped = true;
      _needsPurge = true;
    }
  }
  if (_ticking == 0) Purge();
}

void RoutineRunner::StopAll() {
  for (auto& e : _entries) {
    if (e->Live()) {
      e->stopped = true;
      _needsPurge = true;
    }
  }
  if (_ticking == 0) Purge();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  if (!handle) return false;
  for (const auto& e : _entries) {
    if (e->id == handle.id) return e->Live();
  }
  return false;
}

const Object* RoutineRunner::OwnerOf(RoutineHandle handle) const {
  if (!handle) return nullptr;
  for (const auto& e : _entries) {
    if (e->id == handle.id) return e->Live() ? e->owner : nullptr;
  }
  return nullptr;
}

size_t RoutineRunner::Count() const {
  return static_cast<size_t>(
      std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->Live(); }));
}

size_t RoutineRunner::CountOwnedBy(const Object* owner) const {
  return static_cast<size_t>(std::count_if(
      _entries.begin(), _entries.end(), [owner](const auto& e) { return e->Live() && e->owner == owner; }));
}

void RoutineRunner::Purge() {
  if (!_needsPurge) return;
  _needsPurge = false;
  // Move the dead entries out before freeing them: freeing a frame runs the
  // destructors of its locals, which may call back into the runner.
  std::vector<std::unique_ptr<Entry>> dead;
  auto keep = _entries.begin();
  for (auto it = _entries.begin(); it != _entries.end(); ++it) {
    if (!(*it)->Live() && !(*it)->running) {
      dead.push_back(std::move(*it));
    } else {
      if (keep != it) *keep = std::move(*it);
      ++keep;
    }
  }
  _entries.erase(keep, _entries.end());
  for (auto& e : dead) {
    // Nested routines go with the frames that own them; clear the borrowed
    // pointers first.
    e->stack.clear();
  }
  // The list is already compacted here, so a destructor that calls Start or Stop, or even reaches
  // Purge again, finds no moved-out pointers in it.
  dead.clear();
  for (const auto& e : _entries) {
    if (!e->Live()) _needsPurge = true;  // still running; freed next time
  }
}

}  // namespace engine
