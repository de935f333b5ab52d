// The reward popups: the gift popup's pages of four, the rewards popup that
// opens straight into its items, the welcome-back popup's event, the items'
// texts, timing and sound, the customer figures, and bad arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectRewardFixture.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/Popups/CollectReward/GiftCollectPopupMediator.h"
#include "Main/UI/Popups/CollectReward/RewardsCollectPopupMediator.h"
#include "Main/UI/Popups/CollectReward/WelcomeBackPopupMediator.h"
#include "Main/UI/TextOverride.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/Transform.h"
#include "engine/Skeleton/SkeletonGraphic.h"
#include "engine/UI/Button.h"

namespace collecttest {
namespace {

using game::GiftState;
using game::WindowPopUp;

// Adds timing to the reward scene. Confetti is due at a known moment, so tests look just before it
// and just after it.
class CollectRewardPopupTest : public CollectRewardScene {
 protected:
  // Frames until `seconds` after `start`, then whether any confetti shows.
  bool ConfettiAt(const game::CollectRewardPopupView& view, float start, float seconds) {
    // Each check carries on from where the clock stands, so checks from one start must come in
    // rising order.
    RunUntil(start, seconds);
    return ConfettiShown(view) > 0;
  }
};

TEST_F(CollectRewardPopupTest, TheGiftShowsFourRewardsAndTheRestAtTheNextTap) {
  // Five rewards of different kinds: one more than a page holds, and enough variety to show each
  // way of writing a count.
  Open(WindowPopUp::GiftCollectPopup, Make({{EntityType::Gems, 150},
                                            {EntityType::BurnProofer, 2},
                                            {EntityType::UnlimitedLives, 60},
                                            {EntityType::Life, 1},
                                            {EntityType::DoubleCoins, 1}}));
  // Gives the popup time to open before it is tapped.
  Frame(30);
  auto* mediator = Mediator(WindowPopUp::GiftCollectPopup);
  auto* view = View(WindowPopUp::GiftCollectPopup);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetGameObject()->Name(), "CollectReward(Clone)");
  EXPECT_EQ(view->TitleTexts().back()->GetText(), "congratulations");  // the test localisation has no texts
  EXPECT_TRUE(Shown(view->Box()));
  EXPECT_TRUE(Shown(view->CollectButton()));
  EXPECT_FALSE(Shown(view->CloseButton()));
  EXPECT_EQ(view->BoxAnimation()->CurrentAnimation(), game::CollectRewardPopupView::kIdleAnimation);
  EXPECT_TRUE(mediator->Items().empty());
  EXPECT_EQ(ConfettiShown(*view), 0);

  // A tap anywhere opens the box.
  Tap({640, 200});
  // The pop-in and confetti times count from the tap, so the moment is noted right after it.
  float tapped = engine::Time::GameTime();
  EXPECT_EQ(view->BoxAnimation()->CurrentAnimation(), game::CollectRewardPopupView::kOpenAnimation);
  // Gems and lives show a bare number, boosters an x before it, and unlimited lives their minutes
  // with an m. The fifth reward is held back.
  EXPECT_EQ(Counts(*mediator), (std::vector<std::string>{"150", "x2", "60m", "1"}));
  // Items follow each other by 0.2 s, counted from the first.
  EXPECT_EQ(Times(*mediator), (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f}));
  EXPECT_EQ(mediator->Model()->State, GiftState::InProgress);
  EXPECT_TRUE(Shown(view->CollectButton())) << "the next page is a tap away";
  // Confetti comes 1.2 s after the items' share of 0.2 s each: 4 x 0.2 + 1.2 = 2.0 s, which the
  // two checks enclose.
  EXPECT_FALSE(ConfettiAt(*view, tapped, 1.95f));
  EXPECT_TRUE(ConfettiAt(*view, tapped, 2.05f));
  // Without this the first burst would still be showing and the check after the next tap could not
  // tell them apart.
  HideConfetti(*view);

