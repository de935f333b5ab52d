// The bank over the "Main" scene with the shipped configuration, texts and
// store stand-in: the gems tab's first and later pages, the boosters tab,
// and screenshots in English and German.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/ExtendedStorageManager.h"
#include "Main/Managers/WindowManager/WindowTestSupport.h"
#include "Main/UI/Bank/BankPackView.h"
#include "Main/UI/Bank/BankPopupMediator.h"
#include "Main/UI/Bank/BaseBankGemsTabMediator.h"
#include "Main/UI/Bank/FameBucksBaseBankPopupMediator.h"
#include "Main/UI/TextOverride.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Store/Store.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"

namespace bankpopuptest {

using game::BankTab;
using game::WindowPopUp;

// Drives the window service on a simulated store and reads the outcome from the mediators and from
// the positions of scene objects. Tests of timing move the clock with RunUntil, the others with a
// number of frames.
class BankPopupTest : public windowtest::WindowScene {
 protected:
  // The store is prepared first, then the services are installed and injected, then the two bank
  // mediators, and payments start last because they need their injected partners.
  void SetUp() override {
    WindowScene::SetUp();
    UseShippedTextsAndRenderer();
    engine::AppConfig config;
    // The setting becomes current before the store is reset, so a store kept from an earlier test
    // cannot go on under the old configuration.
    config.Set(engine::AppConfig::kStoreUseSimulated, "true");
    engine::AppConfig::SetCurrent(config);
    engine::Store::Reset();
    spinner = std::make_shared<game::ImageOverrideSpinnerManager>();
    sprites = std::make_shared<game::SpriteManager>();
    payments = std::make_shared<game::PaymentManager>();
    context->Install(spinner, sprites, payments, storage);
    context->InstallByType<game::StorageManager>(storage);
    // The configuration is not owned by this pointer, hence the deleter that does nothing.
    context->InstallByType<game::GameConfig>(std::shared_ptr<game::GameConfig>(&shippedConfig, [](auto*) {}));
    context->ApplyInstall();
    for (game::IInjectable* target :
         std::initializer_list<game::IInjectable*>{spinner.get(), sprites.get(), payments.get()})
      context->Get<game::Injector>()->Inject(target);
    // The mediators exist before the services above are installed, so they are injected again to
    // receive them.
    context->Get<game::Injector>()->Inject(Bank());
    context->Get<game::Injector>()->Inject(windows->GetMediatorByWindowType(WindowPopUp::FameBucksBankPopup));
    payments->Initialize(&shippedConfig);
    // Payments get two frames after their start. The paging test asserts that they are initialized
    // by then.
    Frame(2);
  }
  // The store and the application configuration outlive a fixture, so both are put back here.
  // Otherwise the next test would inherit the simulated store.
  void TearDown() override {
    engine::Store::Reset();
    engine::AppConfig::ResetCurrent();
    WindowScene::TearDown();
  }
  game::BankPopupMediator* Bank() const {
    return dynamic_cast<game::BankPopupMediator*>(windows->GetMediatorByWindowType(WindowPopUp::BankPopUp));
  }
  // Null when the gems page is missing or of another type. The paging test asserts this once after
  // opening, before it uses Layout().
  game::BaseBankGemsTabMediator* Gems() const {
    return dynamic_cast<game::BaseBankGemsTabMediator*>(Bank()->PageOf(BankTab::Gems));
  }
  // Each shown pack: its name, its column and whether it stands raised.
  std::vector<std::string> Layout() const {
    std::vector<std::string> out;
    for (const auto* view : Gems()->Pages().Views()) {
      // A height within 1 of the middle adds no mark, which absorbs rounding. A y of 20 on Gems100
      // gives "Gems100^", a y of -20 gives "Gems100v".
      const auto p = view->GetTransform()->LocalPosition();
      out.push_back(engine::EnumName(view->Model()->PackId) + (p.y > 1 ? "^" : p.y < -1 ? "v" : ""));
    }
    return out;
  }

  // A button that is not found gives a height far below any real one, so checks for rest height
  // and for raised height both fail.
  static float TabHeight(const std::string& tab) {
    auto* button = engine::GameObject::Find("/CanvasUI/WindowLayer/Bank(Clone)/Content/Tabs/" + tab);
    return button != nullptr ? button->GetTransform()->LocalPosition().y : -1e6f;
  }

