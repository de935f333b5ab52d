/*
 * Plays queued animations on numbered tracks and raises their events as time passes. Update hands
 * scaled time to Advance for each track; Advance moves the front entry on, lets Passed raise what
 * lies in the span covered, and switches to the next entry when its delay is reached. Listeners
 * may change tracks from inside a callback, so both check IsCurrent afterwards. Entries taken off
 * a track wait in _retired, which keeps references to them valid until the next Update.
 */
#include "engine/Skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Console.h"

namespace engine {

namespace {
// Bounds the work of one update (a tiny looping animation at a huge delta).
constexpr int kMaxLoopsPerUpdate = 1000;
// Without this bound, a listener that keeps queueing zero-length animations would hold Advance
// forever, since they use up no time.
constexpr int kMaxSwitchesPerUpdate = 100;
}  // namespace

AnimationState::AnimationState(std::shared_ptr<SkeletonData> data) : _data(std::move(data)) {}

AnimationState::~AnimationState() = default;

const SkeletonAnimationInfo* AnimationState::Find(const std::string& animation) const {
  const SkeletonAnimationInfo* info = _data ? _data->FindAnimation(animation) : nullptr;
  if (info == nullptr) {
    Console::Warning("AnimationState: the set \"" + (_data ? _data->Name() : std::string()) +
                     "\" has no animation \"" + animation + "\"");
  }
  return info;
}

// Creates missing tracks up to the index, which must not be negative. Growing _tracks moves its
// elements, so look a track up again after any callback.
AnimationState::Track& AnimationState::TrackAt(int track) {
  if (track >= static_cast<int>(_tracks.size())) _tracks.resize(static_cast<size_t>(track) + 1);
  return _tracks[static_cast<size_t>(track)];
}

// Comparing addresses is enough: a removed entry stays allocated in _retired, so no new entry can
// take its address before the next Update.
bool AnimationState::IsCurrent(const TrackEntry& e) const {
  if (e._track < 0 || e._track >= static_cast<int>(_tracks.size())) return false;
  const auto& entries = _tracks[static_cast<size_t>(e._track)].entries;
  return !entries.empty() && entries.front().get() == &e;
}

void AnimationState::Relink(Track& track) {
  for (size_t i = 0; i < track.entries.size(); ++i)
    track.entries[i]->_next = i + 1 < track.entries.size() ? track.entries[i + 1].get() : nullptr;
}

void AnimationState::Start(TrackEntry& e) {
  e.START.Invoke(e);
  START.Invoke(e);
}

void AnimationState::End(TrackEntry& e) {
  e.END.Invoke(e);
  END.Invoke(e);
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
  if (track < 0) return nullptr;
  const SkeletonAnimationInfo* info = Find(animation);
  if (info == nullptr) return nullptr;
  std::vector<std::unique_ptr<TrackEntry>> old;
  old.swap(TrackAt(track).entries);
  TrackEntry* interrupted = old.empty() ? nullptr : old.front().get();
  // Retired before END is raised, so that listeners see the old entries as no longer current but
  // can still use them.
  for (auto& e : old) _retired.push_back(std::move(e));
  if (interrupted != nullptr) End(*interrupted);
  auto entry = std::unique_ptr<TrackEntry>(new TrackEntry(info, track, loop));
  TrackEntry* raw = entry.get();
  Track& t = TrackAt(track);
  for (auto& e : t.entries) _retired.push_back(std::move(e));  // set by an end listener meanwhile
  t.entries.clear();
  t.entries.push_back(std::move(entry));
  Relink(t);
  Start(*raw);
  return raw;
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& animation, bool loop, float delay) {
  if (track < 0) return nullptr;
  const SkeletonAnimationInfo* info = Find(animation);
  if (info == nullptr) return nullptr;
  Track& t = TrackAt(track);
  auto entry = std::unique_ptr<TrackEntry>(new TrackEntry(info, track, loop));
  TrackEntry* raw = entry.get();
  if (t.entries.empty()) {
    raw->_delay = delay > 0 ? delay : 0.0f;
    t.entries.push_back(std::move(entry));
    Relink(t);
    Start(*raw);
    return raw;
  }
  // The stored delay is a point on the previous entry's track time. For a looping 2 second
  // animation at track time 5, complete is 2 * (2 + 1) = 6, so a delay of -0.5 becomes 5.5.
  if (delay <= 0.0f) {
    const TrackEntry& last = *t.entries.back();
    float d = last.Duration();
    float complete = d;
    if (last._loop && d > 0.0f) complete = d * (std::floor(last._trackTime / d) + 1.0f);
    delay = std::max(delay + complete, 0.0f);
  }
  raw->_delay = delay;
  t.entries.push_back(std::move(entry));
  Relink(t);
  return raw;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(_tracks.size())) return nullptr;
  const auto& entries = _tracks[static_cast<size_t>(track)].entries;
  return entries.empty() ? nullptr : entries.front().get();
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(_tracks.size())) return;
  std::vector<std::unique_ptr<TrackEntry>> old;
  old.swap(_tracks[static_cast<size_t>(track)].entries);
  TrackEntry* current = old.empty() ? nullptr : old.front().get();
  for (auto& e : old) _retired.push_back(std::move(e));
  if (current != nullptr) End(*current);
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(_tracks.size()); ++i) ClearTrack(i);
}

