/*
 * Checks the mapping between constant boosters and their temporary twins, and the questions asked
 * about a selection of boosters. BoosterType values combine as bits, so one value can stand for a
 * single booster or for a set. Where a booster has no twin the mapping gives None, and the
 * selection checks build on that.
 */
#include "Main/Utils/TemporaryBoosterHelper.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/Core/EnumNames.h"

namespace {

using game::BoosterType;
using game::TemporaryBoosterHelper;

TEST(TemporaryBoosterHelperTest, TheFourTimedBoostersAreMask61440InTheirDisplayOrder) {
  // 61440 is 4096 + 8192 + 16384 + 32768, bits 12 to 15, one for each of the four boosters.
  EXPECT_EQ(static_cast<int>(TemporaryBoosterHelper::KTemporaryBoosters), 61440);
  // A mask carries no order, so the order of display is a rule of its own and is compared element
  // by element.
  const std::array<BoosterType, 4> order = {BoosterType::TemporaryBurnProofer, BoosterType::TemporaryEasyCombo,
                                            BoosterType::TemporaryHelpingHand, BoosterType::TemporaryInstantCook};
  EXPECT_EQ(TemporaryBoosterHelper::GetBoosterArray(), order);
}

TEST(TemporaryBoosterHelperTest, TwinsAndSelectionsFollowTheTable) {
  struct Case {
    BoosterType type;
    // True for the boosters that have a temporary twin. DoubleCoins has none and is false,
    // although it is not temporary either.
    bool isConst;
    // Each mapping accepts only its own side: a constant type put in here gives None and is not
    // handed back unchanged.
    BoosterType constant;   // TemporaryToConstant(type)
    BoosterType temporary;  // ConstantToTemporary(type)
  };
  const Case cases[] = {
      {BoosterType::BurnProofer, true, BoosterType::None, BoosterType::TemporaryBurnProofer},
      {BoosterType::EasyCombo, true, BoosterType::None, BoosterType::TemporaryEasyCombo},
      {BoosterType::InstantCook, true, BoosterType::None, BoosterType::TemporaryInstantCook},
      {BoosterType::HelpingHand, true, BoosterType::None, BoosterType::TemporaryHelpingHand},
      {BoosterType::DoubleCoins, false, BoosterType::None, BoosterType::None},
      {BoosterType::TemporaryHelpingHand, false, BoosterType::HelpingHand, BoosterType::None},
      {BoosterType::TemporaryInstantCook, false, BoosterType::InstantCook, BoosterType::None},
      {BoosterType::None, false, BoosterType::None, BoosterType::None},
  };
  for (const Case& c : cases) {
    // Adds the booster's name to failures in this pass of the loop, as the expectations themselves
    // do not say which row they belong to.
    SCOPED_TRACE(engine::EnumName(c.type));
    EXPECT_EQ(TemporaryBoosterHelper::IsConstType(c.type), c.isConst);
    EXPECT_EQ(TemporaryBoosterHelper::TemporaryToConstant(c.type), c.constant);
    EXPECT_EQ(TemporaryBoosterHelper::ConstantToTemporary(c.type), c.temporary);
  }
  EXPECT_TRUE(TemporaryBoosterHelper::ContainsTemporary(BoosterType::TemporaryBurnProofer | BoosterType::BurnProofer));
  EXPECT_FALSE(TemporaryBoosterHelper::ContainsTemporary(BoosterType::None));
  // 4095 sets bits 0 to 11, just below the temporary ones: 4095 & 61440 is 0.
  EXPECT_FALSE(TemporaryBoosterHelper::ContainsTemporary(static_cast<BoosterType>(4095)));
  // The first argument is the selection, the second the booster whose twin is looked for.
  // DoubleCoins has no twin, and the answer is then true even for an empty selection. EasyCombo
  // has one, so its twin must really be selected.
  EXPECT_TRUE(TemporaryBoosterHelper::SelectedTypesContainsTmpAnalog(BoosterType::None, BoosterType::DoubleCoins));
  EXPECT_FALSE(TemporaryBoosterHelper::SelectedTypesContainsTmpAnalog(BoosterType::None, BoosterType::EasyCombo));
  EXPECT_TRUE(TemporaryBoosterHelper::SelectedTypesContainsTmpAnalog(BoosterType::TemporaryEasyCombo,
                                                                     BoosterType::EasyCombo));
  EXPECT_TRUE(TemporaryBoosterHelper::SelectedTypesContainsConstAnalog(BoosterType::InstantCook,
                                                                       BoosterType::TemporaryInstantCook));
  EXPECT_FALSE(TemporaryBoosterHelper::SelectedTypesContainsConstAnalog(BoosterType::None,
                                                                        BoosterType::TemporaryInstantCook));
  // The same rule in the other direction: a booster with no constant twin gives true with nothing
  // selected.
  EXPECT_TRUE(TemporaryBoosterHelper::SelectedTypesContainsConstAnalog(BoosterType::None, BoosterType::Apple));
}

}  // namespace
