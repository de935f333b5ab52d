#pragma once
// One tutorial: one column of a tutorial sheet.
#include <string>
#include <vector>

#include "Main/Config/TriggerType.h"
#include "Main/Config/TutorialActionInfo.h"

namespace game {

struct TutorialInfo {
  std::string Name;
  TriggerType Trigger = TriggerType::None;
  std::string TriggerValue;
  std::vector<TutorialActionInfo> Actions;

  // The column's texts from the top (an empty text for a missing cell).
  static TutorialInfo Parse(const std::vector<std::string>& data);
};

}  // namespace game