  std::shared_ptr<game::ImageOverrideSpinnerManager> spinner;
  std::shared_ptr<game::SpriteManager> sprites;
  std::shared_ptr<game::PaymentManager> payments;
  // Created with the fixture and not in SetUp, so it is ready when SetUp installs it under both of
  // its types.
  std::shared_ptr<game::ExtendedStorageManager> storage = std::make_shared<game::ExtendedStorageManager>();
  // The tweens run as in the app (the tab buttons drop in).
  std::array<engine::Loop::Subscription, 2> tweens = engine::Tweens::AttachToLoop(loop);
};

// Each pass walks the same way: first page, second page, boosters tab, close. Prices and layout
// have to be equal in both languages.
TEST_F(BankPopupTest, TheGemsTabPagesAndPricesInEnglishAndGerman) {
  ASSERT_TRUE(payments->IsInitialized());
  for (int language : {1, 0}) {
    localization->SetLocalization(language, false);
    windows->Open(WindowPopUp::BankPopUp);
    Frame(45);
    ASSERT_NE(Gems(), nullptr);
    // The large starter pack stands in the middle of its column, while the small packs alternate
    // between raised and lowered.
    EXPECT_EQ(Layout(), (std::vector<std::string>{"StarterPack", "Gems100^", "Gems600v", "Gems1300^",
                                                  "Gems3400v", "MorePack^"}));
    const auto& models = Gems()->Pages().Models();
    // Price is the full amount and PriceWithDiscount what is paid: 3.98 is twice 1.99, a discount
    // of one half.
    EXPECT_EQ(models[0]->Price, "EUR 3.98");
    EXPECT_EQ(models[0]->PriceWithDiscount, "EUR 1.99");
    EXPECT_TRUE(models[0]->HasDiscount);
    EXPECT_EQ(models[1]->NamePack, "") << "small packs have no name";
    // Index 5 is the more-offers pack. It is placed like a small pack but does carry a name.
    EXPECT_FALSE(models[5]->NamePack.empty());
    EXPECT_EQ(models[0]->BoosterPackViews.size(), 4u) << "the first reward is the template's own icon";
    ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../bank_gems_" +
                                         (language == 0 ? "en" : "de") + ".png"));
    // The more-offers pack turns to the next page.
    Gems()->OnButtonClick(models[5]->Pack);
    Frame(5);
    // The views are the first six of the ten rows that the page rule gives for the second page.
    EXPECT_EQ(Layout(), (std::vector<std::string>{"Gems7000^", "Gems14400v", "MasterChefPack", "TopChefPack",
                                                  "ChefHelperPack", "ApprenticePack"}));
    ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../bank_more_" +
                                         (language == 0 ? "en" : "de") + ".png"));
    // The active tab's button rests at its height, the other stands raised.
    EXPECT_NEAR(TabHeight("Gems"), 0.0f, 0.5f);
    EXPECT_GT(TabHeight("Boosters"), 10.0f);
    // Switching swaps the two heights, so the same pair of checks follows with the tabs exchanged.
    Bank()->SwitchToTab(BankTab::Boosters);
    Frame(30);
    EXPECT_NEAR(TabHeight("Boosters"), 0.0f, 0.5f);
    EXPECT_GT(TabHeight("Gems"), 10.0f);
    ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../bank_boosters_" +
                                         (language == 0 ? "en" : "de") + ".png"));
    windows->CloseAll();
    Frame(30);
  }
}