  view->CollectButton()->Press();
  tapped = engine::Time::GameTime();
  EXPECT_EQ(Counts(*mediator), (std::vector<std::string>{"x1"}));
  // The delay comes from the place in the whole list, not on the page: index 4 gives 4 x 0.2 = 0.8
  // s.
  EXPECT_EQ(Times(*mediator), (std::vector<float>{0.8f}));
  // No rewards are left, so the collect button gives way to the close button.
  EXPECT_EQ(mediator->Model()->State, GiftState::Exit);
  EXPECT_FALSE(Shown(view->CollectButton()));
  EXPECT_TRUE(Shown(view->CloseButton()));
  // Five rewards have now been shown, so the burst is due at 5 x 0.2 + 1.2 = 2.2 s after this tap.
  EXPECT_FALSE(ConfettiAt(*view, tapped, 2.15f));
  EXPECT_TRUE(ConfettiAt(*view, tapped, 2.25f));
  // The index counts rewards already shown, so at the end it equals the length of the list.
  EXPECT_EQ(mediator->Model()->RewardIndex, 5);
}

TEST_F(CollectRewardPopupTest, FourGiftsShowAtOneTapAndTheCoinsAreTheCurrentMapsKind) {
  const Rewards given = Make({{EntityType::CoinsUSA, 500},
                              {EntityType::Gems, 5},
                              {EntityType::Key, 1},
                              {EntityType::CoinsItaly, 40}});
  Open(WindowPopUp::GiftCollectPopup, given);
  Frame(30);
  auto* mediator = Mediator(WindowPopUp::GiftCollectPopup);
  auto* view = View(WindowPopUp::GiftCollectPopup);
  ASSERT_NE(view, nullptr);
  view->CollectButton()->Press();
  const float tapped = engine::Time::GameTime();
  ASSERT_EQ(mediator->Items().size(), 4u);
  // The two coin rewards sit first and last, which shows that conversion covers the whole list and
  // keeps its order.
  EXPECT_TRUE(mediator->Items()[0]->IsEntityType(EntityType::CoinsFrance));
  EXPECT_TRUE(mediator->Items()[3]->IsEntityType(EntityType::CoinsFrance));
  // The test still holds the same entities that it passed in, so a conversion made in place would
  // show here.
  EXPECT_EQ(given[0]->Id, EntityType::CoinsUSA) << "the opener's list is left as it was";
  // Exactly four rewards fill one page and leave nothing over, so the first tap already leads to
  // the exit state.
  EXPECT_EQ(mediator->Model()->State, GiftState::Exit);
  EXPECT_TRUE(Shown(view->CloseButton()));
  EXPECT_FALSE(ConfettiAt(*view, tapped, 1.95f));
  EXPECT_TRUE(ConfettiAt(*view, tapped, 2.05f));
}

