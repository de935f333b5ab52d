// The welcome-back gift over two runs on one profile: the tier by the hours
// away, the popup and gift of each tier, a gift given once whatever ends the
// popup, the last-seen time in the lobby, and an unreadable slot.
#include "Main/Managers/WelcomeBackGiftManager/WelcomeBackGiftManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Main/Core/Timer.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenGiftWindowAction.h"
#include "Main/Managers/Retention/RetentionFixture.h"
#include "Main/Managers/WelcomeBackGiftManager/WelcomeBackGiftModule.h"

namespace retentiontest {
namespace {

using game::DataType;
using game::EntityType;

class WelcomeBackGiftTest : public RetentionFixture {
 protected:
  // A first run, then a second one `hours` later.
  void ComeBackAfter(double hours) {
    Launch();
    Hours(hours);
    Launch();
  }
  // The gift step of the first lobby, or null.
  game::OpenGiftWindowAction* Gift() {
    _steps = Steps(welcomeBack->GenerateAutoOpenActions());
    EXPECT_LE(_steps.size(), 1u);
    return _steps.empty() ? nullptr : dynamic_cast<game::OpenGiftWindowAction*>(_steps[0].get());
  }
  static std::string Describe(const game::OpenGiftWindowAction& gift) {
    std::string text = engine::EnumName(gift.Window());
    for (const auto& entity : gift.Entities()) text += " " + engine::EnumName(entity->Id) + "x" + std::to_string(entity->Count);
    return text;
  }
  std::vector<game::ActionSequence::Step> _steps;
};

TEST_F(WelcomeBackGiftTest, TierByTheHoursAway) {
  struct Case {
    double hours;
    std::string gift;  // empty: none
  };
  for (const Case& c : {Case{0, ""}, Case{23.5, ""}, Case{30, "WelcomeBackPopup1 CoinsUSAx200 Gemsx5"},
                        Case{80, "WelcomeBackPopup2 CoinsUSAx400 Gemsx10 BurnProoferx1"},
                        Case{200, "WelcomeBackPopup2 CoinsUSAx400 Gemsx10 BurnProoferx1"}}) {
    SCOPED_TRACE(c.hours);
    Drop();
    Kill();
    std::filesystem::remove(FilePath());
    ComeBackAfter(c.hours);
    game::OpenGiftWindowAction* gift = Gift();
    EXPECT_EQ(gift != nullptr ? Describe(*gift) : "", c.gift);
  }
}

// The step collects the event and journals the gift in one write: a game
// killed with the popup open grants it once, from the journal, and shows it
// no more.
TEST_F(WelcomeBackGiftTest, GivenOnceWhenKilledWithThePopupOpen) {
  ComeBackAfter(30);
  const int gems = store->Gems();
  ASSERT_NE(Gift(), nullptr);
  const std::string events = FileSlot(DataType::WindowEvents).value_or("");
  EXPECT_EQ(events.find(std::to_string(static_cast<int>(WindowPopUp::WelcomeBackPopup1))), std::string::npos)
      << events;
  EXPECT_NE(FileSlot(DataType::Transactions).value_or("").find("5"), std::string::npos);
  _steps.clear();
  Drop();
  Kill();
  Launch();
  EXPECT_EQ(store->Gems(), gems + 5);
  EXPECT_EQ(Gift(), nullptr);
  Drop();
  Kill();
  Launch();
  EXPECT_EQ(store->Gems(), gems + 5);
}

TEST_F(WelcomeBackGiftTest, LastSeenMovesInTheLobbyOnlyAfterAnHour) {
  Launch();
  auto module = std::make_shared<game::WelcomeBackGiftModule>();
  _context->Get<game::Injector>()->Inject(module.get());
  module->Initialize();
  const auto first = welcomeBack->LastEnterGame();
  Hours(0.9);
  _timer->ONE_SECOND_TICK.Invoke();
  EXPECT_EQ(welcomeBack->LastEnterGame(), first);
  Hours(0.2);
  _timer->ONE_SECOND_TICK.Invoke();
  EXPECT_EQ(welcomeBack->LastEnterGame(), game::DateTimeVariables::Now());
  EXPECT_EQ(welcomeBack->FirstEnterGame(), first);
  module->Dispose();
  module->Dispose();
  Hours(2);
  _timer->ONE_SECOND_TICK.Invoke();
  EXPECT_LT(welcomeBack->GetTotalHours(), 2.1);
  EXPECT_GE(welcomeBack->GetTotalHours(), 2.0);
}

TEST_F(WelcomeBackGiftTest, UnreadableSlotStartsBothTimesNow) {
  WriteSlots({{DataType::WelcomeBackGift, "{oops"}});
  Launch();
  EXPECT_EQ(welcomeBack->FirstEnterGame(), game::DateTimeVariables::Now());
  EXPECT_EQ(welcomeBack->LastEnterGame(), game::DateTimeVariables::Now());
  EXPECT_EQ(Gift(), nullptr);
  EXPECT_TRUE(Logged("slot WelcomeBackGift (18)"));
}

}  // namespace
}  // namespace retentiontest
