#pragma once
// One animation set or queued on a track of an AnimationState.
#include <string>

#include "engine/Skeleton/SkeletonData.h"
#include "engine/UI/UIEvent.h"

namespace engine {

class TrackEntry {
 public:
  const std::string& AnimationName() const { return _animation->name; }
  const SkeletonAnimationInfo& Animation() const { return *_animation; }
  int TrackIndex() const { return _track; }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  // While queued: seconds after the previous entry started at which this one
  // starts. While current: seconds still to wait before its time runs.
  float Delay() const { return _delay; }
  void SetDelay(float delay) { _delay = delay; }
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
  // Seconds since it started playing (all loops). Setting it moves the
  // entry there (0: back to its start, not completed); no event is raised.
  float TrackTime() const { return _trackTime; }
  void SetTrackTime(float time) {
    _trackTime = time > 0 ? time : 0.0f;
    _completed = false;
  }
  // Where in the animation it is: within the loop, or held at the end when
  // a non-looping animation has completed.
  float AnimationTime() const;
  float Duration() const { return _animation->duration; }
  // A non-looping animation that reached its end (it holds its last frame).
  bool IsComplete() const {
    return _completed || (!_loop && _trackTime >= _animation->duration && _trackTime > 0);
  }
  // The entry queued after this one (null when none).
  TrackEntry* Next() const { return _next; }

  // Raised for this entry only (the state's events are raised too).
  UIEvent<TrackEntry&> START;
  UIEvent<TrackEntry&> COMPLETE;
  UIEvent<TrackEntry&> END;
  UIEvent<TrackEntry&, const SkeletonEvent&> EVENT;

 private:
  friend class AnimationState;
  TrackEntry(const SkeletonAnimationInfo* animation, int track, bool loop)
      : _animation(animation), _track(track), _loop(loop) {}
  const SkeletonAnimationInfo* _animation;
  int _track;
  bool _loop;
  float _delay = 0.0f;
  float _timeScale = 1.0f;
  float _trackTime = 0.0f;
  bool _completed = false;
  TrackEntry* _next = nullptr;
};

}  // namespace engine
