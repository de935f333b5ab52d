// The pause popup over a running sample level: opened by the pause button
// over the paused level with its slots popping in, the switches and the
// discard row, the boosters chosen and paid at Continue, and the way to the
// lobby that drops them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/SettingManager/SettingManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterView.h"
#include "Restaurant/Level/UI/Huds/Pause/PauseHudMediator.h"
#include "Restaurant/Level/UI/Popups/LevelPause/DiscardView.h"
#include "Restaurant/Level/UI/Popups/LevelPause/LevelPausePopupMediator.h"
#include "Restaurant/Support/LevelEndPopupHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Render/Sprite.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

class LevelPausePopupTest : public LevelEndPopupHarness {
 protected:
  // Adds the settings on top of the harness's own services. They are injected before Initialize is
  // called, and all of this happens before a test starts its level.
  void InstallLevelServices() override {
    LevelEndPopupHarness::InstallLevelServices();
    settings = std::make_shared<SettingManager>();
    context->Install(settings);
    context->InstallByType<IMultiTapInput>(input);
    context->Get<Injector>()->Inject(settings);
    settings->Initialize(&config);
    context->Get<UserManager>()->SetLevelIndex(30);  // every booster is open
  }
  // Searches the additional huds by type and returns null when the level has no pause hud.
  PauseHudMediator* PauseHud() const {
    for (const auto& hud : huds->AdditionalHuds())
      if (auto* pause = dynamic_cast<PauseHudMediator*>(hud.get())) return pause;
    return nullptr;
  }
  LevelPausePopupMediator* Popup() const {
    return dynamic_cast<LevelPausePopupMediator*>(
        windows->GetMediatorByWindowType(WindowPopUp::LevelPausePopUp));
  }
  // The pause button, and the popup once its show animation is over.
  LevelPausePopupView* OpenByButton(double settle = 0.5) {
    PauseHudMediator* hud = PauseHud();
    EXPECT_NE(hud, nullptr);
    // EXPECT records the failure but goes on, so null is handled here as well. ASSERT can't be
    // used, because it needs a function that returns void.
    if (hud == nullptr || hud->View() == nullptr) return nullptr;
    hud->View()->PauseButton()->OnClick().Invoke();
    // With a settle time of 0, a test sees the popup before its slots have begun to grow.
    Seconds(settle);
    return Popup() != nullptr ? Popup()->View() : nullptr;
  }
  static void Tap(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    button->OnClick().Invoke();
  }
  // The BOOSTER_SELECTED events recorded so far, in order; an empty list means that no booster was
  // applied.
  std::vector<std::string> Selected() const { return events->Starting("BOOSTER_SELECTED"); }

  std::shared_ptr<SettingManager> settings;
};

TEST_F(LevelPausePopupTest, ThePauseButtonOpensThePopupOverThePausedLevelAndItsSlotsPopInOneAfterAnother) {
  StartAt(7);
  // No settling, as the slots' animation is measured from its start.
  LevelPausePopupView* view = OpenByButton(0);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::LevelPausePopUp));
  EXPECT_TRUE(Hub()->IsPaused());
  ASSERT_EQ(view->Boosters().size(), 5u);
  // The slot order is fixed, and the booster rows further down use these positions as their tap
  // indexes.
  const std::vector<EntityType> order{EntityType::BurnProofer, EntityType::DoubleCoins,
                                      EntityType::InstantCook, EntityType::HelpingHand,
                                      EntityType::EasyCombo};
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(view->Boosters()[i]->Type(), order[i]) << i;
  auto scale = [&](size_t slot) { return view->Boosters()[slot]->GetTransform()->LocalScale().x; };
  EXPECT_FLOAT_EQ(scale(0), 0.0f);
  Seconds(0.45);  // slot 0 is done (0.1 + 0.3 s), slot 4 waits until 0.5 s
  EXPECT_NEAR(scale(0), 1.05f, 1e-3f);
  EXPECT_FLOAT_EQ(scale(4), 0.0f);
  // 0.9 s in total. The last slot starts at 0.5 s and takes 0.3 s, so it's done at 0.8 s. The
  // resting scale is 1.05, not 1.
  Seconds(0.45);
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(scale(i), 1.05f, 1e-3f) << i;
  // Still paused after the whole animation: the slots move without the level running.
  EXPECT_TRUE(Hub()->IsPaused());
  EXPECT_EQ(view->LevelTitle()->GetText(), "Level :  3 - 2");
}

