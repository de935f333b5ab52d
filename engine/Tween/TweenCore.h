#pragma once
// The pooled state of one tween or sequence. Game code never sees this type:
// it holds Tween and Sequence handles, which check the core's generation, so
// a handle to a finished tween reads inactive and ignores every call even
// after its core has been reused.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Tween/Ease.h"
#include "engine/Tween/LoopType.h"
#include "engine/Tween/TweenDriver.h"
#include "engine/Tween/TweenId.h"
#include "engine/Tween/UpdatePhase.h"

namespace engine {

class TweenCore;

// One entry of a sequence: a nested tween or a callback, at a start time.
struct SequenceItem {
  float start = 0.0f;
  TweenCore* tween = nullptr;      // null for a callback
  std::function<void()> callback;  // the callback entry's action
  float lastLocal = -1.0f;         // the child's time the sequence last gave it
};

class TweenCore {
 public:
  static constexpr size_t kInlineDriverBytes = 176;

  TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  ~TweenCore() { DestroyDriver(); }

  template <class D, class... Args>
  D* EmplaceDriver(Args&&... args) {
    DestroyDriver();
    if constexpr (sizeof(D) <= kInlineDriverBytes && alignof(D) <= alignof(std::max_align_t)) {
      D* d = new (static_cast<void*>(_driverStorage)) D(std::forward<Args>(args)...);
      _driver = d;
      _driverInline = true;
      return d;
    } else {
      D* d = new D(std::forward<Args>(args)...);
      _driver = d;
      _driverInline = false;
      return d;
    }
  }
  void DestroyDriver() {
    if (!_driver) return;
    if (_driverInline) {
      _driver->~TweenDriver();
    } else {
      delete _driver;
    }
    _driver = nullptr;
  }

  // Back to the freshly created state (called when the core is recycled).
  void Reset();

  bool IsEndless() const { return loops < 0; }
  // Delay plus every loop; infinite for endless tweens.
  float TotalSpan() const;
  // Time past the delay, loops included.
  float Elapsed() const { return static_cast<float>(completedLoops) * duration + position; }
  // The sequence owning this core, or the core itself.
  TweenCore* Root();

  // Moves to `time` (past the delay, loops included), firing the callbacks
  // met on the way when `callbacks` is set. Returns false when a callback
  // killed the tween (or the sequence it belongs to).
  bool GoTo(float time, bool callbacks);
  // Advances a top-level tween by dt of its own clock (the delay first).
  bool Advance(float dt);
  // Jumps to the end of the last loop (of the current loop when endless)
  // without any callback.
  void JumpToEnd();
  // Puts every value back where the tween started, without callbacks.
  void Rewind();
  // Runs one of the callback slots; false when the tween died meanwhile.
  bool Fire(std::function<void()> TweenCore::*slot);

  // Sequence building.
  void AddItem(SequenceItem item);
  void RecomputeDuration();

  // --- state; the facility reads and writes it directly ---
  uint32_t generation = 1;
  bool inUse = false;
  bool active = false;  // false once killed (completion kills a top-level tween)
  bool isSequence = false;
  bool playing = true;
  bool started = false;   // start values read, on-start fired
  bool complete = false;  // reached the end of its last loop
  bool relative = false;
  bool unscaled = false;
  TweenCore* parent = nullptr;  // the sequence it belongs to
  UpdatePhase phase = UpdatePhase::Normal;
  Ease ease = Ease::Unset;
  float easeParameter = -1.0f;
  float easePeriod = -1.0f;
  float delay = 0.0f;
  float elapsedDelay = 0.0f;
  float timeScale = 1.0f;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  int completedLoops = 0;
  float duration = 0.0f;       // one loop
  float position = 0.0f;       // time inside the current loop
  uint32_t callbackEdits = 0;  // bumped whenever a callback slot is set
  TweenId id;
  TweenId target;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // Sequence content, sorted by start time (insertion order among equals).
  std::vector<SequenceItem> items;
  float contentEnd = 0.0f;       // end of the content, intervals included
  float lastAppendStart = 0.0f;  // where a Join puts its tween
  float sequenceTime = -1.0f;    // the inner time last shown (-1: loop not begun)

  TweenDriver* Driver() const { return _driver; }

 private:
  // Shows loop `loop` at `pos` (direction and ease applied).
  bool Render(int loop, float pos, bool callbacks);
  bool RenderSequence(float time, bool callbacks);
  // A nested tween's move to `local` (its delay included) in its sequence.
  bool GoToLocal(float local, bool callbacks);
  void RewindChildren();
  bool RootAlive(TweenCore* root, uint32_t gen) const { return root->active && root->generation == gen; }

  TweenDriver* _driver = nullptr;
  bool _driverInline = false;
  alignas(std::max_align_t) unsigned char _driverStorage[kInlineDriverBytes];
};

}  // namespace engine
