// The no-ads and purchase-deal popups in the running game over a running
// deal of our own (the timed deals are not built yet): what each offers, the
// rows of the deal's icons, the lives texts, the deal's end while a popup is
// open, a purchase granted once, and a discount out of range.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/PurchaseDealManager/PurchaseDealManager.h"
#include "Main/UI/Offers/NoAdsPopupMediator.h"
#include "Main/UI/Offers/OfferRewardIcons.h"
#include "Main/UI/Offers/PurchaseDealPopupMediator.h"
#include "Main/UI/Shop/ShopFlowFixture.h"
#include "engine/UI/HorizontalLayoutGroup.h"

namespace {

using game::WindowPopUp;

// A running deal as the tests set it.
class DealDouble : public game::PurchaseDealManager {
 public:
  // Follows from the pointer, so setting or clearing the deal changes the availability and the
  // pack info together.
  bool IsPurchaseDealAvailable() const override { return deal != nullptr; }
  std::shared_ptr<const game::PurchaseDealPackInfo> CurrentPurchaseDealPackInfo() const override {
    return deal;
  }
  engine::TimeSpan TimeToEndPurchaseDeal() const override { return left; }
  // Only counts the call; the deal goes on running until a test clears it.
  void BuyPurchaseDeal() override { ++bought; }
  std::shared_ptr<const game::PurchaseDealPackInfo> deal;
  // 3723 seconds are 1 hour, 2 minutes and 3 seconds, shown as "01:02:03". The value does not run
  // down, so the label can be compared exactly.
  engine::TimeSpan left = engine::TimeSpan::FromSeconds(3723);
  int bought = 0;
};

TEST(OfferLivesTime, HoursAboveFiftyNineMinutesAndTheWholeHoursFromADayOn) {
  // Hours are cut, not rounded: 119 minutes are still "1h". Minutes are filled up to two digits,
  // as in "05m", and a day stays in hours, so 1440 gives "24h".
  const std::pair<int, const char*> cases[] = {{90, "1h"}, {45, "45m"}, {119, "1h"},   {59, "59m"},
                                               {60, "1h"}, {5, "05m"},  {1440, "24h"}, {2880, "48h"}};
  for (const auto& [minutes, text] : cases)
    EXPECT_EQ(game::OfferRewardIcons::LivesTime(minutes), text) << minutes;
  EXPECT_EQ(game::OfferRewardIcons::DiscountText(40), "-40%");
}

class OfferPopups : public shoptest::ShopFlow {
 protected:
  static constexpr const char* kDeal = "CanvasUI/WindowLayer/PurchaseDeal(Clone)/Content/";
  static constexpr const char* kNoAds = "CanvasUI/WindowLayer/NoAds(Clone)/Content/";

