/*
 * Represents a set of boosters as one 32-bit mask, with the operators to combine and test such
 * masks. A scoped enum has no bit operators of its own, so | and & go through int32_t, and |= and
 * HasFlag build on them. The name table at the end repeats the enum by hand.
 */
#pragma once
// The boosters as bit flags; the temporary boosters start at 4096.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

// A new booster needs an unused power of two, because a shared bit would make two boosters
// indistinguishable in a mask. EasyCombo | Apple is 4 + 32 = 36.
enum class BoosterType : int32_t {
  None = 0,
  BurnProofer = 1,
  DoubleCoins = 2,
  EasyCombo = 4,
  InstantCook = 8,
  HelpingHand = 16,
  Apple = 32,
  IceCream = 64,
  ThirtySeconds = 128,
  ThreeCustomer = 256,
  SecondChance = 512,
  TenSeconds = 1024,
  OneCustomer = 2048,
  // Separate bits let a mask hold HelpingHand (16) and TemporaryHelpingHand (8192) together, as
  // 8208.
  TemporaryBurnProofer = 4096,
  TemporaryHelpingHand = 8192,
  TemporaryEasyCombo = 16384,
  TemporaryInstantCook = 32768,
};

constexpr BoosterType operator|(BoosterType a, BoosterType b) {
  return static_cast<BoosterType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr BoosterType operator&(BoosterType a, BoosterType b) {
  return static_cast<BoosterType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr BoosterType& operator|=(BoosterType& a, BoosterType b) {
  return a = a | b;
}
// True only when set holds every bit of flag: set 5 has flag 4 (5 & 4 = 4) but not flag 6 (5 & 6 =
// 4). None is true for any set.
constexpr bool HasFlag(BoosterType set, BoosterType flag) {
  return (set & flag) == flag;
}

}  // namespace game

// A booster added to the enum needs its entry here too, or it has no name in this table.
PD_FLAGS_ENUM_NAMES(
    game::BoosterType, "Game.Managers.BoosterType", {"None", game::BoosterType::None},
    {"BurnProofer", game::BoosterType::BurnProofer}, {"DoubleCoins", game::BoosterType::DoubleCoins},
    {"EasyCombo", game::BoosterType::EasyCombo}, {"InstantCook", game::BoosterType::InstantCook},
    {"HelpingHand", game::BoosterType::HelpingHand}, {"Apple", game::BoosterType::Apple},
    {"IceCream", game::BoosterType::IceCream}, {"ThirtySeconds", game::BoosterType::ThirtySeconds},
    {"ThreeCustomer", game::BoosterType::ThreeCustomer}, {"SecondChance", game::BoosterType::SecondChance},
    {"TenSeconds", game::BoosterType::TenSeconds}, {"OneCustomer", game::BoosterType::OneCustomer},
    {"TemporaryBurnProofer", game::BoosterType::TemporaryBurnProofer},
    {"TemporaryHelpingHand", game::BoosterType::TemporaryHelpingHand},
    {"TemporaryEasyCombo", game::BoosterType::TemporaryEasyCombo},
    {"TemporaryInstantCook", game::BoosterType::TemporaryInstantCook})
