/*
 * Turns the static calls into work on the single manager. Creation takes a pooled core, sets its
 * duration, builds a driver into it and returns a handle. The bulk and keyed calls go through
 * ForEach, which pairs a filter with an action and counts the matches. Pausing and playing only
 * flip a flag on the core, which the manager reads in its next update.
 */
#include "engine/Tween/Tweens.h"

#include "engine/Runtime/Time.h"
#include "engine/Tween/JumpDriver.h"
#include "engine/Tween/PathDriver.h"
#include "engine/Tween/PunchDriver.h"
#include "engine/Tween/RotateDriver.h"
#include "engine/Tween/ShakeDriver.h"
#include "engine/Tween/TweenManager.h"

namespace engine {

namespace {

TweenManager& M() {
  return TweenManager::Instance();
}

// Runs `action` on a snapshot of the matching top-level tweens (callbacks may
// add or kill tweens meanwhile); returns how many matched.
template <class Pred, class Action>
int ForEach(Pred&& pred, Action&& action) {
  TweenManager& m = M();
  // Without this, the first Kill made by an action would flush at once and shift the entries still
  // to be visited.
  TweenManager::Busy busy(m);
  const auto& list = m.Active();
  // Only the count is fixed; the list itself is live. Tweens added by an action land past the
  // count, and indexing survives a reallocation.
  const size_t count = list.size();
  int n = 0;
  for (size_t i = 0; i < count; ++i) {
    TweenCore* c = list[i];
    // Tested at the moment of the visit, so a tween killed by an earlier action is neither counted
    // nor acted on.
    if (!c->active || c->parent != nullptr || !pred(c)) continue;
    ++n;
    action(c);
  }
  return n;
}

auto KeyIs(const TweenId& key, TweenMatch match) {
  // The key is held by reference, so the returned filter must not outlive the caller's key; the
  // callers here use it up within one ForEach call.
  return [&key, match](const TweenCore* c) { return M().Matches(c, key, match); };
}

}  // namespace

TweenCore* Tweens::NewTween(float duration) {
  TweenCore* core = M().Create(false);
  // Written so that negative durations, and NaN too, become 0.
  core->duration = duration > 0.0f ? duration : 0.0f;
  return core;
}

Sequence Tweens::CreateSequence() {
  TweenCore* core = M().Create(true);
  // A fresh core has Ease::Unset; Linear makes the sequence's inner time run evenly.
  core->ease = Ease::Linear;
  return Sequence(core);
}

Tween Tweens::Jump(Vector3Access access, const Vector3& end, float power, int jumps, float duration) {
  return WithDriver<JumpDriver>(duration, std::move(access), end, power, jumps);
}

Tween Tweens::Path(Vector3Access access, std::vector<Vector3> points, float duration, PathType type,
                   PathMode mode, int resolution) {
  return WithDriver<PathDriver>(duration, std::move(access), std::move(points), type, mode, resolution);
}

Tween Tweens::Shake(Vector3Access access, float duration, const Vector3& strength, int vibrato,
                    float randomness, bool fadeOut, ShakeMode mode) {
  // The duration goes in twice: the first sets the core's timing, the second is an argument of the
  // driver.
  return WithDriver<ShakeDriver>(duration, std::move(access), duration, strength, vibrato, randomness,
                                 fadeOut, mode);
}

Tween Tweens::Punch(Vector3Access access, const Vector3& punch, float duration, int vibrato,
                    float elasticity) {
  return WithDriver<PunchDriver>(duration, std::move(access), punch, vibrato, elasticity);
}

Tween Tweens::Rotate(Vector3Access access, const Vector3& endEuler, float duration, RotateMode mode) {
  return WithDriver<RotateDriver>(duration, std::move(access), endEuler, mode);
}

int Tweens::PauseAll() {
  // The filter passes only playing tweens, so the result is the number actually changed: 5 alive
  // with 2 already paused gives 3.
  return ForEach([](const TweenCore* c) { return c->playing; }, [](TweenCore* c) { c->playing = false; });
}

int Tweens::PlayAll() {
  return ForEach([](const TweenCore* c) { return !c->playing; }, [](TweenCore* c) { c->playing = true; });
}

int Tweens::KillAll(bool complete) {
  // With `complete`, a tween jumps to its end and fires on-complete before it is killed; without
  // it, only on-kill runs.
  return ForEach([](const TweenCore*) { return true; },
                 [complete](TweenCore* c) { complete ? M().Complete(c, true) : M().Kill(c, true); });
}

int Tweens::CompleteAll(bool withCallbacks) {
  // Completed tweens are killed as well; passing false silences on-kill along with on-complete.
  return ForEach([](const TweenCore*) { return true; },
                 [withCallbacks](TweenCore* c) { M().Complete(c, withCallbacks); });
}

int Tweens::Kill(const TweenId& key, bool complete, TweenMatch match) {
  return ForEach(KeyIs(key, match), [complete](TweenCore* c) {
    if (complete) {
      M().Complete(c, true);
    } else {
      M().Kill(c, true);
    }
  });
}

int Tweens::Complete(const TweenId& key, bool withCallbacks, TweenMatch match) {
  return ForEach(KeyIs(key, match), [withCallbacks](TweenCore* c) { M().Complete(c, withCallbacks); });
}

int Tweens::Pause(const TweenId& key, TweenMatch match) {
  // Unlike PauseAll, this also counts matching tweens that were already paused.
  return ForEach(KeyIs(key, match), [](TweenCore* c) { c->playing = false; });
}

int Tweens::Play(const TweenId& key, TweenMatch match) {
  return ForEach(KeyIs(key, match), [](TweenCore* c) { c->playing = true; });
}

int Tweens::Restart(const TweenId& key, TweenMatch match) {
  // A temporary handle around the core gives access to the handle's own Restart.
  return ForEach(KeyIs(key, match), [](TweenCore* c) { Tween(c).Restart(); });
}

int Tweens::ClearOnComplete(const TweenId& key, TweenMatch match) {
  return ForEach(KeyIs(key, match), [](TweenCore* c) { Tween(c).OnComplete(nullptr); });
}

int Tweens::Count(const TweenId& key, bool playingOnly, TweenMatch match) {
  // The empty action leaves just the count. With three matches, one of them paused, `playingOnly`
  // gives 2.
  return ForEach(
      [&](const TweenCore* c) { return (!playingOnly || c->playing) && M().Matches(c, key, match); },
      [](TweenCore*) {});
}

void Tweens::List(const TweenId& key, std::vector<Tween>& into, bool playingOnly, TweenMatch match) {
  into.clear();
  // The handles are collected first, so the caller can kill or change tweens while walking `into`.
  ForEach([&](const TweenCore* c) { return (!playingOnly || c->playing) && M().Matches(c, key, match); },
          [&into](TweenCore* c) { into.emplace_back(c); });
}

bool Tweens::IsTweening(const TweenId& key, bool alsoPaused, TweenMatch match) {
  // The flag is inverted: `alsoPaused` true means `playingOnly` false.
  return Count(key, !alsoPaused, match) > 0;
}

int Tweens::ActiveCount() {
  // Counted by a walk because the list's size may include dead or adopted cores awaiting a Flush.
  return ForEach([](const TweenCore*) { return true; }, [](TweenCore*) {});
}

int Tweens::PlayingCount() {
  return ForEach([](const TweenCore* c) { return c->playing; }, [](TweenCore*) {});
}

void Tweens::SetCapacity(int tweens, int sequences) {
  M().SetCapacity(tweens, sequences);
}
int Tweens::TweenCapacity() {
  return M().TweenCapacity();
}
int Tweens::SequenceCapacity() {
  return M().SequenceCapacity();
}

void Tweens::Update(UpdatePhase phase, float deltaTime, float unscaledDeltaTime) {
  M().Update(phase, deltaTime, unscaledDeltaTime);
}

std::array<Loop::Subscription, 2> Tweens::AttachToLoop(Loop& loop) {
  // The deltas are read each time the slot runs, not when attaching. Both are passed on, and each
  // tween picks one by its `unscaled` flag.
  return {loop.Subscribe(LoopPhase::Tweens,
                         [] { Update(UpdatePhase::Normal, Time::DeltaTime(), Time::UnscaledDeltaTime()); }),
          loop.Subscribe(LoopPhase::LateTweens,
                         [] { Update(UpdatePhase::Late, Time::DeltaTime(), Time::UnscaledDeltaTime()); })};
}

void Tweens::Reset() {
  M().Reset();
}

}  // namespace engine
