// The currency counter bound to the store's model: the balances at start,
// every change after it, a template without one of the labels, and a picture
// of the sample bar (build/<dir>/present_currency_bar.png).
#include "Main/UI/CurrencyView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Main/Managers/Economy/EconomyFixture.h"
#include "Main/Support/ScreenCanvas.h"
#include "Main/UI/PresentationComponents.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Text.h"

namespace {

// A resource path without its extension: the loader takes it as it is, while the copy below adds
// ".json" to read the file itself.
constexpr const char* kBar = "Samples/Widgets/CurrencyBar";

// The sample bar, or a copy of it whose view leaves out the `omitted` label.
game::CurrencyView* InstantiateBar(engine::Transform* parent = nullptr, const std::string& omitted = "") {
  // The template names the view by its type, so the type is registered before the template is
  // loaded and instantiated.
  game::RegisterPresentationComponents();
  std::string error;
  std::shared_ptr<engine::Template> bar;
  if (omitted.empty()) {
    bar = engine::Template::LoadFile(kBar, false, &error);
  } else {
    // A file that can't be read becomes an empty object. The loop below then finds no components
    // to erase from, and the outcome is left to the template parser.
    auto doc = nlohmann::json::parse(
        engine::Files::ReadText(std::string(PD_TEST_DATA_DIR) + "/" + kBar + ".json").value_or("{}"));
    // Erasing a key that a component doesn't have does nothing, so the loop needn't look for the
    // view among the root's components.
    for (auto& component : doc["root"]["components"]) component.erase(omitted);
    bar = engine::Template::Parse(kBar, "CurrencyBar.json", doc.dump(), &error);
  }
  // A function that returns a value can't use ASSERT, so the failure is recorded here and the null
  // return lets the caller stop.
  EXPECT_NE(bar, nullptr) << error;
  if (bar == nullptr) return nullptr;
  return bar->Instantiate(parent)->GetComponent<game::CurrencyView>();
}

// The path starts at the view's own transform and must lead to an object with a Text, as the steps
// in between are not checked.
std::string Label(game::CurrencyView* view, const std::string& path) {
  return view->GetTransform()->Find(path)->GetGameObject()->GetComponent<engine::Text>()->GetText();
}

class CurrencyViewTest : public economytest::EconomyFixture {
 protected:
  void TearDown() override {
    engine::Resources::ClearCache();
    EconomyFixture::TearDown();
  }
  engine::Scene scene{"Currency"};
};

TEST_F(CurrencyViewTest, FollowsTheStoreBalances) {
  StartGame();  // the start currency: 200 US coins, 20 gems
  game::CurrencyView* view = InstantiateBar();
  ASSERT_NE(view, nullptr);
  // Setting the model writes the current balances at once: the labels are read without a frame in
  // between. The same holds for the changes below, such as 20 + 5 gems giving "25".
  view->SetModel(store->SharedCurrencyModel());
  EXPECT_EQ(Label(view, "Coins/Count"), "200");
  EXPECT_EQ(Label(view, "Gems/Count"), "20");
  EXPECT_EQ(Label(view, "FameBucks/Count"), "0");

  store->AddGems(5);
  EXPECT_EQ(Label(view, "Gems/Count"), "25");
  ASSERT_TRUE(store->SpendCoins(game::EntityType::CoinsUSA, 50));
  EXPECT_EQ(Label(view, "Coins/Count"), "150");
  EXPECT_FALSE(store->SpendGems(1000));  // refused: the balance stays
  EXPECT_EQ(Label(view, "Gems/Count"), "25");
  // A large balance is written as plain digits, without separators or shortening.
  store->AddFameBucks(1234567);
  EXPECT_EQ(Label(view, "FameBucks/Count"), "1234567");
}

TEST_F(CurrencyViewTest, ATemplateWithoutALabelShowsTheOthers) {
  StartGame();
  // This takes away the view's reference to the label, not the label itself. The Text object is
  // still in the bar, so it can be read below and shows "0" rather than "7".
  game::CurrencyView* view = InstantiateBar(nullptr, "_txtFameBucks");
  ASSERT_NE(view, nullptr);
  view->SetModel(store->SharedCurrencyModel());
  store->AddFameBucks(7);
  store->AddGems(1);
  EXPECT_EQ(Label(view, "Gems/Count"), "21");
  EXPECT_EQ(Label(view, "Coins/Count"), "200");
  EXPECT_EQ(Label(view, "FameBucks/Count"), "0");  // the template's own text
}

// No fixture here: the test sets the global screen size and data folder itself and puts them back
// at the end. The inner block makes the loop, scene and renderer go before the cache is cleared
// and those settings are reset.
TEST(CurrencyViewPicture, TheSampleBarShowsItsThreeCounts) {
  engine::Screen::SetResolution(640, 200, false);
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  {
    engine::Loop loop(engine::LoopClock::Virtual);
    engine::Scene scene("CurrencyPicture");
    auto renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
    engine::Transform* screen = pdtest::CreateScreenCanvas();
    game::CurrencyView* view = InstantiateBar(screen);
    ASSERT_NE(view, nullptr);
    auto model = std::make_shared<game::CurrencyModel>();
    // The order is US coins, gems, fame bucks, as the three labels below confirm.
    model->UpdateCurrency(1250, 48, 3);
    view->SetModel(model);
    // The labels are already right after SetModel; the frame is needed for the picture.
    loop.StepFrame(1.0 / 60.0);
    EXPECT_EQ(Label(view, "Coins/Count"), "1250");
    EXPECT_EQ(Label(view, "Gems/Count"), "48");
    EXPECT_EQ(Label(view, "FameBucks/Count"), "3");
    const std::string shot = std::string(PD_TEST_DATA_DIR) + "/../present_currency_bar.png";
    EXPECT_TRUE(renderer->SaveScreenshot(shot));
  }
  engine::Resources::ClearCache();
  engine::Screen::Reset();
  engine::Paths::Reset();
}

}  // namespace
