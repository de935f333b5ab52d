// When the rate-us popup is offered: the win onto either configured level
// records it, any later win offers it while pending, a positive rating ends
// the offers, and the flag's slot.
#include "Main/Managers/RateUsManager/RateUsManager.h"

#include <gtest/gtest.h>

#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"
#include "Main/Managers/Retention/RetentionFixture.h"

namespace retentiontest {
namespace {

using game::DataType;

class RateUsManagerTest : public RetentionFixture {
 protected:
  // Levels 5 and 11 (the sample's), or the given ones; the popup presented.
  void LaunchAt(int level, const char* first = "5", const char* second = "11") {
    _edited = WithMainParams({{"RateUsLevelToOpenFirst", first}, {"RateUsLevelToOpenSecond", second}});
    Launch(_edited.get(), level);
    windows->Present(WindowPopUp::RateUsPopup);
  }
  size_t Offered(bool isProgressLevelChanged) {
    auto steps = Steps(rateUs->GenerateAutoOpenWinActions(isProgressLevelChanged));
    for (const auto& step : steps) {
      auto* open = dynamic_cast<game::OpenWindowInSequenceAction*>(step.get());
      EXPECT_TRUE(open != nullptr && open->Window() == WindowPopUp::RateUsPopup);
    }
    return steps.size();
  }
  std::unique_ptr<game::GameConfig> _edited;
};

TEST_F(RateUsManagerTest, OfferedAfterTheWinOntoALevel) {
  LaunchAt(5);
  bool isExists = false;
  EXPECT_EQ(_data->Load<bool>(DataType::RateUs, isExists), true);
  EXPECT_TRUE(isExists);  // an absent flag is written
  EXPECT_EQ(Offered(false), 0u);  // a replay at level 5
  EXPECT_EQ(Offered(true), 1u);
  EXPECT_TRUE(Logged("Add event RateUsPopup"));
  // Pending (not shown yet): any later win offers it.
  EXPECT_EQ(Offered(false), 1u);
  events->CollectEvent(WindowPopUp::RateUsPopup);  // shown
  LaunchAt(7);
  EXPECT_EQ(Offered(true), 0u);
  LaunchAt(11);
  EXPECT_EQ(Offered(true), 1u);
}

TEST_F(RateUsManagerTest, PositiveRatingEndsTheOffers) {
  LaunchAt(5);
  events->AddEvent(WindowPopUp::RateUsPopup);
  int likes = 0;
  rateUs->LIKE_CLICK.Add(game::Callback<>([&] { ++likes; }));
  rateUs->FireLikeClick();
  rateUs->DisableShowRateAgain();
  EXPECT_EQ(likes, 1);
  EXPECT_EQ(Offered(true), 0u);
  LaunchAt(11);
  EXPECT_FALSE(rateUs->IsRateUsShowAgain());
  EXPECT_EQ(Offered(true), 0u);
  EXPECT_EQ(_data->Load<bool>(DataType::RateUs), false);
}

TEST_F(RateUsManagerTest, BothLevelsEqualGiveOneOffer) {
  LaunchAt(5, "5", "5");
  EXPECT_EQ(Offered(true), 1u);
  EXPECT_EQ(events->Events().size(), 1u);
}

TEST_F(RateUsManagerTest, WaitsForThePopupWithItsEventKept) {
  _edited = WithMainParams({{"RateUsLevelToOpenFirst", "5"}});
  Launch(_edited.get(), 5);
  EXPECT_TRUE(Steps(rateUs->GenerateAutoOpenWinActions(true)).empty());
  EXPECT_TRUE(events->HasEvent(WindowPopUp::RateUsPopup));
}

TEST_F(RateUsManagerTest, UnreadableFlagReadsTrue) {
  for (const char* text : {"7", "{oops"}) {
    SCOPED_TRACE(text);
    Drop();
    Kill();
    WriteSlots({{DataType::RateUs, text}});
    LaunchAt(5);
    EXPECT_TRUE(rateUs->IsRateUsShowAgain());
    EXPECT_EQ(Offered(true), 1u);
  }
}

}  // namespace
}  // namespace retentiontest
