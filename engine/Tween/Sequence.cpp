/*
 * Builds a timeline by adding tweens, gaps and callbacks to a sequence's core. Each method first
 * checks that the sequence is still editable and, for tweens, that the child may join; if not, it
 * changes nothing and returns the sequence so that chaining goes on. Tweens then pass through
 * AddTween, which hands them over to the sequence before storing them as items.
 */
#include "engine/Tween/Sequence.h"

#include <algorithm>

#include "engine/Core/Console.h"
#include "engine/Tween/TweenManager.h"

namespace engine {

namespace {

TweenCore* Editable(TweenCore* sequence) {
  if (sequence == nullptr || !sequence->isSequence) return nullptr;
  if (sequence->started) {
    Console::Warning("Tweens: a sequence that has started accepts no more items");
    return nullptr;
  }
  return sequence;
}

bool Adoptable(TweenCore* sequence, TweenCore* child) {
  if (child == nullptr) return false;  // a finished tween: nothing to add
  bool ok = child != sequence && child->parent == nullptr && !child->started;
  // Walks up through the enclosing sequences, so that a sequence can't end up inside itself.
  for (const TweenCore* p = sequence; ok && p; p = p->parent) ok = p != child;
  if (!ok)
    Console::Warning("Tweens: a tween that has started or belongs to a sequence cannot be added to one");
  return ok;
}

void AddTween(TweenCore* sequence, TweenCore* child, float start) {
  TweenManager::Instance().Adopt(sequence, child);
  child->playing = true;
  if (child->IsEndless()) child->loops = 1;  // a sequence needs an end
  SequenceItem item;
  // Times before the start of the timeline are moved to 0.
  item.start = std::max(0.0f, start);
  item.tween = child;
  sequence->AddItem(std::move(item));
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  TweenCore* s = Editable(Core());
  TweenCore* child = tween.Core();
  if (!s || !Adoptable(s, child)) return *this;
  // Read before adding, since the new item may extend the duration. Remembering it lets Join start
  // at the same time.
  const float start = s->duration;
  s->lastAppendStart = start;
  AddTween(s, child, start);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  TweenCore* s = Editable(Core());
  TweenCore* child = tween.Core();
  if (!s || !Adoptable(s, child)) return *this;
  AddTween(s, child, s->lastAppendStart);
  return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
  TweenCore* s = Editable(Core());
  TweenCore* child = tween.Core();
  if (!s || !Adoptable(s, child)) return *this;
  // Leaves lastAppendStart alone, so a later Join still pairs with the last appended tween.
  AddTween(s, child, time);
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  TweenCore* s = Editable(Core());
  TweenCore* child = tween.Core();
  if (!s || !Adoptable(s, child)) return *this;
  const float shift = child->TotalSpan();
  // Existing items move before the new one is added, or it would shift too. A one-second child
  // moves items at 0 and 2 to 1 and 3.
  for (SequenceItem& item : s->items) item.start += shift;
  s->contentEnd += shift;
  s->lastAppendStart += shift;
  AddTween(s, child, 0.0f);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenCore* s = Editable(Core());
  if (!s || seconds <= 0.0f) return *this;
  // A gap has no item of its own; it exists only as a later content end.
  s->contentEnd = s->duration + seconds;
  s->RecomputeDuration();
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  TweenCore* s = Editable(Core());
  if (!s || seconds <= 0.0f) return *this;
  for (SequenceItem& item : s->items) item.start += seconds;
  s->contentEnd += seconds;
  s->lastAppendStart += seconds;
  s->RecomputeDuration();
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  TweenCore* s = Editable(Core());
  if (!s) return *this;
  // An empty callback is turned away there.
  return InsertCallback(s->duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  TweenCore* s = Editable(Core());
  if (!s || !callback) return *this;
  SequenceItem item;
  item.start = std::max(0.0f, time);
  item.callback = std::move(callback);
  s->AddItem(std::move(item));
  return *this;
}

}  // namespace engine
