// A headless screenshot of the daily items bubble with three reward tiles
// over the "Main" scene, in German and in English, with the shipped
// configuration's texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Managers/HintManager/HintTestSupport.h"
#include "Main/Support/FramePixels.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/Hints/HintWithItemsView.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/Rewards/PurchaseCompleteView.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Scene/Transform.h"

namespace {

using game::EntityType;

class HintBubbleShot : public hinttest::HintScene {
 protected:
  void SetUp() override {
    HintScene::SetUp();
    UseShippedTextsAndRenderer();
  }
};

TEST_F(HintBubbleShot, TheDailyItemsBubbleWithThreeRewardTilesInGermanAndEnglish) {
  const struct {
    int number;
    const char* file;
    const char* text;
  } languages[] = {
      {1, "hint_bubble_items_de.png", "Komm noch 2 Tage wieder für diese Belohnungen!"},
      {0, "hint_bubble_items_en.png", "Come back 2 more days for these rewards!"},
  };  // German first: see UseShippedTextsAndRenderer
  Frame();
  for (const auto& language : languages) {
    SCOPED_TRACE(language.file);
    localization->SetLocalization(language.number, false);
    auto* view = dynamic_cast<game::HintWithItemsView*>(
        hints->Open(game::HintType::DailyItemsHint, "", engine::Vector3(), 3.0f));
    ASSERT_NE(view, nullptr);
    auto model = game::HintWithItemsModel::Create({std::make_shared<game::Entity>(EntityType::CoinsUSA, 250),
                                                   std::make_shared<game::Entity>(EntityType::UnlimitedLives, 30),
                                                   std::make_shared<game::Entity>(EntityType::Key, 1)},
                                                  *sprites);
    model->Text = game::StringUtil::Format(localization->Get("daily_hint"), {"2"});
    view->SetModel(model);
    Frame(50);  // the pop-in, the icons loading, the tiles popping in
    EXPECT_EQ(view->InfoText(), language.text);
    EXPECT_EQ(view->Pool()->CountInstances(), 3);
    const std::string shot = std::string(PD_TEST_DATA_DIR) + "/../" + language.file;
    ASSERT_TRUE(renderer->SaveScreenshot(shot));
    // The bubble sits over the canvas centre; the tiles stand in a row on it.
    EXPECT_GT(pdtest::MeanBrightness(renderer->Frame(), 640, 330, 12), 180) << "the bubble's pale body";
    engine::Transform* content = view->Pool()->Content();
    for (size_t i = 0; i < content->ChildCount(); ++i) {
      auto* tile = content->GetChild(i)->GetGameObject()->GetComponent<game::PurchaseCompleteView>();
      EXPECT_NEAR(tile->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
      EXPECT_TRUE(tile->Icon()->GetAsyncSprite()->IsLoaded());
    }
    hints->Close();
  }
}

TEST_F(HintBubbleShot, ALockedBoosterBubbleAboveItsSlot) {
  localization->SetLocalization(1, false);
  localization->SetLocalization(0, false);
  const std::string text = game::StringUtil::Format(localization->Get("unlocked_at_level"), {"5"});
  // Half way down the left side of the screen, in the canvas's world space.
  engine::Transform* canvas = gameView->Canvas()->GetTransform();
  const engine::Vector3 slot = canvas->Position() + engine::Vector3(-2.0f, -1.0f, 0.0f);
  game::HintView* view = hints->Open(game::HintType::LevelStartHint, text, slot, 3.0f);
  ASSERT_NE(view, nullptr);
  Frame(30);
  EXPECT_EQ(view->InfoText(), "Unlocked at level 5");
  ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../hint_bubble_text_en.png"));
  // The bubble stands on the slot: its body above the point, nothing below.
  EXPECT_GT(pdtest::MeanBrightness(renderer->Frame(), 496, 345, 10), 180);
  EXPECT_LT(pdtest::MeanBrightness(renderer->Frame(), 496, 480, 10), 100);
}

}  // namespace
