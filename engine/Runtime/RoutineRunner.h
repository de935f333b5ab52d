#pragma once
// engine::RoutineRunner: runs step routines (see Routine.h for how each wait
// is read). Every Scene has one for its components (Component::StartRoutine);
// a runner can also be used on its own, with Tick called once per frame.
// Waits are measured on engine::Time (frame count, scaled and unscaled time).
//
// Start runs the first step at once. Stop frees the routine (and what it owns)
// at once, unless that routine is running right now (it stopped itself or was
// stopped from inside its own step): then it is freed as soon as its step
// returns. Routines started during Tick are not advanced again in that Tick.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Runtime/Routine.h"

namespace engine {

class Object;

class RoutineRunner {
 public:
  RoutineRunner();
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // The owner only tags the routine for StopOwnedBy / CountOwnedBy. Returns
  // an empty handle when the routine is empty or ended within its first step.
  RoutineHandle Start(Routine routine, const Object* owner = nullptr);
  void Stop(RoutineHandle handle);
  void StopOwnedBy(const Object* owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  // Owner of a running routine (null when not running or untagged).
  const Object* OwnerOf(RoutineHandle handle) const;
  size_t Count() const;
  size_t CountOwnedBy(const Object* owner) const;

  // Advances every routine whose wait is over.
  void Tick();

  // How many routine steps (of any runner) are running right now.
  static int SteppingDepth() { return _steppingDepth; }

 private:
  struct Entry;
  // Steps the top of the entry's stack until it waits, ends or throws.
  void Advance(Entry& entry);
  bool Ready(Entry& entry) const;
  void Purge();
  void Finish(Entry& entry);

  static inline int _steppingDepth = 0;
  std::vector<std::unique_ptr<Entry>> _entries;
  uint64_t _nextId = 1;
  int _ticking = 0;
  bool _needsPurge = false;
};

}  // namespace engine