TEST_F(CollectRewardPopupTest, AnItemPopsInAfterItsTimeWithTheCollectingSoundThenSparkles) {
  // Two rewards of the same type stay two items and are not added together. The second is the one
  // watched, as it has a delay of its own.
  Open(WindowPopUp::GiftCollectPopup, Make({{EntityType::Gems, 10}, {EntityType::Gems, 20}}));
  Frame(30);
  auto* mediator = Mediator(WindowPopUp::GiftCollectPopup);
  View(WindowPopUp::GiftCollectPopup)->CollectButton()->Press();
  const float tapped = engine::Time::GameTime();
  ASSERT_EQ(mediator->Items().size(), 2u);
  game::PurchaseCompleteView* second = mediator->Items()[1];
  // One frame lets the item start, so the zero scale is its hidden state.
  Frame();
  EXPECT_FLOAT_EQ(second->GetTransform()->LocalScale().x, 0.0f);
  EXPECT_FALSE(Shown(second->Effect()));
  RunUntil(tapped, 0.38f);  // 0.2 s of its own and 0.2 s of every item
  EXPECT_FLOAT_EQ(second->GetTransform()->LocalScale().x, 0.0f);
  // Its start is at 0.2 + 0.2 = 0.4 s: still nothing at 0.38 s, growing with the sound at 0.45 s,
  // and full size with the sparkle at 0.65 s.
  RunUntil(tapped, 0.45f);
  EXPECT_GT(second->GetTransform()->LocalScale().x, 0.0f);
  EXPECT_TRUE(audio->IsPlay(game::SoundType::CollectingCurrency));
  RunUntil(tapped, 0.65f);
  EXPECT_FLOAT_EQ(second->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_TRUE(Shown(second->Effect()));
  EXPECT_EQ(second->CountText()->GetText(), "20");
}

TEST_F(CollectRewardPopupTest, TheRewardsPopupOpensStraightIntoItsItems) {
  Open(WindowPopUp::RewardsCollectPopup, Make({{EntityType::Gems, 150},
                                               {EntityType::BurnProofer, 2},
                                               {EntityType::UnlimitedLives, 60},
                                               {EntityType::Kylie, 1}}));
  // There is no box to tap, so a few frames are enough for the items to be there.
  Frame(3);
  auto* mediator = Mediator(WindowPopUp::RewardsCollectPopup);
  auto* view = View(WindowPopUp::RewardsCollectPopup);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(Shown(view->Box()));
  EXPECT_FALSE(Shown(view->CollectButton()));
  EXPECT_TRUE(Shown(view->CloseButton()));
  // The state stays None because this popup does not page through its rewards.
  EXPECT_EQ(mediator->Model()->State, GiftState::None);
  // Four rewards but three texts: Kylie is a customer and gets no item.
  EXPECT_EQ(Counts(*mediator), (std::vector<std::string>{"150", "x2", "60m"}));
  // The customer stands as its figure, a third of its size, instead of an item.
  ASSERT_EQ(mediator->CustomerFigures().size(), 1u);
  engine::GameObject* figure = mediator->CustomerFigures()[0];
  EXPECT_EQ(figure->GetTransform()->Parent(), view->CustomersTransform());
  EXPECT_FLOAT_EQ(figure->GetTransform()->LocalScale().x,
                  game::BaseCollectRewardPopupMediator::kCustomersScale);
  // The factory made one instance for each item and none for the customer.
  EXPECT_EQ(view->Factory()->CountInstances(), 3);
}

TEST_F(CollectRewardPopupTest, ClosingGivesBackEveryCustomerFigureAndItem) {
  Open(WindowPopUp::RewardsCollectPopup,
       Make({{EntityType::Kylie, 1}, {EntityType::Milo, 1}, {EntityType::Gems, 3}}));
  Frame(3);
  auto* mediator = Mediator(WindowPopUp::RewardsCollectPopup);
  ASSERT_EQ(mediator->CustomerFigures().size(), 2u);
  // A copy is taken because closing empties the mediator's own list. The pointers stay usable
  // afterwards, as the figures are switched off and not destroyed.
  std::vector<engine::GameObject*> figures = mediator->CustomerFigures();
  windows->CloseAll();
  // Leaves time for the closing to finish before the log and the lists are read.
  Frame(40);
  EXPECT_EQ(Take().find("CLOSE:RewardsCollectPopup") != std::string::npos, true);
  EXPECT_TRUE(mediator->CustomerFigures().empty());
  EXPECT_TRUE(mediator->Items().empty());
  for (engine::GameObject* figure : figures) EXPECT_FALSE(figure->ActiveSelf()) << "both figures are back";
}

TEST_F(CollectRewardPopupTest, TheRewardsPopupWithMoreThanFourThrowsConfettiTwice) {
  Open(WindowPopUp::RewardsCollectPopup, Make({{EntityType::Gems, 1},
                                               {EntityType::Gems, 2},
                                               {EntityType::Gems, 3},
                                               {EntityType::Gems, 4},
                                               {EntityType::Gems, 5},
                                               {EntityType::Gems, 6}}));
  // Noted before any frame runs, since this popup starts its items without a tap.
  const float opened = engine::Time::GameTime();
  Frame(3);
  auto* mediator = Mediator(WindowPopUp::RewardsCollectPopup);
  auto* view = View(WindowPopUp::RewardsCollectPopup);
  // All six are shown together; the limit of four per page belongs to the gift popup.
  EXPECT_EQ(mediator->Items().size(), 6u);
  // The first burst has come by 2.1 s. It is hidden so that the second, due near 6 x 0.2 + 1.2 =
  // 2.4 s, can be seen between the checks at 2.3 s and 2.5 s.
  EXPECT_TRUE(ConfettiAt(*view, opened, 2.1f));
  HideConfetti(*view);
  EXPECT_FALSE(ConfettiAt(*view, opened, 2.3f));
  EXPECT_TRUE(ConfettiAt(*view, opened, 2.5f));  // 6 x 0.2 + 1.2 after the first frame
}

TEST_F(CollectRewardPopupTest, WelcomeBackShowsEveryRewardAtOneTapAndItsCloseCollectsTheEvent) {
  Open(WindowPopUp::WelcomeBackPopup2, Make({{EntityType::Gems, 1},
                                             {EntityType::Gems, 2},
                                             {EntityType::Gems, 3},
                                             {EntityType::Gems, 4},
                                             {EntityType::Gems, 5}}));
  Frame(30);
  auto* mediator = Mediator(WindowPopUp::WelcomeBackPopup2);
  auto* view = View(WindowPopUp::WelcomeBackPopup2);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->TitleTexts().back()->GetText(), "welcome_back_title");
  view->CollectButton()->Press();
  const float tapped = engine::Time::GameTime();
  // Five times after a single tap: the same box as the gift popup, but without its pages.
  EXPECT_EQ(Times(*mediator), (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f, 0.8f}));
  // Five items put the burst at 5 x 0.2 + 1.2 = 2.2 s.
  EXPECT_FALSE(ConfettiAt(*view, tapped, 2.15f));
  EXPECT_TRUE(ConfettiAt(*view, tapped, 2.25f));
  // Earlier log entries are dropped, so the CLOSE entry looked for below belongs to this closing.
  Take();
  auto* events = context->Get<game::EventsManager>();
  // The event is added just before the close button is pressed, so its absence afterwards is the
  // closing's doing.
  events->AddEvent(WindowPopUp::WelcomeBackPopup2);
  view->CloseButton()->Press();
  Frame(40);
  EXPECT_NE(Take().find("CLOSE:WelcomeBackPopup2"), std::string::npos);
  EXPECT_TRUE(audio->IsPlay(game::SoundType::RewardCollectClosingPopup));
  EXPECT_FALSE(events->HasEvent(WindowPopUp::WelcomeBackPopup2)) << "the close collected the event";
}