// Member pointers name the button, image and getter of a switch, so one test body serves all
// three.
struct SwitchRow {
  std::string name;
  engine::Button* (LevelPausePopupView::*button)() const;
  engine::Image* (LevelPausePopupView::*image)() const;
  bool (SettingManager::*enabled)() const;
  // Index of the "on" picture in BackgroundSprites; the "off" picture comes right after it.
  size_t onSprite;
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const SwitchRow& row, std::ostream* out) {
  *out << row.name;
}

class PauseSwitchTest : public LevelPausePopupTest, public ::testing::WithParamInterface<SwitchRow> {};

TEST_P(PauseSwitchTest, ASwitchStoresTheSettingAndSwapsItsPicture) {
  const SwitchRow& row = GetParam();
  StartAt(7);
  LevelPausePopupView* view = OpenByButton();
  ASSERT_NE(view, nullptr);
  // Three switches with an on and off picture each: Sound uses 0 and 1, Music 2 and 3, Vibration 4
  // and 5.
  ASSERT_EQ(view->BackgroundSprites().size(), 6u);
  // The setting has to start enabled, because the test goes from on to off and back. get() is
  // needed since shared_ptr has no ->* operator.
  ASSERT_TRUE((settings.get()->*row.enabled)());
  EXPECT_EQ((view->*row.image)()->GetSprite(), view->BackgroundSprites()[row.onSprite]);
  Tap((view->*row.button)());
  EXPECT_FALSE((settings.get()->*row.enabled)());
  EXPECT_EQ((view->*row.image)()->GetSprite(), view->BackgroundSprites()[row.onSprite + 1]);
  Tap((view->*row.button)());
  EXPECT_TRUE((settings.get()->*row.enabled)());
  EXPECT_EQ((view->*row.image)()->GetSprite(), view->BackgroundSprites()[row.onSprite]);
}

// The last argument turns each row's name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Switches, PauseSwitchTest,
    ::testing::Values(SwitchRow{"Sound", &LevelPausePopupView::SoundButton, &LevelPausePopupView::SoundImage,
                                &SettingManager::GetSoundEnable, 0},
                      SwitchRow{"Music", &LevelPausePopupView::MusicButton, &LevelPausePopupView::MusicImage,
                                &SettingManager::GetMusicEnable, 2},
                      SwitchRow{"Vibration", &LevelPausePopupView::VibrationButton,
                                &LevelPausePopupView::VibrationImage, &SettingManager::GetVibrationEnable,
                                4}),
    [](const ::testing::TestParamInfo<SwitchRow>& info) { return info.param.name; });

TEST_F(LevelPausePopupTest, TheDiscardRowJoinsTheTapTextAndTheNumberOfTaps) {
  StartAt(7);
  LevelPausePopupView* view = OpenByButton();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Discard(), nullptr);
  EXPECT_EQ(view->Discard()->TapText()->GetText(), "Quick taps x2");
  // The popup is already open, so the text has to follow the setting without being opened again.
  settings->SetDiscardMode(DiscardModeType::Triple);
  EXPECT_EQ(view->Discard()->TapText()->GetText(), "Quick taps x3");
  view->Discard()->OpenDiscardPopupButton()->OnClick().Invoke();
  // The click is checked by the line it logs.
  EXPECT_EQ(CountLogged("Open DiscardModePopup"), 1);
}

struct BoosterRow {
  std::string name;
  BoosterType preLevel;  // chosen at the level start
  // Added to the store before the level starts.
  std::vector<std::pair<EntityType, int>> owned;
  std::vector<size_t> taps;                       // slot indexes, in order
  std::vector<std::pair<EntityType, int>> spent;  // of each, at Continue
  std::vector<std::string> selected;              // BOOSTER_SELECTED at Continue
  // The boosters in use after Continue, combined as flags; None when nothing is chosen.
  BoosterType chosenAfter;
};

void PrintTo(const BoosterRow& row, std::ostream* out) {
  *out << row.name;
}

class PauseBoosterTest : public LevelPausePopupTest, public ::testing::WithParamInterface<BoosterRow> {};

