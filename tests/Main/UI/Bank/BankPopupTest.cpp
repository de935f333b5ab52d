// The bank over the "Main" scene with the shipped configuration, texts and
// store stand-in: the gems tab's first and later pages, the boosters tab,
// and screenshots in English and German.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/StorageManager/ExtendedStorageManager.h"
#include "Main/Managers/WindowManager/WindowTestSupport.h"
#include "Main/UI/Bank/BankPackView.h"
#include "Main/UI/Bank/BankPopupMediator.h"
#include "Main/UI/Bank/BaseBankGemsTabMediator.h"
#include "Main/UI/TextOverride.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Store/Store.h"

namespace bankpopuptest {

using game::BankTab;
using game::WindowPopUp;

class BankPopupTest : public windowtest::WindowScene {
 protected:
  void SetUp() override {
    WindowScene::SetUp();
    UseShippedTextsAndRenderer();
    engine::AppConfig config;
    config.Set(engine::AppConfig::kStoreUseSimulated, "true");
    engine::AppConfig::SetCurrent(config);
    engine::Store::Reset();
    spinner = std::make_shared<game::ImageOverrideSpinnerManager>();
    sprites = std::make_shared<game::SpriteManager>();
    payments = std::make_shared<game::PaymentManager>();
    context->Install(spinner, sprites, payments, storage);
    context->InstallByType<game::StorageManager>(storage);
    context->InstallByType<game::GameConfig>(std::shared_ptr<game::GameConfig>(&shippedConfig, [](auto*) {}));
    context->ApplyInstall();
    for (game::IInjectable* target : std::initializer_list<game::IInjectable*>{spinner.get(), sprites.get(), payments.get()})
      context->Get<game::Injector>()->Inject(target);
    context->Get<game::Injector>()->Inject(Bank());
    payments->Initialize(&shippedConfig);
    Frame(2);
  }
  void TearDown() override {
    engine::Store::Reset();
    engine::AppConfig::ResetCurrent();
    WindowScene::TearDown();
  }
  game::BankPopupMediator* Bank() const {
    return dynamic_cast<game::BankPopupMediator*>(windows->GetMediatorByWindowType(WindowPopUp::BankPopUp));
  }
  game::BaseBankGemsTabMediator* Gems() const {
    return dynamic_cast<game::BaseBankGemsTabMediator*>(Bank()->PageOf(BankTab::Gems));
  }
  // Each shown pack: its name, its column and whether it stands raised.
  std::vector<std::string> Layout() const {
    std::vector<std::string> out;
    for (const auto* view : Gems()->Pages().Views()) {
      const auto p = view->GetTransform()->LocalPosition();
      out.push_back(engine::EnumName(view->Model()->PackId) + (p.y > 1 ? "^" : p.y < -1 ? "v" : ""));
    }
    return out;
  }

  std::shared_ptr<game::ImageOverrideSpinnerManager> spinner;
  std::shared_ptr<game::SpriteManager> sprites;
  std::shared_ptr<game::PaymentManager> payments;
  std::shared_ptr<game::ExtendedStorageManager> storage = std::make_shared<game::ExtendedStorageManager>();
};

TEST_F(BankPopupTest, TheGemsTabPagesAndPricesInEnglishAndGerman) {
  ASSERT_TRUE(payments->IsInitialized());
  for (int language : {1, 0}) {
    localization->SetLocalization(language, false);
    windows->Open(WindowPopUp::BankPopUp);
    Frame(45);
    ASSERT_NE(Gems(), nullptr);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"StarterPack", "Gems100^", "Gems600v", "Gems1300^", "Gems3400v",
                                                  "MorePack^"}));
    const auto& models = Gems()->Pages().Models();
    EXPECT_EQ(models[0]->Price, "EUR 3.98");
    EXPECT_EQ(models[0]->PriceWithDiscount, "EUR 1.99");
    EXPECT_TRUE(models[0]->HasDiscount);
    EXPECT_EQ(models[1]->NamePack, "") << "small packs have no name";
    EXPECT_FALSE(models[5]->NamePack.empty());
    EXPECT_EQ(models[0]->BoosterPackViews.size(), 4u) << "the first reward is the template's own icon";
    ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../bank_gems_" +
                                         (language == 0 ? "en" : "de") + ".png"));
    // The more-offers pack turns to the next page.
    Gems()->OnButtonClick(models[5]->Pack);
    Frame(5);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"Gems7000^", "Gems14400v", "MasterChefPack", "TopChefPack",
                                                  "ChefHelperPack", "ApprenticePack"}));
    ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../bank_more_" +
                                         (language == 0 ? "en" : "de") + ".png"));
    Bank()->SwitchToTab(BankTab::Boosters);
    Frame(30);
    ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../bank_boosters_" +
                                         (language == 0 ? "en" : "de") + ".png"));
    windows->CloseAll();
    Frame(30);
  }
}

}  // namespace bankpopuptest