// The bank fades in and out without scaling; its tab buttons wait up out of
// sight while it opens, drop in after the base duration and rise again on
// closing; the close ends after the base duration.
TEST_F(BankPopupTest, TheBankFadesInAndOutWhileItsTabButtonsDropInAndRise) {
  auto* bank = Bank();
  Record();
  // The times below are offsets from this moment and not from the previous step, so the length of
  // a frame cannot add up to an error.
  const float opened = engine::Time::GameTime();
  windows->Open(WindowPopUp::BankPopUp);
  ASSERT_NE(bank->View(), nullptr);
  auto* group = bank->View()->GetGameObject()->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  auto* transform = bank->View()->GetTransform();
  EXPECT_FALSE(bank->View()->IsAnimating()) << "the opening reports its end at once";
  // 0.15 s of a 0.3 s fade is an alpha of 0.5. The tolerance of 0.06 allows for about 0.018 s, as
  // time moves in whole frames.
  RunUntil(opened, 0.15f);
  EXPECT_NEAR(group->Alpha(), 0.5f, 0.06f) << "half way through the 0.3 s fade";
  EXPECT_FLOAT_EQ(transform->LocalScale().x, 1.0f) << "the bank does not scale";
  EXPECT_GT(TabHeight("Gems"), 900.0f) << "the tabs wait up out of sight";
  EXPECT_GT(TabHeight("Boosters"), 900.0f);
  ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../bank_opening_mid.png"));
  // 0.28 s and 0.32 s lie on either side of the base duration of 0.3 s: the tabs are still up just
  // before it, and the fade is complete just after it.
  RunUntil(opened, 0.28f);
  EXPECT_GT(TabHeight("Gems"), 900.0f) << "they drop only after the base duration";
  RunUntil(opened, 0.32f);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  // Leaves 0.25 s after the base duration for the drop. The active tab then rests at 0 and the
  // other one between 10 and 100.
  RunUntil(opened, 0.55f);
  EXPECT_NEAR(TabHeight("Gems"), 0.0f, 0.5f) << "the active tab at its rest height";
  EXPECT_GT(TabHeight("Boosters"), 10.0f);
  EXPECT_LT(TabHeight("Boosters"), 100.0f);
  ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../bank_opening_end.png"));
  // Kept as the starting height for the rise, since the inactive tab does not rest at zero.
  const float boosters = TabHeight("Boosters");

  const float closing = engine::Time::GameTime();
  // Emptied so that a CLOSE entry found later can only come from this closing.
  journal.clear();
  windows->Close(WindowPopUp::BankPopUp);
  RunUntil(closing, 0.1f);
  // The fade out starts at 0.15 s, half of the 0.3 s, so at 0.1 s the bank is still fully visible.
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "the fade out waits half the base duration";
  // Half of the 0.2 s rise has passed, and 500 is half of a way of 1000. The tolerance of 100
  // stands for 0.02 s of movement.
  EXPECT_NEAR(TabHeight("Gems"), 500.0f, 100.0f) << "the tabs rise linearly over 0.2 s";
  EXPECT_NEAR(TabHeight("Boosters"), boosters + 500.0f, 100.0f);
  // The fade out runs from 0.15 s to 0.3 s, so 0.225 s is its middle and the alpha is near 0.5.
  RunUntil(closing, 0.225f);
  EXPECT_NEAR(group->Alpha(), 0.5f, 0.12f);
  EXPECT_FLOAT_EQ(transform->LocalScale().x, 1.0f);
  EXPECT_EQ(journal.find("CLOSE:"), std::string::npos) << "still closing: " << journal;
  // Past the base duration, so the close has to be reported by now.
  RunUntil(closing, 0.35f);
  EXPECT_NE(journal.find("CLOSE:BankPopUp"), std::string::npos) << journal;
}

// Covers the bank's own fade, the three packs and then the panel, which has to wait until the last
// pack has faded in.
TEST_F(BankPopupTest, TheFameBucksBankShowsItsPacksThenFadesItsComingSoonPanelInAfterThem) {
  auto* bank = dynamic_cast<game::FameBucksBaseBankPopupMediator*>(
      windows->GetMediatorByWindowType(WindowPopUp::FameBucksBankPopup));
  ASSERT_NE(bank, nullptr);
  EXPECT_FALSE(bank->IsAccessClose()) << "a tap on the dimmer leaves it open";
  for (int language : {1, 0}) {
    localization->SetLocalization(language, false);
    windows->Open(WindowPopUp::FameBucksBankPopup);
    // Two frames put the check at the very start of the fade: the alpha has left 0 but is still
    // below 0.2.
    Frame(2);
    auto* group = bank->View()->GetGameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_GT(group->Alpha(), 0.0f) << "the bank's own fade in";
    EXPECT_LT(group->Alpha(), 0.2f);
    EXPECT_FLOAT_EQ(bank->View()->GetTransform()->LocalScale().x, 1.0f) << "without scaling";
    const auto& views = bank->Pages().Views();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0]->Model()->Price, "EUR 1.99");
    // The time at which the last pack's fade ends. The panel's checks below are placed around this
    // value.
    EXPECT_FLOAT_EQ(bank->GetLastFadeTime(), 0.6f);
    auto* panel = bank->View()->ComingSoon();
    ASSERT_NE(panel, nullptr);
    // The panel's place is checked relative to the last pack and not as fixed coordinates, so it
    // holds wherever the row of packs begins.
    const float x = panel->GetTransform()->LocalPosition().x;
    EXPECT_GT(x, views[2]->GetTransform()->LocalPosition().x + 200) << "the next column after the packs";
    EXPECT_FLOAT_EQ(panel->GetTransform()->LocalPosition().y,
                    views[2]->GetTransform()->LocalPosition().y + 70)
        << "raised as a first small pack";
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
    // Read two frames after the opening. 0.55 s from here stays below 0.6 s with a little room for
    // those frames, and 0.9 s is well past it.
    const float start = engine::Time::GameTime();
    RunUntil(start, 0.55f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f) << "still waiting for the packs";
    RunUntil(start, 0.9f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
    EXPECT_EQ(bank->Model()->LocalizationTitle, language == 0 ? "VIP bank" : "VIP-Bank");
    ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../fame_bucks_bank_" +
                                         (language == 0 ? "en" : "de") + ".png"));
    windows->CloseAll();
    // Checked before any frame runs: closing lets go of the pack views at once, and the next pass
    // builds them anew.
    EXPECT_TRUE(bank->Pages().Views().empty());
    Frame(30);
  }
}

}  // namespace bankpopuptest
