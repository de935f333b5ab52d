#pragma once
// The animation state machine of the skeletal-animation stand-in: tracks
// (0, 1, ...) that each play one animation of a set and hold a queue of the
// animations to play after it.
//
//   state.SetAnimation(0, "Walk_Happy", true);         // replaces what plays on track 0
//   state.AddAnimation(0, "Action", false, 0.0f);      // after the current one completes
//   state.COMPLETE.AddListener([](engine::TrackEntry& e) { ... });
//   state.Update(dt);                                  // the components call it each frame
//
// Events: START when an entry becomes current; COMPLETE each time it reaches
// the end of its animation (every loop for a looping one); END when it is
// replaced, cleared or followed by the next in the queue; EVENT for the
// animation's named events as its time passes them (every loop). An entry
// that is not looping holds its last frame after it completes until
// something replaces it.
// AddAnimation's delay: above 0, seconds after the previous entry starts; 0 or
// less, that many seconds added to the moment the previous entry completes
// (for a looping one, its next loop's end). On an empty track the delay holds
// the entry's time back.
#include <memory>
#include <string>
#include <vector>

#include "engine/Skeleton/SkeletonData.h"
#include "engine/Skeleton/TrackEntry.h"
#include "engine/UI/UIEvent.h"

namespace engine {

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const std::shared_ptr<SkeletonData>& Data() const { return _data; }

  // Null (and a warning) when the set has no such animation.
  TrackEntry* SetAnimation(int track, const std::string& animation, bool loop);
  TrackEntry* AddAnimation(int track, const std::string& animation, bool loop, float delay);
  // The entry playing on a track (null when none).
  TrackEntry* GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();
  int TrackCount() const { return static_cast<int>(_tracks.size()); }

  // 0 freezes every track, 2 plays twice as fast.
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }

  void Update(float seconds);

  UIEvent<TrackEntry&> START;
  UIEvent<TrackEntry&> COMPLETE;
  UIEvent<TrackEntry&> END;
  UIEvent<TrackEntry&, const SkeletonEvent&> EVENT;

 private:
  struct Track {
    std::vector<std::unique_ptr<TrackEntry>> entries;  // [0] current, then the queue in order
  };
  const SkeletonAnimationInfo* Find(const std::string& animation) const;
  Track& TrackAt(int track);
  void Start(TrackEntry& e);
  void End(TrackEntry& e);
  void Advance(int track, float seconds);
  bool IsCurrent(const TrackEntry& e) const;
  void Relink(Track& track);
  // Raises events and completes between two track times of the current entry.
  void Passed(TrackEntry& e, float from, float to);

  std::shared_ptr<SkeletonData> _data;
  std::vector<Track> _tracks;
  float _timeScale = 1.0f;
  // Entries removed while their callbacks may still run are kept until the
  // next update.
  std::vector<std::unique_ptr<TrackEntry>> _retired;
};

}  // namespace engine
