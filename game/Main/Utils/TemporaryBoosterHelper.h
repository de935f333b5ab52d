#pragma once
// The four timed boosters of a level and their permanent twins: the timed
// BurnProofer, EasyCombo, HelpingHand and InstantCook last a while from the
// level's start; the permanent ones last the whole level. Every booster
// panel shows the timed ones in one order, which is not the order of their
// values.
//
//   if (TemporaryBoosterHelper::ContainsTemporary(selected)) open the show-up popup;
//   BoosterType twin = TemporaryBoosterHelper::TemporaryToConstant(BoosterType::TemporaryEasyCombo);  // EasyCombo
#include <array>

#include "Main/Managers/BoosterManager/BoosterType.h"

namespace game {

class TemporaryBoosterHelper {
 public:
  TemporaryBoosterHelper() = delete;

  // The four timed flags together (61440).
  static constexpr BoosterType KTemporaryBoosters =
      BoosterType::TemporaryBurnProofer | BoosterType::TemporaryHelpingHand | BoosterType::TemporaryEasyCombo |
      BoosterType::TemporaryInstantCook;

  // The timed boosters in display order.
  static std::array<BoosterType, 4> GetBoosterArray();
  // Some timed booster's bits are all set in the selection.
  static bool ContainsTemporary(BoosterType selectedBooster);
  // BurnProofer, EasyCombo, InstantCook and HelpingHand have a timed twin.
  static bool IsConstType(BoosterType constType);
  // The permanent twin of a timed booster; None for any other value.
  static BoosterType TemporaryToConstant(BoosterType tmpType);
  // The timed twin of a permanent booster; None for any other value.
  static BoosterType ConstantToTemporary(BoosterType tmpType);
  // For a timed booster: its permanent twin is selected. Any other value: true.
  static bool SelectedTypesContainsConstAnalog(BoosterType selected, BoosterType tmpType);
  // For a permanent booster with a twin: the twin is selected. Any other value: true.
  static bool SelectedTypesContainsTmpAnalog(BoosterType selected, BoosterType tmpType);
};

}  // namespace game