void AnimationState::Update(float seconds) {
  _retired.clear();
  float dt = seconds * _timeScale;
  if (dt <= 0.0f) return;
  for (int i = 0; i < static_cast<int>(_tracks.size()); ++i) Advance(i, dt);
}

void AnimationState::Advance(int trackIndex, float seconds) {
  for (int guard = 0; guard < kMaxSwitchesPerUpdate && seconds > 0.0f; ++guard) {
    auto& entries = _tracks[static_cast<size_t>(trackIndex)].entries;
    if (entries.empty()) return;
    TrackEntry& cur = *entries.front();
    float scale = cur._timeScale;
    float step = seconds * scale;
    if (step <= 0.0f) return;
    // Holds back an entry that was added to an empty track. With 0.5 left and a step of 0.7,
    // _delay falls to -0.2 and the remaining 0.2 moves the track time.
    if (cur._delay > 0.0f) {
      cur._delay -= step;
      if (cur._delay > 0.0f) return;
      step = -cur._delay;
      cur._delay = 0.0f;
    }
    float from = cur._trackTime;
    float to = from + step;
    TrackEntry* next = entries.size() > 1 ? entries[1].get() : nullptr;
    if (next == nullptr || to < next->_delay) {
      cur._trackTime = to;
      Passed(cur, from, to);
      return;
    }
    // The next entry takes over within this update.
    float at = std::max(next->_delay, from);
    // Going from 0.9 to 1.2 with the next delay at 1.0, cur stops at 1.0 and 0.2 is carried over.
    // A delay already behind from switches at from, so time does not run back.
    cur._trackTime = at;
    Passed(cur, from, at);
    if (!IsCurrent(cur)) return;  // a listener changed the track
    // Takes this entry's time scale out again, because the next pass applies the new entry's own.
    // It is not zero here, since step was positive.
    seconds = (to - at) / scale;
    auto& list = _tracks[static_cast<size_t>(trackIndex)].entries;
    _retired.push_back(std::move(list.front()));
    list.erase(list.begin());
    Relink(_tracks[static_cast<size_t>(trackIndex)]);
    // This delay was counted on the previous entry's time; left in place, it would hold the entry
    // back again.
    next->_delay = 0.0f;
    next->_trackTime = 0.0f;
    End(cur);
    if (!IsCurrent(*next)) return;
    Start(*next);
    if (!IsCurrent(*next)) return;
  }
}

// The span includes from but not to, so an event on the border of two updates is raised once.
// Events placed at the very end of the animation are raised just before its completion.
void AnimationState::Passed(TrackEntry& e, float from, float to) {
  if (to <= from) return;
  float d = e.Duration();
  auto fire = [&](const SkeletonEvent& ev) {
    e.EVENT.Invoke(e, ev);
    EVENT.Invoke(e, ev);
    return IsCurrent(e);
  };
  auto complete = [&]() {
    e.COMPLETE.Invoke(e);
    COMPLETE.Invoke(e);
    return IsCurrent(e);
  };
  if (d <= 0.0f) {
    if (e._loop || !e._completed) {
      e._completed = !e._loop;
      for (const SkeletonEvent& ev : e.Animation().events)
        if (!fire(ev)) return;
      complete();
    }
    return;
  }
  if (!e._loop) {
    if (from >= d) return;  // holding the last frame
    for (const SkeletonEvent& ev : e.Animation().events) {
      if (ev.time >= from && (ev.time < to || to >= d))
        if (!fire(ev)) return;
    }
    if (to >= d) {
      e._completed = true;
      complete();
    }
    return;
  }
  float t0 = from;
  // Splits the span at loop ends. With d = 1, going from 1.8 to 2.3 covers 0.8 to 1.0 and a
  // completion, then 0 to 0.3 of the next cycle, where an event at 0 is raised.
  for (int loops = 0; t0 < to && loops < kMaxLoopsPerUpdate; ++loops) {
    float cycleStart = std::floor(t0 / d) * d;
    float cycleEnd = cycleStart + d;
    if (cycleEnd <= t0) {  // rounding put t0 on the end of the cycle
      cycleStart = cycleEnd;
      cycleEnd = cycleStart + d;
    }
    float segEnd = std::min(to, cycleEnd);
    bool crossed = segEnd >= cycleEnd;
    float lf = t0 - cycleStart, lt = segEnd - cycleStart;
    for (const SkeletonEvent& ev : e.Animation().events) {
      if (ev.time >= lf && (ev.time < lt || (crossed && ev.time >= d)))
        if (!fire(ev)) return;
    }
    if (crossed && !complete()) return;
    t0 = segEnd;
  }
}

}  // namespace engine
