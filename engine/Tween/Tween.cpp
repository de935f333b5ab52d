/*
 * Implements the handle through which callers set up, control and query a pooled TweenCore. Each
 * method first resolves the handle with Core(), and a stale or empty handle turns the call into a
 * no-op or a zero, false or empty result. Setters write straight into the core, while control
 * calls go to the core or to TweenManager and ignore tweens that have a parent, since the parent
 * drives those.
 */
#include "engine/Tween/Tween.h"

#include <limits>

#include "engine/Tween/TweenManager.h"

namespace engine {

// Records the core's generation at this moment; a later mismatch shows that the core now serves
// another tween.
Tween::Tween(TweenCore* core) : _core(core), _generation(core ? core->generation : 0) {}

// The pointer alone proves nothing, because cores are reused: a handle taken at generation 7 must
// not control the tween living there at generation 8.
TweenCore* Tween::Core() const {
  if (_core == nullptr || _core->generation != _generation || !_core->inUse || !_core->active) return nullptr;
  return _core;
}

Tween& Tween::SetId(const TweenId& id) {
  if (TweenCore* c = Core()) c->id = id;
  return *this;
}

Tween& Tween::SetTarget(const TweenId& target) {
  if (TweenCore* c = Core()) c->target = target;
  return *this;
}

// The value -1 for both parameters is also what Reset stores, so a short form clears any amplitude
// or period set earlier.
Tween& Tween::SetEase(Ease ease) {
  return SetEase(ease, -1.0f, -1.0f);
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
  return SetEase(ease, overshootOrAmplitude, -1.0f);
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  if (TweenCore* c = Core()) {
    c->ease = ease;
    c->easeParameter = amplitude;
    c->easePeriod = period;
  }
  return *this;
}

// Ignored once started. Negative and NaN delays become 0, and a parent sequence must be measured
// again because the delay is part of the child's span.
Tween& Tween::SetDelay(float seconds) {
  if (TweenCore* c = Core(); c && !c->started) {
    c->delay = seconds > 0.0f ? seconds : 0.0f;
    if (c->parent) c->parent->RecomputeDuration();
  }
  return *this;
}

// Zero loops becomes 1. Endless becomes a single play inside a sequence, whose length would
// otherwise be infinite.
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenCore* c = Core(); c && !c->started) {
    if (loops < 0 || loops == std::numeric_limits<int>::max()) {
      loops = c->parent ? 1 : -1;  // inside a sequence an endless tween plays once
    }
    c->loops = loops == 0 ? 1 : loops;
    c->loopType = type;
    if (c->parent) c->parent->RecomputeDuration();
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenCore* c = Core(); c && !c->started) c->relative = relative;
  return *this;
}

Tween& Tween::SetTimeScale(float scale) {
  if (TweenCore* c = Core()) c->timeScale = scale > 0.0f ? scale : 0.0f;
  return *this;
}

Tween& Tween::SetUpdate(UpdatePhase phase, bool unscaledTime) {
  if (TweenCore* c = Core()) {
    c->phase = phase;
    c->unscaled = unscaledTime;
  }
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaledTime) {
  if (TweenCore* c = Core()) c->unscaled = unscaledTime;
  return *this;
}

namespace {
// The edit count tells a running Fire that a slot was set during its callback. Without it,
// clearing a callback from inside itself would be undone when Fire puts the old one back.
void SetSlot(TweenCore* c, std::function<void()> TweenCore::*slot, Tween::Callback callback) {
  if (!c) return;
  c->*slot = std::move(callback);
  ++c->callbackEdits;
}
}  // namespace

Tween& Tween::OnStart(Callback callback) {
  SetSlot(Core(), &TweenCore::onStart, std::move(callback));
  return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
  SetSlot(Core(), &TweenCore::onUpdate, std::move(callback));
  return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
  SetSlot(Core(), &TweenCore::onStepComplete, std::move(callback));
  return *this;
}
Tween& Tween::OnComplete(Callback callback) {
  SetSlot(Core(), &TweenCore::onComplete, std::move(callback));
  return *this;
}
Tween& Tween::OnKill(Callback callback) {
  SetSlot(Core(), &TweenCore::onKill, std::move(callback));
  return *this;
}

