/*
 * Checks how canvas groups pass alpha, interactability and raycast blocking down to the objects
 * below them. The fixture builds the tree without groups; the tests add them to the panel and the
 * inner object, then read the result from a drawn pixel, from the static queries on CanvasGroup or
 * from a button on the red box. The tables reuse the same groups for all their rows, so a row sets
 * every flag it depends on.
 */
#include <gtest/gtest.h>

#include "engine/Render/RenderTestScene.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"

namespace {

using engine::CanvasGroup;
using engine::Color;
using engine::GameObject;

// A white overlay background and, in front, Panel > Inner > Red (a red 40 x 40 box at the centre).
class UiCanvasGroup : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* canvasGo = GameObject::CreateWithRect("Canvas");
    canvasGo->AddComponent<engine::Canvas>();
    auto* bg = GameObject::CreateWithRect("Background", canvasGo->GetTransform());
    // Anchors at opposite corners with no extra size stretch the background over the whole canvas,
    // so the centre pixel has white behind the red box.
    bg->GetRectTransform()->SetAnchorMin({0, 0});
    bg->GetRectTransform()->SetAnchorMax({1, 1});
    bg->GetRectTransform()->SetSizeDelta({0, 0});
    bg->AddComponent<engine::Image>()->SetColor(Color::White());
    // Created after the background under the same parent, so it is drawn over it.
    panel = GameObject::CreateWithRect("Panel", canvasGo->GetTransform());
    inner = GameObject::CreateWithRect("Inner", panel->GetTransform());
    red = GameObject::CreateWithRect("Red", inner->GetTransform());
    red->GetRectTransform()->SetSizeDelta({40, 40});
    red->AddComponent<engine::Image>()->SetColor(Color::Red());
  }
  // Draws a new frame first, so the pixel shows changes made since the last call. (160, 90) is the
  // middle of the 320 x 180 target, inside the red box.
  engine::Rgba8 Centre() {
    t.Frame();
    return t.Pixel(160, 90);
  }

  enginetest::RenderTestScene t{320, 180};
  GameObject* panel = nullptr;
  GameObject* inner = nullptr;
  GameObject* red = nullptr;
};

TEST_F(UiCanvasGroup, AlphaMultipliesDownTheTreeOntoTheDrawing) {
  struct Case {
    float panelAlpha, innerAlpha;
    bool innerIgnoresParents;
    int expectedGreen;  // red over white at alpha a: green = 255 * (1 - a)
  };
  // Alphas multiply: 0.5 * 0.5 = 0.25 leaves 255 * 0.75 = 191 of the white's green. With the
  // parents ignored only the inner alpha counts: 0.25 and 0.8 give 255 * 0.2 = 51, and a panel at
  // 0 still leaves the box fully red.
  const Case cases[] = {
      {1.0f, 1.0f, false, 0},   {0.5f, 1.0f, false, 128}, {0.5f, 0.5f, false, 191}, {0.5f, 1.0f, true, 0},
      {1.0f, 0.0f, false, 255}, {0.0f, 1.0f, true, 0},    {0.25f, 0.8f, true, 51},
  };
  auto* panelGroup = panel->AddComponent<CanvasGroup>();
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  for (const Case& c : cases) {
    panelGroup->SetAlpha(c.panelAlpha);
    innerGroup->SetAlpha(c.innerAlpha);
    innerGroup->SetIgnoreParentGroups(c.innerIgnoresParents);
    engine::Rgba8 p = Centre();
    // Red and white both have full red, so this channel stays at 255 at any alpha; only green and
    // blue show the blend.
    EXPECT_EQ(p.r, 255) << c.panelAlpha << " " << c.innerAlpha;
    EXPECT_NEAR(p.g, c.expectedGreen, 3)
        << c.panelAlpha << " " << c.innerAlpha << " " << c.innerIgnoresParents;
    EXPECT_NEAR(p.b, c.expectedGreen, 3);
    // Works the alpha back from the expected green, so the query must agree with the drawing: 191
    // gives about 0.25.
    float a = CanvasGroup::AlphaOf(*red->GetTransform());
    EXPECT_NEAR(a, 1.0f - c.expectedGreen / 255.0f, 0.02f);
  }
  // A disabled group counts for nothing.
  panelGroup->SetAlpha(0.5f);
  // Alpha 0 would hide the box and turn green to 255 if the group still counted; 128 shows that
  // only the panel's 0.5 is left.
  innerGroup->SetIgnoreParentGroups(false);
  innerGroup->SetAlpha(0.0f);
  innerGroup->SetEnabled(false);
  EXPECT_NEAR(Centre().g, 128, 3);
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*red->GetTransform()), 0.5f);
}

