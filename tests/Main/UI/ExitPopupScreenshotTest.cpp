// Headless screenshots of the exit popup over the dimmed "Main" scene, in
// English and in German, with the shipped configuration's texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Managers/WindowManager/WindowTestSupport.h"
#include "Main/Support/FramePixels.h"
#include "Main/UI/Popups/Exit/ExitPopupMediator.h"
#include "Main/UI/TextOverride.h"

namespace {

class ExitPopupShot : public windowtest::WindowScene {
 protected:
  void SetUp() override {
    WindowScene::SetUp();
    UseShippedTextsAndRenderer();
  }
  // Goes from the window type to its mediator and from there to the view. The cast is not checked,
  // so the popup is opened before this is called.
  game::ExitPopupView* View() const {
    return dynamic_cast<game::ExitPopupMediator*>(
               windows->GetMediatorByWindowType(game::WindowPopUp::ExitPopup))
        ->View();
  }
  int Brightness(int cx, int cy, int half) const {
    return pdtest::MeanBrightness(renderer->Frame(), cx, cy, half);
  }
};

TEST_F(ExitPopupShot, TheExitPopupOverTheDimmedMainSceneInEnglishAndGerman) {
  struct Language {
    int number;
    const char* file;
    const char* title;
    const char* description;
    const char* yes;
    const char* no;
  };
  const Language languages[] = {
      {0, "exit_popup_en.png", "Exit Game", "Are you sure you want to quit the game?", "Yes", "No"},
      {1, "exit_popup_de.png", "Spiel beenden", "Möchtest du das Spiel wirklich beenden?", "Ja", "Nein"},
  };
  Frame();
  // Measured near a corner, away from the panel, before any popup opens. Both languages are
  // compared with this one value.
  const int undimmed = Brightness(60, 60, 20);
  for (const Language& language : languages) {
    SCOPED_TRACE(language.file);
    localization->SetLocalization(language.number, false);
    windows->Open(game::WindowPopUp::ExitPopup);
    Frame(45);  // the show, the buttons sliding in
    game::ExitPopupView* view = View();
    // The button labels have no accessor like the title and description, so they are looked up by
    // path under the view.
    auto text = [view](const char* path) {
      return view->GetTransform()->Find(path)->GetGameObject()->GetComponent<game::TextOverride>()->GetText();
    };
    EXPECT_EQ(view->TitleText()->GetText(), language.title);
    EXPECT_EQ(view->DescriptionText()->GetText(), language.description);
    EXPECT_EQ(text("Content/Buttons/Yes/BtnYes/Label"), language.yes);
    EXPECT_EQ(text("Content/Buttons/No/BtnNo/Label"), language.no);
    const std::string shot = std::string(PD_TEST_DATA_DIR) + "/../" + language.file;
    ASSERT_TRUE(renderer->SaveScreenshot(shot));
    // The dimmer must take away more than half of the light: with 100 before, less than 50 may
    // remain.
    EXPECT_LT(Brightness(60, 60, 20), undimmed * 0.5) << "the scene behind the popup is dimmed";
    EXPECT_GT(Brightness(640, 200, 20), undimmed) << "the popup's panel is drawn over the dimmer";
    // Closed so that the next round opens the popup after the language switch, with its texts in
    // the new language.
    windows->CloseAll();
  }
}

}  // namespace