  void Prepare() {
    ReachTheLobby();
    // The double has to be in place before the popups' mediators are registered, so that they work
    // with it. The mediators are kept in the fixture because the tests read their models and icons
    // directly.
    Context().InstallByType<game::PurchaseDealManager>(deals);
    Windows()->ReplaceMediator(WindowPopUp::PurchaseDealPopup, dealPopup);
    Windows()->ReplaceMediator(WindowPopUp::NoAdsPopup, noAdsPopup);
  }
  // Records the purchases after the open popup's handler has seen them.
  void Listen() {
    // Call it only once the popup is open: added earlier, it would run before the popup's own
    // handler and note the purchase as still open.
    Get<game::PaymentManager>()->PAYMENT_SUCCEEDED.Add(
        game::Callback<const game::PaymentResult&>([this](const game::PaymentResult& result) {
          paid.push_back(result.StoreId + (result.IsCommitted ? ":committed" : ":open"));
        }));
  }
  // The shipped deal `index` (0: 2 icons, gems, an hour of lives, 50 % off;
  // 1: 5 icons, gems, no lives, 40 % off), `edit` applied to a copy.
  std::shared_ptr<const game::PurchaseDealPackInfo> Deal(
      size_t index, void (*edit)(game::PurchaseDealPackInfo&) = nullptr) {
    // The config is shared by the whole game, so a test edits its own copy and leaves the shipped
    // deal as it was. An index past the end throws.
    auto copy =
        std::make_shared<game::PurchaseDealPackInfo>(*Get<game::GameConfig>()->PurchaseDeal().at(index));
    if (edit != nullptr) edit(*copy);
    return copy;
  }
  std::string Label(const std::string& path) const {
    auto* object = engine::GameObject::Find("/" + path);
    auto* text = object != nullptr ? object->GetComponent<game::TextOverride>() : nullptr;
    return text != nullptr ? text->GetText() : "<none>";
  }
  // A missing object counts as not active, and so does one whose parent is switched off.
  static bool Active(const std::string& path) {
    auto* object = engine::GameObject::Find("/" + path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // Counts only the children that are switched on themselves, so hidden ones in a row do not add
  // to the number. A missing row gives 0.
  static int Children(const std::string& path) {
    auto* object = engine::GameObject::Find("/" + path);
    int count = 0;
    if (object != nullptr)
      for (engine::Transform* child : object->GetTransform()->Children())
        count += child->GetGameObject()->ActiveSelf();
    return count;
  }
  // -1 stands for a missing object or one without a layout group, which cannot be mistaken for the
  // spacings expected here.
  static float Spacing(const std::string& path) {
    auto* object = engine::GameObject::Find("/" + path);
    auto* row = object != nullptr ? object->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
    return row != nullptr ? row->Spacing() : -1;
  }
  void CloseAll() {
    Windows()->CloseAll();
    Frames(40);
  }

  // Starts without a deal, so a test that sets none sees the popups as they are when nothing is
  // running.
  std::shared_ptr<DealDouble> deals = std::make_shared<DealDouble>();
  std::shared_ptr<game::PurchaseDealPopupMediator> dealPopup =
      std::make_shared<game::PurchaseDealPopupMediator>();
  std::shared_ptr<game::NoAdsPopupMediator> noAdsPopup = std::make_shared<game::NoAdsPopupMediator>();
  std::vector<std::string> paid;
};

TEST_F(OfferPopups, TheDealPopupShowsTheDealInTwoRowsAndClosesWhenItEnds) {
  Prepare();
  // No deal: closed at once, nothing built.
  Windows()->Open(WindowPopUp::PurchaseDealPopup);
  Frames(30);
  EXPECT_FALSE(Windows()->IsOpen(WindowPopUp::PurchaseDealPopup));
  EXPECT_EQ(dealPopup->Model(), nullptr);
  EXPECT_TRUE(dealPopup->Icons().Icons().empty());

  // Five icons are split into 3 above and 2 below, and the two rows have different spacings, 55
  // and 40.
  deals->deal = Deal(1);  // five icons
  for (int language : {1, 0}) {
    Get<game::LocalizationManager>()->SetLocalization(language, false);
    Windows()->Open(WindowPopUp::PurchaseDealPopup);
    ASSERT_TRUE(WaitForWindow(WindowPopUp::PurchaseDealPopup));
    EXPECT_EQ(Children(std::string(kDeal) + "Top"), 3);
    EXPECT_EQ(Children(std::string(kDeal) + "Bottom"), 2);
    EXPECT_FLOAT_EQ(Spacing(std::string(kDeal) + "Top"), 55);
    EXPECT_FLOAT_EQ(Spacing(std::string(kDeal) + "Bottom"), 40);
    EXPECT_TRUE(Active(std::string(kDeal) + "Bottom"));
    EXPECT_EQ(Label(std::string(kDeal) + "Timer/Label"), "01:02:03");
    EXPECT_EQ(Label(std::string(kDeal) + "Buy/Button/Label"), "EUR 2.99");
    // The old price is worked back from the discount: 2.99 at 40 % off is 2.99 / 0.6, or about
    // 4.98.
    EXPECT_EQ(Label(std::string(kDeal) + "OldPrice/Label"), "EUR 4.98");
    EXPECT_EQ(Label(std::string(kDeal) + "Discount/Label"), "-40%");
    EXPECT_EQ(Label(std::string(kDeal) + "Gems/Count"), "40");
    EXPECT_FALSE(Active(std::string(kDeal) + "Lives")) << "no lives in this deal";
    Shoot(std::string("purchase_deal_") + (language == 0 ? "en" : "de") + ".png");
    CloseAll();
    EXPECT_TRUE(dealPopup->Icons().Icons().empty()) << "the icons go back after the closing";
  }

  deals->deal = Deal(0);  // two icons and an hour of lives
  Windows()->Open(WindowPopUp::PurchaseDealPopup);
  ASSERT_TRUE(WaitForWindow(WindowPopUp::PurchaseDealPopup));
  // Two icons fit into the top row, so the bottom row is hidden and not merely empty.
  EXPECT_EQ(Children(std::string(kDeal) + "Top"), 2);
  EXPECT_FALSE(Active(std::string(kDeal) + "Bottom"));
  EXPECT_EQ(Label(std::string(kDeal) + "Lives/Count"), "1h");
  // The deal ends while the popup is open: closed within a second.
  deals->deal = nullptr;
  // At 60 frames a second this is just over one second, enough for a check made once a second to
  // notice that the deal is gone.
  Frames(61);
  EXPECT_FALSE(Windows()->IsOpen(WindowPopUp::PurchaseDealPopup));
}

TEST_F(OfferPopups, ABoughtDealIsGrantedOnceMarkedBoughtAndClosesThePopup) {
  Prepare();
  deals->deal = Deal(0);
  Windows()->Open(WindowPopUp::PurchaseDealPopup);
  ASSERT_TRUE(WaitForWindow(WindowPopUp::PurchaseDealPopup));
  // Comes after the popup is open and before the tap, so the purchase is noted once the popup has
  // dealt with it.
  Listen();
  ASSERT_TRUE(Tap(std::string(kDeal) + "Buy/Button"));
  ASSERT_TRUE(FramesUntil([this] { return !paid.empty(); }, 180));
  // A single entry shows that the purchase was reported once, and "committed" that it had been
  // granted by the time the listener ran.
  EXPECT_EQ(paid, std::vector<std::string>{"purchase_deal_1:committed"});
  EXPECT_EQ(deals->bought, 1);
  EXPECT_TRUE(FramesUntil([this] { return Windows()->IsOpen(WindowPopUp::RewardsCollectPopup); }, 120));
  EXPECT_TRUE(FramesUntil([this] { return !Windows()->IsOpen(WindowPopUp::PurchaseDealPopup); }, 60));
}

TEST_F(OfferPopups, TheNoAdsBundleIsTheDealWhileItRunsAndThePackOtherwise) {
  Prepare();
  // No deal has been set yet, so the bundle has to fall back to the no-ads pack.
  Windows()->Open(WindowPopUp::NoAdsPopup);
  ASSERT_TRUE(WaitForWindow(WindowPopUp::NoAdsPopup));
  ASSERT_NE(noAdsPopup->Model(), nullptr);
  EXPECT_EQ(noAdsPopup->Model()->NoAdsPrice, "EUR 3.99");
  EXPECT_EQ(noAdsPopup->Model()->PurchasePrice, "EUR 6.99") << "the no-ads pack";
  // Despite its name this field holds the higher amount, 9.99 against the 6.99 in PurchasePrice.
  EXPECT_EQ(noAdsPopup->Model()->PurchasePriceWithDiscount, "EUR 9.99");
  EXPECT_EQ(noAdsPopup->Model()->PurchasedGemsCount, 50);
  EXPECT_EQ(noAdsPopup->Icons().Icons().size(), 5u);
  EXPECT_FALSE(Active(std::string(kNoAds) + "Bundle/Lives"));
  for (int language : {1, 0}) {
    Get<game::LocalizationManager>()->SetLocalization(language, false);
    // The popup is still open from the checks above or from the round before, so it is closed
    // first and opened afresh in the new language.
    CloseAll();
    Windows()->Open(WindowPopUp::NoAdsPopup);
    ASSERT_TRUE(WaitForWindow(WindowPopUp::NoAdsPopup));
    Shoot(std::string("no_ads_") + (language == 0 ? "en" : "de") + ".png");
  }
  CloseAll();

  deals->deal = Deal(0);
  Windows()->Open(WindowPopUp::NoAdsPopup);
  ASSERT_TRUE(WaitForWindow(WindowPopUp::NoAdsPopup));
  EXPECT_EQ(noAdsPopup->Model()->PurchasePrice, "EUR 4.99") << "the running deal";
  EXPECT_EQ(Label(std::string(kNoAds) + "Bundle/Lives/Count"), "1h");
  // The deal ends before the tap: the bundle button buys the no-ads pack.
  deals->deal = nullptr;
  // The popup was opened with the deal's price of 4.99, but the deal is gone by now. What is
  // bought is therefore decided at the tap and not when the popup opened.
  Listen();
  ASSERT_TRUE(Tap(std::string(kNoAds) + "Bundle/Buy/Button"));
  ASSERT_TRUE(FramesUntil([this] { return !paid.empty(); }, 180));
  EXPECT_EQ(paid, std::vector<std::string>{"no_ads_pack:committed"});
  // The pack was bought in the deal's place, so the deal must not be marked as bought.
  EXPECT_EQ(deals->bought, 0);
  EXPECT_TRUE(FramesUntil([this] { return !Windows()->IsOpen(WindowPopUp::NoAdsPopup); }, 60));
}

TEST_F(OfferPopups, ADiscountOutOfRangeShowsNoDiscount) {
  Prepare();
  // At 100 % off, an old price worked back as price / (1 - 1) would have no value. The lambda
  // captures nothing, which lets it pass as the plain function pointer that Deal takes.
  deals->deal = Deal(0, [](game::PurchaseDealPackInfo& deal) { deal.Discount = 100; });
  // Cleared before the opening, because the message about the discount is expected while the popup
  // opens.
  Clear();
  Windows()->Open(WindowPopUp::PurchaseDealPopup);
  ASSERT_TRUE(WaitForWindow(WindowPopUp::PurchaseDealPopup));
  EXPECT_FALSE(dealPopup->Model()->HasDiscount);
  EXPECT_FALSE(Active(std::string(kDeal) + "OldPrice"));
  // Only the discount is dropped; the deal is still on sale at its own price.
  EXPECT_EQ(Label(std::string(kDeal) + "Buy/Button/Label"), "EUR 4.99");
  EXPECT_TRUE(Logged("(purchase_deal_1) has a discount out of range; it shows no discount"));
}

}  // namespace