TEST_F(UiCanvasGroup, AlphaIsClampedToTheUnitRange) {
  auto* g = panel->AddComponent<CanvasGroup>();
  g->SetAlpha(3.0f);
  EXPECT_EQ(g->Alpha(), 1.0f);
  g->SetAlpha(-1.0f);
  EXPECT_EQ(g->Alpha(), 0.0f);
  // The last alpha was clamped to 0, so the white background shows through.
  EXPECT_TRUE(enginetest::Near(Centre(), {255, 255, 255, 255}));
}

TEST_F(UiCanvasGroup, InteractableAndBlocksRaycastsFlagsAndIgnoreParentGroups) {
  struct Case {
    bool panelInteractable, panelBlocks, innerInteractable, innerBlocks, innerIgnores;
    // The expected results for the red box, below both groups.
    bool interactable, blocks;
  };
  // Each flag holds only if both groups allow it, and the two flags do not affect each other. In
  // the last row the inner group stands alone, so its own flags decide: not interactable, but
  // blocking.
  const Case cases[] = {
      {true, true, true, true, false, true, true},    {false, true, true, true, false, false, true},
      {true, false, true, true, false, true, false},  {true, true, false, false, false, false, false},
      {false, false, true, true, true, true, true},  // the inner group cuts off the panel's
      {false, false, false, true, true, false, true},
  };
  auto* panelGroup = panel->AddComponent<CanvasGroup>();
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  auto* button = red->AddComponent<engine::Button>();
  for (const Case& c : cases) {
    panelGroup->SetInteractable(c.panelInteractable);
    panelGroup->SetBlocksRaycasts(c.panelBlocks);
    innerGroup->SetInteractable(c.innerInteractable);
    innerGroup->SetBlocksRaycasts(c.innerBlocks);
    innerGroup->SetIgnoreParentGroups(c.innerIgnores);
    const engine::Component& target = *red->GetTransform();
    EXPECT_EQ(CanvasGroup::InteractableOf(target), c.interactable);
    EXPECT_EQ(CanvasGroup::BlocksRaycastsOf(target), c.blocks);
    EXPECT_EQ(button->IsInteractable(), c.interactable);
    // The selection state is checked after a refresh, so that it reflects the flags of this row.
    button->Refresh();
    EXPECT_EQ(button->CurrentSelectionState() == engine::SelectionState::Disabled, !c.interactable);
  }
  // A disabled group counts for nothing.
  panelGroup->SetInteractable(false);
  // Without this the inner group would shut the panel out, and the check below would pass whether
  // or not disabling the panel's group worked.
  innerGroup->SetIgnoreParentGroups(false);
  innerGroup->SetInteractable(true);
  panelGroup->SetEnabled(false);
  EXPECT_TRUE(button->IsInteractable());
}

TEST_F(UiCanvasGroup, NonInteractableGroupTintsTheButtonWithItsDisabledColour) {
  auto* button = red->AddComponent<engine::Button>();
  engine::ColorBlock colours;
  colours.disabledColor = Color(0.5f, 0.5f, 0.5f, 1);
  button->SetColors(colours);
  EXPECT_NEAR(Centre().r, 255, 2);
  auto* g = panel->AddComponent<CanvasGroup>();
  g->SetInteractable(false);
  button->Refresh();
  engine::Rgba8 p = Centre();
  // The tint multiplies the image's colour: 255 * 0.5 is about 128, while green stays 0.
  EXPECT_NEAR(p.r, 128, 3);
  EXPECT_EQ(p.g, 0);
}

}  // namespace
