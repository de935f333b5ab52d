/*
 * Maps timed boosters to their permanent twins and back through one fixed table, and tests
 * selections held as flags. The two lookups compare for equality and so expect a single type,
 * while the selection tests use HasFlag and accept several combined. A type outside the table maps
 * to None, which the other methods rely on.
 */
#include "Main/Utils/TemporaryBoosterHelper.h"

#include <utility>

namespace game {

namespace {

// Timed booster and permanent twin, in display order.
constexpr std::array<std::pair<BoosterType, BoosterType>, 4> kTwins = {{
    {BoosterType::TemporaryBurnProofer, BoosterType::BurnProofer},
    {BoosterType::TemporaryEasyCombo, BoosterType::EasyCombo},
    {BoosterType::TemporaryHelpingHand, BoosterType::HelpingHand},
    {BoosterType::TemporaryInstantCook, BoosterType::InstantCook},
}};

}  // namespace

std::array<BoosterType, 4> TemporaryBoosterHelper::GetBoosterArray() {
  std::array<BoosterType, 4> boosters{};
  for (size_t i = 0; i < kTwins.size(); ++i) boosters[i] = kTwins[i].first;
  return boosters;
}

bool TemporaryBoosterHelper::ContainsTemporary(BoosterType selectedBooster) {
  for (const auto& [temporary, constant] : kTwins)
    if (HasFlag(selectedBooster, temporary)) return true;
  return false;
}

bool TemporaryBoosterHelper::IsConstType(BoosterType constType) {
  // This holds for a single permanent type; a combination of flags equals no table entry and gives
  // false.
  return ConstantToTemporary(constType) != BoosterType::None;
}

BoosterType TemporaryBoosterHelper::TemporaryToConstant(BoosterType tmpType) {
  for (const auto& [temporary, constant] : kTwins)
    if (tmpType == temporary) return constant;
  return BoosterType::None;
}

BoosterType TemporaryBoosterHelper::ConstantToTemporary(BoosterType tmpType) {
  for (const auto& [temporary, constant] : kTwins)
    if (tmpType == constant) return temporary;
  return BoosterType::None;
}

bool TemporaryBoosterHelper::SelectedTypesContainsConstAnalog(BoosterType selected, BoosterType tmpType) {
  const BoosterType constant = TemporaryToConstant(tmpType);
  // A type without a permanent twin counts as covered, so the answer is true whatever is selected.
  // TemporaryEasyCombo needs EasyCombo in the selection.
  return constant == BoosterType::None || HasFlag(selected, constant);
}

bool TemporaryBoosterHelper::SelectedTypesContainsTmpAnalog(BoosterType selected, BoosterType tmpType) {
  // The parameter tmpType is looked up among the permanent types here: EasyCombo needs
  // TemporaryEasyCombo in the selection.
  const BoosterType temporary = ConstantToTemporary(tmpType);
  return temporary == BoosterType::None || HasFlag(selected, temporary);
}

}  // namespace game