void Tween::Play() {
  if (TweenCore* c = Core(); c && !c->parent) c->playing = true;
}

void Tween::Pause() {
  if (TweenCore* c = Core(); c && !c->parent) c->playing = false;
}

void Tween::TogglePause() {
  if (TweenCore* c = Core(); c && !c->parent) c->playing = !c->playing;
}

// Rewind leaves `started` set, so a tween that already ran keeps its captured start and does not
// fire on-start again.
void Tween::Restart() {
  TweenCore* c = Core();
  if (!c || c->parent) return;
  TweenManager::Busy busy(TweenManager::Instance());
  c->Rewind();
  c->playing = true;
}

void Tween::Kill(bool complete) {
  TweenCore* c = Core();
  if (!c || c->parent) return;
  if (complete) {
    TweenManager::Instance().Complete(c, true);
  } else {
    TweenManager::Instance().Kill(c, true);
  }
}

void Tween::Complete(bool withCallbacks) {
  TweenCore* c = Core();
  if (!c || c->parent) return;
  TweenManager::Instance().Complete(c, withCallbacks);
}

// Marks the delay as served, so later updates move on at once. A false result from GoTo or Fire
// means the tween is gone and must not be touched. Without `andPlay` the pause state stays as it
// was.
void Tween::Goto(float time, bool andPlay) {
  TweenCore* c = Core();
  if (!c || c->parent) return;
  TweenManager& m = TweenManager::Instance();
  TweenManager::Busy busy(m);
  c->elapsedDelay = c->delay;
  if (!c->GoTo(time, false)) return;
  if (c->complete) {
    if (c->Fire(&TweenCore::onComplete)) m.Kill(c, true);
    return;
  }
  if (andPlay) c->playing = true;
}

bool Tween::IsActive() const {
  return Core() != nullptr;
}

// Only the root's playing flag counts, because Play and Pause do not act on nested tweens.
bool Tween::IsPlaying() const {
  const TweenCore* c = Core();
  if (!c) return false;
  const TweenCore* root = c;
  while (root->parent) root = root->parent;
  return root->playing && !c->complete;
}

bool Tween::IsSequence() const {
  const TweenCore* c = Core();
  return c && c->isSequence;
}

bool Tween::IsNested() const {
  const TweenCore* c = Core();
  return c && c->parent;
}

float Tween::Elapsed(bool includeLoops) const {
  const TweenCore* c = Core();
  if (!c) return 0.0f;
  if (includeLoops) return c->Elapsed();
  // GoTo resets `position` to 0 at each loop end, so a completed tween has to report its full
  // duration instead.
  return c->complete ? c->duration : c->position;
}

float Tween::Duration(bool includeLoops) const {
  const TweenCore* c = Core();
  if (!c) return 0.0f;
  if (!includeLoops) return c->duration;
  if (c->IsEndless()) return std::numeric_limits<float>::infinity();
  // Three loops of 0.5 seconds give 1.5.
  return c->duration * static_cast<float>(c->loops);
}

float Tween::Delay() const {
  const TweenCore* c = Core();
  return c ? c->delay : 0.0f;
}

int Tween::Loops() const {
  const TweenCore* c = Core();
  return c ? c->loops : 0;
}

int Tween::CompletedLoops() const {
  const TweenCore* c = Core();
  return c ? c->completedLoops : 0;
}

TweenId Tween::Id() const {
  const TweenCore* c = Core();
  return c ? c->id : TweenId();
}

TweenId Tween::Target() const {
  const TweenCore* c = Core();
  return c ? c->target : TweenId();
}

}  // namespace engine
