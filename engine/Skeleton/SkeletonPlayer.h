#pragma once
// What the world and UI skeleton components share: the animation set, its
// animation state (none until initialised with a set), the animation started
// on track 0 at initialisation, the component's time scale, and the picture
// of the current animation (its sprite, else a placeholder with its name).
#include <memory>
#include <string>
#include <vector>

#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/SkeletonData.h"

namespace engine {

class Sprite;

class SkeletonPlayer {
 public:
  const std::shared_ptr<SkeletonData>& Data() const { return _data; }
  // Takes a new set; the state keeps the old one until Initialize(true).
  void SetData(std::shared_ptr<SkeletonData> data) { _data = std::move(data); }
  const std::string& StartingAnimation() const { return _startingAnimation; }
  void SetStartingAnimation(std::string name) { _startingAnimation = std::move(name); }
  bool StartingLoop() const { return _startingLoop; }
  void SetStartingLoop(bool loop) { _startingLoop = loop; }
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }

  // Builds the state for the current set (without overwrite, only when there
  // is none yet) and starts the starting animation. No set: no state.
  void Initialize(bool overwrite);
  // Drops the state (no animation state until initialised again).
  void ClearState();
  AnimationState* State() const { return _state.get(); }

  void Update(float seconds);
  // The animation on track 0 ("" when none).
  std::string CurrentAnimation() const;
  // The picture for the current animation (null when nothing plays).
  std::shared_ptr<Sprite> CurrentSprite();

  // A labelled placeholder picture for a name (shared per name).
  static std::shared_ptr<Sprite> PlaceholderFor(const std::string& name);

 private:
  std::shared_ptr<SkeletonData> _data;
  std::unique_ptr<AnimationState> _state;
  // Replaced states stay alive until the next update (a listener of the old
  // state may be the one that replaced it).
  std::vector<std::unique_ptr<AnimationState>> _retired;
  std::string _startingAnimation;
  bool _startingLoop = false;
  float _timeScale = 1.0f;
};

}  // namespace engine
