/*
 * Opens the popup that presents timed boosters while the level's start bar is still up, and
 * follows it until it closes by itself. Its content stays hidden until the bar has closed, is then
 * fully visible for a second, fades over the next and closes after that. The tests move time on by
 * frames or seconds and read the content's active flag and the canvas alpha, which are separate:
 * the first tells whether the show has begun, the second how far the fade is. One test checks just
 * the text of the durations.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Restaurant/Level/UI/Popups/TemporaryBoosterShowUp/TemporaryBoosterShowUpElementView.h"
#include "Restaurant/Level/UI/Popups/TemporaryBoosterShowUp/TemporaryBoosterShowUpPopupMediator.h"
#include "Restaurant/Support/BoosterPresentationHarness.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

class TemporaryBoosterShowUpTest : public BoosterPresentationHarness {
 protected:
  TemporaryBoosterShowUpPopupMediator* Popup() const {
    return dynamic_cast<TemporaryBoosterShowUpPopupMediator*>(
        windows->GetMediatorByWindowType(WindowPopUp::TemporaryBoosterShowUp));
  }
  // A level without boosters whose start bar is up, with the popup opened over it.
  void OpenOverTheBar(BoosterType flags, float seconds) {
    // Stops as soon as the level has loaded and does not wait for popups to close, because the
    // start bar must still be open when the booster popup arrives.
    ASSERT_NE(Play(LevelAt(0)), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    ASSERT_TRUE(windows->IsOpen(WindowPopUp::LevelStartBarPopup));
    windows->Open(WindowPopUp::TemporaryBoosterShowUp, flags, seconds);
    ASSERT_TRUE(windows->IsOpen(WindowPopUp::TemporaryBoosterShowUp));
    ASSERT_NE(Popup()->View(), nullptr);
  }
  float Alpha() const { return Popup()->View()->CanvasGroup()->Alpha(); }
  bool ContentShown() const { return Popup()->View()->Content()->ActiveSelf(); }
};

TEST_F(TemporaryBoosterShowUpTest, DurationsAreWrittenInTheirShortestForm) {
  // Trailing zeros and a bare decimal point are dropped, so 30.0 becomes "30s". The float nearest
  // to 0.1 is not exactly 0.1, yet it must read "0.1s".
  const std::vector<std::pair<float, std::string>> cases = {
      {30.0f, "30s"}, {12.5f, "12.5s"}, {0.1f, "0.1s"}, {40.0f, "40s"}, {0.0f, "0s"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(TemporaryBoosterShowUpPopupMediator::SecondsText(seconds), text) << seconds;
}

TEST_F(TemporaryBoosterShowUpTest, ListsTheTimedBoostersInDisplayOrderAndWaitsForTheStartBar) {
  // The plain burn proofer is left out since it is not timed. The helping hand is named first here
  // but listed second, so the order does not come from the call.
  OpenOverTheBar(BoosterType::TemporaryHelpingHand | BoosterType::TemporaryBurnProofer | BoosterType::BurnProofer,
                 30.0f);
  EXPECT_EQ(Popup()->TemporaryBoosters(),
            (std::vector<BoosterType>{BoosterType::TemporaryBurnProofer, BoosterType::TemporaryHelpingHand}));
  EXPECT_FALSE(ContentShown());
  // Another window's close does not start it.
  windows->Open(WindowPopUp::OfflineModePopup);
  // Raises a close for a window other than the bar, which must leave the content hidden.
  windows->Close(WindowPopUp::OfflineModePopup);
  Frame();
  EXPECT_FALSE(ContentShown());

  // The limit of 600 frames keeps a bar that never closes from hanging the test. The check after
  // the loop fails instead.
  for (int i = 0; i < 600 && windows->IsOpen(WindowPopUp::LevelStartBarPopup); ++i) Frame();
  ASSERT_TRUE(ContentShown());
  const auto elements = Popup()->View()->Content()->GetComponentsInChildren<TemporaryBoosterShowUpElementView>();
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[0]->Model()->Icon->Name, "Sprites/Currency/TemporaryBurnProofer");
  EXPECT_EQ(elements[1]->Model()->Icon->Name, "Sprites/Currency/TemporaryHelpingHand");
  for (auto* element : elements) EXPECT_EQ(element->DurationText()->GetText(), "30s");
}

TEST_F(TemporaryBoosterShowUpTest, ShowsForOneSecondFadesOverTheNextAndClosesOnTheFrameAfter) {
  OpenOverTheBar(BoosterType::TemporaryEasyCombo, 12.5f);
  for (int i = 0; i < 600 && windows->IsOpen(WindowPopUp::LevelStartBarPopup); ++i) Frame();
  ASSERT_TRUE(ContentShown());
  auto elements = Popup()->View()->Content()->GetComponentsInChildren<TemporaryBoosterShowUpElementView>();
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_EQ(elements[0]->DurationText()->GetText(), "12.5s");
  // Just short of the first second, so the alpha must still be exactly 1.
  Seconds(0.95);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  // Now 1.45 s in, a little under halfway through the fade. An even fade would give about 0.55,
  // and the bounds leave room around that.
  Seconds(0.5);
  EXPECT_GT(Alpha(), 0.3f);
  EXPECT_LT(Alpha(), 0.7f);
  // 2 s after the bar: transparent, and the close is asked on the frame after.
  Seconds(0.55);
  EXPECT_LT(Alpha(), 0.05f);
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::TemporaryBoosterShowUp));
  // The close is only asked for after the fade, so the popup gets up to 120 frames to go away.
  for (int i = 0; i < 120 && windows->IsOpen(WindowPopUp::TemporaryBoosterShowUp); ++i) Frame();
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::TemporaryBoosterShowUp));
}

}  // namespace
}  // namespace game::test
