#pragma once
// One step of a hint: its action and the action's arguments.
#include <string>
#include <vector>

#include "Main/Config/TutorialHintActionType.h"

namespace game {

struct TutorialHintActionInfo {
  TutorialHintActionType Type = TutorialHintActionType::None;
  std::vector<std::string> Args;
};

}  // namespace game
