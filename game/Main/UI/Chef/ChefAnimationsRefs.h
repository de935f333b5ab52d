#pragma once
// The stored asset that names the chef's eleven animations in a skeleton
// set, so designers swap clips without touching code. One JSON file in the
// data folder, referenced by its resource path from the chef templates:
//
//   {"skeleton": "Skeletons/Chef",
//    "GoalAchievedAnimation": "GoalAchieved", "GoalFailedAnimation": "GoalFailed", ...}
//
// Every one of the eleven names is required, and when the file names its
// skeleton set, each must be an animation of that set; a file that breaks
// either rule does not load (the error names the file and the member).
#include <memory>
#include <string>

#include "engine/Resources/Asset.h"

namespace game {

class ChefAnimationsRefs : public engine::Asset {
 public:
  std::string GoalAchievedAnimation;
  std::string GoalFailedAnimation;
  std::string GoalFailedToIdleTransitionAnimation;
  std::string IdleHappyAnimation;
  std::string IdleNormalAnimation;
  std::string IdleSadAnimation;
  std::string IdleWorriedAnimation;
  std::string LevelStartAnimation;
  std::string ObjectiveFailedAnimation;
  std::string PlayPopupAnimation;
  std::string PlayPopupIdleAnimation;
  // The skeleton set the names belong to ("" when the file names none).
  std::string Skeleton;

  // Null, with `error` set, when the text is not a complete set of names.
  static std::shared_ptr<ChefAnimationsRefs> Parse(const std::string& json, const std::string& file,
                                                   std::string* error);
  // The asset at a resource path; null (an error line) when it is missing or broken.
  static std::shared_ptr<ChefAnimationsRefs> Load(const std::string& resourcePath);
  static bool Exists(const std::string& resourcePath);
  // Lets template fields of this type resolve by resource path. Safe to call
  // more than once.
  static void RegisterLoader();
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ChefAnimationsRefs, "Game.UI.ChefAnimationsRefs")
