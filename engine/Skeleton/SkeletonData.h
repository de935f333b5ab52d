#pragma once
// An animation set of the skeletal-animation stand-in: the names of its
// animations with their durations and named events, and optionally a sprite
// per animation (or one for the whole set) to draw while it plays. Read from
// "<path>.skeleton.json" in the data folder:
//
//   { "name": "Kylie", "sprite": "Sprites/Customers/Kylie",
//     "animations": [
//       { "name": "Action", "duration": 1.5, "sprite": "Sprites/Customers/Kylie_Action",
//         "events": [ { "name": "blink", "time": 0.5, "int": 0, "float": 0, "string": "" } ] },
//       { "name": "Walk_Happy", "duration": 0.8 } ] }
//
// Sets are cached by path; Preload also loads their sprites.
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources/Asset.h"
#include "engine/Skeleton/SkeletonAnimationInfo.h"

namespace engine {

class Sprite;

class SkeletonData : public Asset {
 public:
  // The set at a resource path (cached); null, with an error line, when the
  // file is missing or unreadable.
  static std::shared_ptr<SkeletonData> Load(const std::string& resourcePath);
  static bool Exists(const std::string& resourcePath);
  // A set from JSON text; null (error in `error`) when it is not one.
  static std::shared_ptr<SkeletonData> Parse(const std::string& json, std::string* error = nullptr);
  // Loads every set of the list (and their sprites) now.
  static void Preload(const std::vector<std::shared_ptr<SkeletonData>>& sets);
  static void ClearCache();

  const std::vector<SkeletonAnimationInfo>& Animations() const { return _animations; }
  std::vector<std::string> AnimationNames() const;
  const SkeletonAnimationInfo* FindAnimation(const std::string& name) const;
  const std::string& DefaultSprite() const { return _sprite; }

  // The sprite drawn for an animation (its own, else the set's); null when
  // it has none or it does not load.
  std::shared_ptr<Sprite> SpriteFor(const std::string& animation);
  // Loads the sprites of every animation.
  void Preload();

 private:
  SkeletonData() = default;
  std::vector<SkeletonAnimationInfo> _animations;
  std::string _sprite;
  std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> _sprites;  // loaded, by path
};

}  // namespace engine