// Tapping only marks a choice; the payment happens at Continue. The test continues twice to show
// that a booster already paid for isn't charged again.
TEST_P(PauseBoosterTest, ContinuePaysOnceForEachBoosterNewlyChosenAndAppliesThemInOrder) {
  const BoosterRow& row = GetParam();
  for (const auto& [type, count] : row.owned) Own(type, count);
  StartAt(7, row.preLevel);
  // Counted after StartAt, so whatever the level start does to the store stays out of the
  // comparison.
  std::vector<int> before;
  for (const auto& entry : row.spent) before.push_back(store->GetEntityCount(entry.first));
  // Reads the store at the time of the call but compares with the same starting counts. Calling it
  // again after the second Continue therefore checks the total spent over both.
  auto expectSpent = [&] {
    for (size_t i = 0; i < row.spent.size(); ++i)
      EXPECT_EQ(before[i] - store->GetEntityCount(row.spent[i].first), row.spent[i].second)
          << engine::EnumName(row.spent[i].first);
  };
  LevelPausePopupView* view = OpenByButton();
  ASSERT_NE(view, nullptr);
  for (size_t slot : row.taps) Tap(view->Boosters()[slot]->ChooseButton());
  Tap(view->ContinueButton());
  EXPECT_TRUE(ClosesAfterItsAnimation(WindowPopUp::LevelPausePopUp));
  expectSpent();
  // The order of the events counts too, not just which boosters are in it.
  EXPECT_EQ(Selected(), row.selected);
  EXPECT_EQ(Hub()->Model().UsedBoosters(), row.chosenAfter);
  // The level resumes a while after the popup has closed, so a second is stepped before the check.
  Seconds(1);
  EXPECT_FALSE(Hub()->IsPaused());

  // A second pause and continue pays for nothing again.
  view = OpenByButton();
  ASSERT_NE(view, nullptr);
  Tap(view->ContinueButton());
  expectSpent();
  // The list has not grown, so the second Continue applied nothing again.
  EXPECT_EQ(Selected(), row.selected);
}

// In the first row a tap on the booster chosen at the start leaves it chosen and free. In the
// second, two taps on slot 1 cancel out. In the third, slot 2 is tapped before slot 1, yet
// DoubleCoins is applied before InstantCook: the booster order decides, not the order of taps.
INSTANTIATE_TEST_SUITE_P(
    Boosters, PauseBoosterTest,
    ::testing::Values(BoosterRow{"PreLevelBoosterStaysChosenUncharged",
                                 BoosterType::BurnProofer,
                                 {{EntityType::BurnProofer, 2}},
                                 {0},
                                 {{EntityType::BurnProofer, 0}},
                                 {},
                                 BoosterType::BurnProofer},
                      BoosterRow{"ChosenAndUnchosenChargesNothing",
                                 BoosterType::None,
                                 {{EntityType::DoubleCoins, 1}},
                                 {1, 1},
                                 {{EntityType::DoubleCoins, 0}},
                                 {},
                                 BoosterType::None},
                      BoosterRow{"TwoBoostersSpentOnceEachInBoosterOrder",
                                 BoosterType::None,
                                 {{EntityType::DoubleCoins, 1}, {EntityType::InstantCook, 1}},
                                 {2, 1},
                                 {{EntityType::DoubleCoins, 1}, {EntityType::InstantCook, 1}},
                                 {"BOOSTER_SELECTED DoubleCoins", "BOOSTER_SELECTED InstantCook"},
                                 BoosterType::DoubleCoins | BoosterType::InstantCook}),
    [](const ::testing::TestParamInfo<BoosterRow>& info) { return info.param.name; });

// Leaving for the lobby undoes only what was chosen in this pause. BurnProofer from the level
// start stays, while DoubleCoins is dropped without being paid for or applied.
TEST_F(LevelPausePopupTest, LobbyClosesEverythingDropsTheNewChoiceAndAsksTheQuitConfirmation) {
  Own(EntityType::DoubleCoins, 1);
  StartAt(7, BoosterType::BurnProofer);
  LevelPausePopupView* view = OpenByButton();
  ASSERT_NE(view, nullptr);
  Tap(view->Boosters()[1]->ChooseButton());
  // The choice reaches the model on the tap, before any payment, which is why leaving has to take
  // it out again.
  ASSERT_EQ(Hub()->Model().UsedBoosters(), BoosterType::BurnProofer | BoosterType::DoubleCoins);
  // The log may already hold such a line, so the check is that it grows by one.
  const int asked = CountLogged("Open AreYouSurePopup");
  const int owned = store->GetEntityCount(EntityType::DoubleCoins);
  Tap(view->LobbyButton());
  EXPECT_TRUE(ClosesAfterItsAnimation(WindowPopUp::LevelPausePopUp));
  EXPECT_EQ(Hub()->Model().UsedBoosters(), BoosterType::BurnProofer);
  EXPECT_EQ(store->GetEntityCount(EntityType::DoubleCoins), owned);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(CountLogged("Open AreYouSurePopup"), asked + 1);
}

}  // namespace
}  // namespace game::test
