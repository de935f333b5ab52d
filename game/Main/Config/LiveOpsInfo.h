#pragma once
// One live-op event definition. Online definitions get their dates, category
// and unlock rule from the calendar.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/DateRange.h"
#include "Main/Config/LiveOpCategoryType.h"
#include "Main/Config/LiveOpsPrize.h"
#include "Main/Config/LiveOpsType.h"
#include "engine/Core/DateTime.h"

namespace game {

struct LiveOpsInfo {
  std::string Name;  // also the event's key in the calendar
  LiveOpsType Type = LiveOpsType::Default;
  std::array<LiveOpsPrize, 9> Prizes{};  // entry 3g + k: prize k of goal g
  std::array<int32_t, 3> Goals{};
  LiveOpCategoryType CategoryType = LiveOpCategoryType::None;
  std::vector<DateRange> Dates;
  std::vector<LiveOpsPrize> MainPrize;
  std::string BundleName;
  int32_t EnoughAmount = 0;
  int32_t UnlockLevel = 0;
  int32_t UnlockDay = 0;
  int32_t ExtraNotificationAtLevel = 0;

  // Online rows of 28 cells or more carry five main prizes (cells 25 to 34);
  // rows of 26 to 28 cells carry the unlock level, day and extra notification
  // level (cells 25 to 27).
  static LiveOpsInfo Parse(const ConfigRow& values, bool isOnline);
  // The start of the first date range on the day of `nextDate` or later
  // (times of day ignored); the smallest date-time when there is none.
  engine::DateTime GetNextEventDate(const engine::DateTime& nextDate) const;
};

}  // namespace game
