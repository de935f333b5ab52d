/*
 * Shows the sample HUD through a real HudManager on the loading screen fixture and checks its
 * translated title, its parent layer, its corner position and the release of its view.
 */
#include "Main/UI/Huds/SampleHudMediator.h"

#include <gtest/gtest.h>

#include <memory>

#include "Main/Managers/HudManager/HudManager.h"
#include "Main/UI/Loading/LoadingScreenFixture.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Text.h"

namespace {

class PresentSampleHud : public loadingtest::LoadingScreenFixture {};

TEST_F(PresentSampleHud, TheShippedSampleHudShowsItsLocalisedTitleInTheTopRightCorner) {
  auto huds = std::make_shared<game::HudManager>();
  context->Install(huds);
  context->Get<game::Injector>()->Inject(huds);
  ReadyLocalization(1);
  view->SwitchToViewState(game::GameViewType::Game);

  auto hud = huds->ShowAdditional<game::SampleHudMediator>();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->View(), nullptr);
  EXPECT_EQ(hud->View()->Label()->GetText(), "Küche");
  EXPECT_EQ(hud->View()->GetTransform()->Parent(), view->HudsLayer());
  // No frame has run since the HUD was shown, so the layout is forced before its position is read.
  engine::Canvas::ForceUpdateCanvases();
  const engine::Vector3 corner =
      view->HudsLayer()->InverseTransformPoint(hud->View()->GetTransform()->Position());
  EXPECT_GT(corner.x, 300.0f);
  EXPECT_GT(corner.y, 200.0f);
  huds->HideAllAdditionals();
  EXPECT_EQ(hud->View(), nullptr) << "given back";
}

}  // namespace
