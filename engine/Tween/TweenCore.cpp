/*
 * Runs the playback of one tween or sequence. Advance uses up the delay and calls GoTo, which
 * splits time into a loop and a position, fires callbacks and calls Render. Render either applies
 * an eased value through the driver or moves a sequence's children, which come back into GoTo
 * through GoToLocal. Callbacks may kill the tween, so these steps return false once the root is
 * gone, and the caller must then leave without touching any member.
 */
#include "engine/Tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Tween/Eases.h"

namespace engine {

namespace {
// A frame that crosses more loop ends than this (a tiny loop under a huge
// time step) skips the surplus instead of stalling the frame.
constexpr int kMaxLoopEndsPerStep = 64;
}  // namespace

// Gives a pooled core its defaults. Clearing the callbacks also releases whatever they captured.
// `sequenceTime` starts at -1, before any item at 0, so that a callback placed at time 0 still
// counts as crossed.
void TweenCore::Reset() {
  DestroyDriver();
  active = false;
  isSequence = false;
  playing = true;
  started = false;
  complete = false;
  relative = false;
  unscaled = false;
  parent = nullptr;
  phase = UpdatePhase::Normal;
  ease = Ease::Unset;
  easeParameter = -1.0f;
  easePeriod = -1.0f;
  delay = 0.0f;
  elapsedDelay = 0.0f;
  timeScale = 1.0f;
  loops = 1;
  loopType = LoopType::Restart;
  completedLoops = 0;
  duration = 0.0f;
  position = 0.0f;
  callbackEdits = 0;
  id = TweenId();
  target = TweenId();
  onStart = nullptr;
  onUpdate = nullptr;
  onStepComplete = nullptr;
  onComplete = nullptr;
  onKill = nullptr;
  items.clear();  // keeps its capacity for the next sequence
  contentEnd = 0.0f;
  lastAppendStart = 0.0f;
  sequenceTime = -1.0f;
}

// A delay of 0.5 and three loops of 2 seconds span 6.5; the delay is counted once, not per loop.
float TweenCore::TotalSpan() const {
  if (IsEndless()) return std::numeric_limits<float>::infinity();
  return delay + static_cast<float>(loops) * duration;
}

TweenCore* TweenCore::Root() {
  TweenCore* c = this;
  while (c->parent) c = c->parent;
  return c;
}

// Runs one callback and reports whether the root survived. The slot is empty during the call, so
// the same callback cannot re-enter through it. It is put back only if the core still serves the
// same tween and no slot was set meanwhile.
bool TweenCore::Fire(std::function<void()> TweenCore::*slot) {
  TweenCore* root = Root();
  const uint32_t rootGen = root->generation;
  if (!(this->*slot)) return RootAlive(root, rootGen);
  // The callback runs from a local so that it may clear or replace its own
  // slot (or kill the tween) without destroying itself mid-call.
  std::function<void()> fn = std::move(this->*slot);
  this->*slot = nullptr;
  const uint32_t edits = callbackEdits;
  const uint32_t gen = generation;
  fn();
  if (generation == gen && callbackEdits == edits && !(this->*slot)) this->*slot = std::move(fn);
  return RootAlive(root, rootGen);
}

bool TweenCore::Advance(float dt) {
  if (elapsedDelay < delay) {
    elapsedDelay += dt;
    if (elapsedDelay < delay) return true;
    // Carries the rest of the frame into playback: with a delay of 0.5, 0.4 already waited and a
    // step of 0.2, the tween starts 0.1 in.
    dt = elapsedDelay - delay;
    elapsedDelay = delay;
  }
  return GoTo(Elapsed() + dt, true);
}

// Moves to `time` seconds past the delay. For example, time 5 with three loops of 2 seconds gives
// loop 2, position 1. It marks completion but does not kill, so a finished child can still be
// rewound by its sequence.
bool TweenCore::GoTo(float time, bool callbacks) {
  if (!started) {
    started = true;
    if (duration <= 0.0f && IsEndless()) loops = 1;  // nothing to repeat
    if (_driver) _driver->Start(relative);
    if (callbacks && !Fire(&TweenCore::onStart)) return false;
  }
  if (!(time >= 0.0f)) time = 0.0f;  // also catches NaN

  bool reachesEnd = false;
  int newLoop = 0;
  float newPos = 0.0f;
  if (duration <= 0.0f || (!IsEndless() && time >= static_cast<float>(loops) * duration)) {
    reachesEnd = true;
    newLoop = loops;
  } else {
    const float whole = std::floor(time / duration);
    // Stays below the int maximum, since converting a larger float to int is undefined.
    constexpr float kMaxLoop = 2.0e9f;
    newLoop = whole >= kMaxLoop ? static_cast<int>(kMaxLoop) : static_cast<int>(whole);
    newPos = time - static_cast<float>(newLoop) * duration;
    if (newPos < 0.0f) newPos = 0.0f;
    // Rounding could yield a full duration, which belongs to the next loop, so the position is
    // held just below it.
    if (newPos >= duration) newPos = std::nextafter(duration, 0.0f);
  }

  if (reachesEnd || newLoop > completedLoops || (newLoop == completedLoops && newPos >= position)) {
    if (complete) return true;  // already at its end
    int crossed = 0;
    while (completedLoops < newLoop) {
      const bool lastCrossing = reachesEnd && completedLoops == newLoop - 1;
      if (crossed >= kMaxLoopEndsPerStep && !lastCrossing) {
        // Skip the loop ends nobody could see; the last one is still shown.
        completedLoops = reachesEnd ? newLoop - 1 : newLoop;
        position = 0.0f;
        continue;
      }
      ++crossed;
      // Renders the exact end of the loop before on-step-complete, so the callback sees final
      // values and not those of the previous frame.
      if (!Render(completedLoops, duration, callbacks)) return false;
      ++completedLoops;
      position = 0.0f;
      if (callbacks && !Fire(&TweenCore::onStepComplete)) return false;
      // The final loop end is left out, so a finished sequence keeps its end state.
      if (isSequence && (completedLoops < newLoop || !reachesEnd)) {
        if (loopType == LoopType::Yoyo) {
          // A backward loop turns round where the last one ended; a forward
          // one begins anew at the start.
          if (completedLoops % 2 == 0) sequenceTime = -1.0f;
        } else {
          RewindChildren();
        }
      }
    }
    if (reachesEnd) {
      // Set before the callbacks run, so IsPlaying already reads false inside them.
      complete = true;
      if (callbacks && !Fire(&TweenCore::onUpdate)) return false;
      if (callbacks && !Fire(&TweenCore::onComplete)) return false;
      return true;
    }
    position = newPos;
    if (!Render(completedLoops, position, callbacks)) return false;
    if (callbacks && !Fire(&TweenCore::onUpdate)) return false;
    return true;
  }

  // Backwards (a sequence playing a yoyo loop, or an explicit go-to).
  complete = false;
  completedLoops = newLoop;
  position = newPos;
  if (!Render(completedLoops, position, false)) return false;
  if (callbacks && !Fire(&TweenCore::onUpdate)) return false;
  return true;
}

// On odd yoyo loops time is mirrored: position 0.5 of a 2 second loop renders at 1.5. A sequence's
// own ease bends the time its children see.
bool TweenCore::Render(int loop, float pos, bool callbacks) {
  const bool backward = loopType == LoopType::Yoyo && (loop % 2) == 1;
  const float local = backward ? duration - pos : pos;
  if (isSequence) {
    float inner = local;
    if (ease != Ease::Unset && ease != Ease::Linear && duration > 0.0f) {
      inner = Eases::Evaluate(ease, local / duration, easeParameter, easePeriod) * duration;
    }
    return RenderSequence(inner, callbacks);
  }
  if (!_driver) return true;
  if (target.IsObject() && !target.IsAliveObject()) return true;  // killed on its next update
  // A tween without length lands directly on its end, or on its start in a backward loop, which
  // avoids dividing by zero.
  const float t = duration > 0.0f ? local / duration : (backward ? 0.0f : 1.0f);
  _driver->Apply(Eases::Evaluate(ease, t, easeParameter, easePeriod),
                 loopType == LoopType::Incremental ? loop : 0);
  return true;
}

// Moves the children to time `t`. Going forward, a callback item fires when its start lies after
// the previous time and not after `t`: moving from 0.4 to 0.6 fires one at 0.5. Going backward,
// none fire.
bool TweenCore::RenderSequence(float t, bool callbacks) {
  TweenCore* root = Root();
  const uint32_t rootGen = root->generation;
  const float prev = sequenceTime;
  sequenceTime = t;
  if (t >= prev) {
    for (size_t i = 0; i < items.size(); ++i) {
      SequenceItem& item = items[i];
      // Relies on AddItem keeping the items sorted by start.
      if (item.start > t) break;
      if (!item.tween) {
        if (callbacks && item.start > prev && item.callback) {
          item.callback();
          if (!RootAlive(root, rootGen)) return false;
        }
        continue;
      }
      TweenCore* child = item.tween;
      const float span = child->TotalSpan();
      const float local = std::min(t - item.start, span);
      if (local != item.lastLocal || (local >= span && !child->complete)) {
        // Stored before the child runs, because a false result may mean that this item no longer
        // exists.
        item.lastLocal = local;
        if (!child->GoToLocal(local, callbacks)) return false;
      }
    }
    return true;
  }
  // Goes from last to first, so when several children animate one value, the earliest writes last
  // and its start value stands.
  for (size_t i = items.size(); i-- > 0;) {
    SequenceItem& item = items[i];
    if (!item.tween || item.lastLocal < 0.0f) continue;
    if (t < item.start) {
      item.lastLocal = -1.0f;
      item.tween->Rewind();
      continue;
    }
    const float local = std::min(t - item.start, item.tween->TotalSpan());
    if (local != item.lastLocal) {
      item.lastLocal = local;
      if (!item.tween->GoToLocal(local, false)) return false;
    }
  }
  return true;
}

// `local` includes the child's delay: 2 seconds in with a delay of 0.5 is time 1.5. A started
// child pulled back into its delay is held at 0.
bool TweenCore::GoToLocal(float local, bool callbacks) {
  float t = local - delay;
  if (t < 0.0f) {
    if (!started) return true;  // still waiting in its delay
    t = 0.0f;
  }
  return GoTo(t, callbacks);
}

void TweenCore::RewindChildren() {
  for (size_t i = items.size(); i-- > 0;) {
    SequenceItem& item = items[i];
    if (!item.tween || item.lastLocal < 0.0f) continue;
    item.lastLocal = -1.0f;
    item.tween->Rewind();
  }
  sequenceTime = -1.0f;
}

void TweenCore::Rewind() {
  elapsedDelay = 0.0f;
  // Before the start no value has been written, so there is nothing to put back.
  if (!started) return;
  if (isSequence) {
    RewindChildren();
  } else if (_driver && !(target.IsObject() && !target.IsAliveObject())) {
    _driver->Apply(0.0f, 0);
  }
  completedLoops = 0;
  position = 0.0f;
  complete = false;
}

// With 10 loops and 3 done, the count jumps to 8 and only the last two loops are rendered. The
// product passed on is the one GoTo compares against, so its end test holds exactly.
void TweenCore::JumpToEnd() {
  if (complete) return;
  elapsedDelay = delay;
  if (IsEndless()) loops = completedLoops + 1;  // the current loop becomes the last
  if (completedLoops < loops - 2) {
    // Only the last two loop ends matter for where the values land.
    completedLoops = loops - 2;
    position = 0.0f;
  }
  GoTo(static_cast<float>(loops) * duration, false);
}

void TweenCore::AddItem(SequenceItem item) {
  // Items with equal starts keep the order in which they were added.
  auto it = std::upper_bound(items.begin(), items.end(), item.start,
                             [](float start, const SequenceItem& other) { return start < other.start; });
  items.insert(it, std::move(item));
  RecomputeDuration();
}

void TweenCore::RecomputeDuration() {
  float end = contentEnd;
  for (const SequenceItem& item : items) {
    const float itemEnd = item.start + (item.tween ? item.tween->TotalSpan() : 0.0f);
    end = std::max(end, itemEnd);
  }
  duration = end;
  contentEnd = end;
}

}  // namespace engine
