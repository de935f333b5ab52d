#pragma once
// One hint: one column of the hint sheet, with the column's position.
#include <cstdint>
#include <string>
#include <vector>

#include "Main/Config/TriggerHintType.h"
#include "Main/Config/TutorialHintActionInfo.h"

namespace game {

struct TutorialHintInfo {
  std::string Name;
  TriggerHintType Trigger = TriggerHintType::None;
  std::string TriggerValue;
  std::vector<TutorialHintActionInfo> Actions;
  int32_t Index = 0;

  static TutorialHintInfo Parse(const std::vector<std::string>& data, int32_t index);
};

}  // namespace game
