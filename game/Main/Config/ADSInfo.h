#pragma once
// The limits of one ad placement, read from a JSON object in one cell whose
// members are named like the fields (letter case ignored); an absent member
// leaves its field 0 or empty.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct ADSInfo {
  std::string Name;             // placement name
  int32_t Reward = 0;           // amount given for watching
  int32_t DailyLimit = 0;       // shows per day
  int32_t ActivationLevel = 0;  // first level at which it is offered
  int32_t LimitPerLevel = 0;    // shows per level
  int32_t DayActivation = 0;    // first day at which it is offered
  int32_t TimeCap = 0;          // least time between two shows

  // A text that is no JSON object, or a member of the wrong kind, is a parse error.
  static ADSInfo Parse(std::string_view json);
};

}  // namespace game
