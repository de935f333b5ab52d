#pragma once
// The pool and the list of running tweens behind Tweens (one per process,
// main thread only). Cores are never freed while the process runs, so a
// handle can always check its core's generation; a killed core is recycled
// only once no callback of the facility is running.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Tween/TweenCore.h"
#include "engine/Tween/TweenMatch.h"

namespace engine {

class TweenManager {
 public:
  static constexpr int kDefaultTweenCapacity = 200;
  static constexpr int kDefaultSequenceCapacity = 50;

  static TweenManager& Instance();

  // Holds off recycling while callbacks may run.
  class Busy {
   public:
    explicit Busy(TweenManager& m) : _m(m) { ++_m._busy; }
    ~Busy() {
      if (--_m._busy == 0) _m.Flush();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    TweenManager& _m;
  };

  TweenCore* Create(bool sequence);
  void Update(UpdatePhase phase, float deltaTime, float unscaledDeltaTime);
  // `callbacks`: run on-kill.
  void Kill(TweenCore* core, bool callbacks);
  void Complete(TweenCore* core, bool callbacks);
  // Moves a top-level tween into a sequence.
  void Adopt(TweenCore* sequence, TweenCore* child);

  bool Matches(const TweenCore* core, const TweenId& key, TweenMatch match) const;
  // Top-level tweens alive now (a snapshot is taken by the callers).
  const std::vector<TweenCore*>& Active() const { return _active; }

  void SetCapacity(int tweens, int sequences);
  int TweenCapacity() const { return _tweenCapacity; }
  int SequenceCapacity() const { return _sequenceCapacity; }
  int LiveTweens() const { return _liveTweens; }
  int LiveSequences() const { return _liveSequences; }

  // Kills everything without callbacks and restores the default capacity.
  void Reset();

 private:
  TweenManager();
  void Flush();
  void Recycle(TweenCore* core);
  void MarkDead(TweenCore* core);
  void Grow(size_t count);
  void CheckCapacity(bool sequence);

  std::vector<std::unique_ptr<TweenCore[]>> _blocks;
  std::vector<TweenCore*> _free;
  std::vector<TweenCore*> _active;
  std::vector<TweenCore*> _dead;
  std::vector<TweenCore*> _recycling;
  size_t _poolSize = 0;
  int _busy = 0;
  bool _listDirty = false;
  int _tweenCapacity = kDefaultTweenCapacity;
  int _sequenceCapacity = kDefaultSequenceCapacity;
  int _liveTweens = 0;
  int _liveSequences = 0;
};

}  // namespace engine
