/*
 * Moves pooled cores from free to active to dead and back. Killing only marks a core and queues
 * it; when the outermost Busy scope closes, Flush prunes the active list and recycles the queue.
 * Passes that may run callbacks hold a Busy, so core pointers and list positions stay valid
 * meanwhile. Create may still append, so such loops fix their count first and use indices.
 */
#include "engine/Tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/Core/Console.h"

namespace engine {

TweenManager& TweenManager::Instance() {
  // Never destroyed: handles held by static objects stay safe at exit.
  static TweenManager* instance = new TweenManager();
  return *instance;
}

TweenManager::TweenManager() {
  SetCapacity(kDefaultTweenCapacity, kDefaultSequenceCapacity);
}

void TweenManager::Grow(size_t count) {
  if (count == 0) return;
  auto block = std::make_unique<TweenCore[]>(count);
  _free.reserve(_free.size() + count);
  // Pushed in reverse because Create pops from the back: block[0] is handed out first.
  for (size_t i = count; i-- > 0;) _free.push_back(&block[i]);
  _blocks.push_back(std::move(block));
  _poolSize += count;
}

void TweenManager::SetCapacity(int tweens, int sequences) {
  _tweenCapacity = std::max(1, tweens);
  _sequenceCapacity = std::max(1, sequences);
  const size_t wanted = static_cast<size_t>(_tweenCapacity) + static_cast<size_t>(_sequenceCapacity);
  // Both kinds share one pool: the defaults 200 and 50 give 250 cores. Lowering a capacity later
  // frees none.
  if (_poolSize < wanted) Grow(wanted - _poolSize);
  _active.reserve(wanted);
  _dead.reserve(wanted);
  _recycling.reserve(wanted);
}

void TweenManager::CheckCapacity(bool sequence) {
  int& capacity = sequence ? _sequenceCapacity : _tweenCapacity;
  const int live = sequence ? _liveSequences : _liveTweens;
  if (live <= capacity) return;
  const int old = capacity;
  // The 201st live tween raises 200 to 400. The live count wins when the capacity was set far
  // below it: 10 with 51 alive gives 51.
  const int raised = std::max(old * 2, live);
  const std::string what = sequence ? " sequences" : " tweens";
  Console::Warning("Tweens: more than " + std::to_string(old) + what + " alive at once; capacity raised to " +
                   std::to_string(raised));
  if (sequence) {
    SetCapacity(_tweenCapacity, raised);
  } else {
    SetCapacity(raised, _sequenceCapacity);
  }
}

TweenCore* TweenManager::Create(bool sequence) {
  if (_free.empty()) Grow(std::max<size_t>(32, _poolSize / 2));
  TweenCore* core = _free.back();
  _free.pop_back();
  core->inUse = true;
  core->active = true;
  core->isSequence = sequence;
  if (sequence) {
    ++_liveSequences;
  } else {
    ++_liveTweens;
  }
  CheckCapacity(sequence);
  _active.push_back(core);
  return core;
}

void TweenManager::Update(UpdatePhase phase, float deltaTime, float unscaledDeltaTime) {
  Busy busy(*this);
  // Tweens created by callbacks during this pass wait for the next frame.
  const size_t count = _active.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore* core = _active[i];
    // Killed and adopted cores can linger in the list until the next Flush, so both are tested
    // here.
    if (!core->active || core->parent != nullptr || !core->playing || core->phase != phase) continue;
    if (core->target.IsObject() && !core->target.IsAliveObject()) {
      Kill(core, false);  // its callbacks may reach the destroyed object: none runs
      continue;
    }
    const float dt = (core->unscaled ? unscaledDeltaTime : deltaTime) * core->timeScale;
    if (!core->Advance(dt)) continue;  // a callback killed it
    if (core->complete) Kill(core, true);
  }
}

void TweenManager::MarkDead(TweenCore* core) {
  core->active = false;
  for (SequenceItem& item : core->items) {
    if (item.tween) MarkDead(item.tween);
  }
}

void TweenManager::Kill(TweenCore* core, bool callbacks) {
  if (core == nullptr || !core->active) return;
  Busy busy(*this);
  // Marked and queued before on-kill runs, so a Kill from inside that callback returns at the
  // check above and cannot queue the core twice.
  MarkDead(core);
  _listDirty = true;
  _dead.push_back(core);
  if (callbacks) core->Fire(&TweenCore::onKill);
}

void TweenManager::Complete(TweenCore* core, bool callbacks) {
  if (core == nullptr || !core->active || core->parent != nullptr) return;
  Busy busy(*this);
  if (core->complete) {
    // Asked again from its own on-complete: it already announced its end.
    Kill(core, callbacks);
    return;
  }
  core->JumpToEnd();
  if (!core->active) return;
  // On-complete comes before on-kill. If it killed the tween itself, that inner Kill has already
  // dealt with on-kill.
  if (callbacks && !core->Fire(&TweenCore::onComplete)) return;
  Kill(core, callbacks);
}

void TweenManager::Adopt(TweenCore* sequence, TweenCore* child) {
  child->parent = sequence;
  // No Flush is forced here; until one runs, the child stays listed and loops skip it by its
  // parent.
  _listDirty = true;
}

bool TweenManager::Matches(const TweenCore* core, const TweenId& key, TweenMatch match) const {
  // Untagged tweens hold empty ids, which compare equal to an empty key; without this test it
  // would match them all.
  if (key.IsEmpty()) return false;
  switch (match) {
    case TweenMatch::Id:
      return core->id == key;
    case TweenMatch::Target:
      return core->target == key;
    case TweenMatch::IdOrTarget:
      return core->id == key || core->target == key;
  }
  return false;
}

void TweenManager::Recycle(TweenCore* core) {
  // Children go first, while the items still list them; only the killed top core was queued.
  for (SequenceItem& item : core->items) {
    if (item.tween) Recycle(item.tween);
  }
  if (core->isSequence) {
    --_liveSequences;
  } else {
    --_liveTweens;
  }
  core->Reset();
  // Handles that stored the old number stop matching this core from here on.
  ++core->generation;
  core->inUse = false;
  _free.push_back(core);
}

void TweenManager::Flush() {
  // Keeps a Busy opened during recycling from reaching zero and starting a nested Flush.
  ++_busy;
  // A released callback's captures may kill or create tweens while they are
  // destroyed: loop until nothing is left, dropping dead entries from the
  // list before their cores can be handed out again.
  while (_listDirty || !_dead.empty()) {
    if (_listDirty) {
      _listDirty = false;
      std::erase_if(_active, [](const TweenCore* c) { return !c->active || c->parent != nullptr; });
    }
    // Swapping leaves _dead free to take new kills while the loop walks the other vector.
    _recycling.swap(_dead);
    for (TweenCore* core : _recycling) Recycle(core);
    _recycling.clear();
  }
  --_busy;
}

void TweenManager::Reset() {
  {
    Busy busy(*this);
    const size_t count = _active.size();
    for (size_t i = 0; i < count; ++i) {
      if (_active[i]->active && _active[i]->parent == nullptr) Kill(_active[i], false);
    }
  }
  // Set directly, after the kills: the pool keeps its present size.
  _tweenCapacity = kDefaultTweenCapacity;
  _sequenceCapacity = kDefaultSequenceCapacity;
}

}  // namespace engine
