/*
 * Turns one sheet row into a live-op event with fixed cell positions, and looks up an event's next
 * start among its date ranges. Parse leaves Dates and CategoryType at their defaults, so
 * GetNextEventDate finds nothing until Dates has been filled.
 */
#include "Main/Config/LiveOpsInfo.h"

namespace game {

LiveOpsInfo LiveOpsInfo::Parse(const ConfigRow& values, bool isOnline) {
  using C = ConfigCells;
  LiveOpsInfo info;
  info.Name = C::Cell(values, 0);
  info.Type = C::Strict<LiveOpsType>(values, 1);
  info.BundleName = C::Cell(values, 2);
  for (size_t g = 0; g < 3; ++g) {
    info.Goals[g] = C::Int(values, 3 + g);
    for (size_t k = 0; k < 3; ++k) {
      // Goal g has three cell pairs in a row: g = 1, k = 2 gives cells 16 and 17 and fills
      // Prizes[5]. The last pair ends at cell 23, just before EnoughAmount.
      size_t cell = 6 + 6 * g + 2 * k;
      info.Prizes[3 * g + k] =
          LiveOpsPrize::Parse(C::Cell(values, 3 + g), C::Cell(values, cell), C::Cell(values, cell + 1));
    }
  }
  info.EnoughAmount = C::Int(values, 24);
  if (isOnline && values.size() >= 28) {
    for (size_t cell = 25; cell <= 33; cell += 2) {
      // Main prizes have no goal cell, so the text "0" is passed as their goal.
      info.MainPrize.push_back(LiveOpsPrize::Parse("0", C::Cell(values, cell), C::Cell(values, cell + 1)));
    }
  }
  if (values.size() >= 26 && values.size() <= 28) {
    info.UnlockLevel = C::Int(values, 25);
    info.UnlockDay = C::Int(values, 26);
    info.ExtraNotificationAtLevel = C::Int(values, 27);
  }
  return info;
}

engine::DateTime LiveOpsInfo::GetNextEventDate(const engine::DateTime& nextDate) const {
  engine::DateTime day = nextDate.Date();
  // The first match in list order wins, not the earliest date, so the order of Dates matters. A
  // range that began on an earlier day is passed over even if it has not ended.
  for (const auto& range : Dates) {
    if (range.Start.Date() >= day) return range.Start;
  }
  return engine::DateTime::MinValue();
}

}  // namespace game
