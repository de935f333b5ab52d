#pragma once
// One step of a tutorial: its action and the action's arguments.
#include <string>
#include <vector>

#include "Main/Config/TutorialActionType.h"

namespace game {

struct TutorialActionInfo {
  TutorialActionType Type = TutorialActionType::None;
  std::vector<std::string> Args;
};

}  // namespace game