TEST_F(CollectRewardPopupTest, AGiftWithoutItsRewardsSaysSoOpensToNothingAndCanBeClosed) {
  // The argument holds a string where the popup expects its list. The popup logs this and carries
  // on with no rewards.
  windows->Open(WindowPopUp::GiftCollectPopup, game::Arguments(std::string("oops")));
  Frame(30);
  EXPECT_TRUE(Logged("GiftCollectPopup opened without its list of rewards"));
  auto* view = View(WindowPopUp::GiftCollectPopup);
  ASSERT_NE(view, nullptr);
  view->CollectButton()->Press();
  EXPECT_TRUE(Mediator(WindowPopUp::GiftCollectPopup)->Items().empty());
  // With nothing to show, the tap still moves on to the close button, so the player is not stuck
  // in the popup.
  EXPECT_TRUE(Shown(view->CloseButton())) << "the popup can still be closed";
}

class CollectRewardWithoutEventsTest : public CollectRewardPopupTest {
 protected:
  void SetUp() override {
    // The flag has to change before the base SetUp, which reads it when it installs the services.
    withEvents = false;
    CollectRewardPopupTest::SetUp();
  }
};

// The missing event service must not stop the popup from closing: the close is logged as usual,
// and a message says that the event was not collected.
TEST_F(CollectRewardWithoutEventsTest, WelcomeBackClosesAndSaysItsEventStaysUncollected) {
  Open(WindowPopUp::WelcomeBackPopup1, Make({{EntityType::Gems, 1}}));
  Frame(30);
  auto* view = View(WindowPopUp::WelcomeBackPopup1);
  ASSERT_NE(view, nullptr);
  view->CollectButton()->Press();
  Take();
  view->CloseButton()->Press();
  Frame(40);
  EXPECT_NE(Take().find("CLOSE:WelcomeBackPopup1"), std::string::npos);
  EXPECT_TRUE(Logged("the event of WelcomeBackPopup1 stays uncollected"));
}

}  // namespace
}  // namespace collecttest
