#pragma once
// The game-end popup's view: every level of the map is won; the title, two
// descriptions and the continue button, which acts as the close button.
//
// Template fields, beside the window view's: "_continueBtn" (button),
// "_titleTxt", "_topDescriptionTxt", "_bottomDescriptionTxt", "_buttonTxt"
// (texts).
#include "Main/UI/Popup/LobbyMap/GameEndInput.h"
#include "Main/UI/Popup/LobbyMap/GameEndPopupModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class FieldList;
}  // namespace engine

namespace game {

class TextOverride;

class GameEndPopupView : public BaseWindowViewWithModel<GameEndPopupModel, GameEndInput> {
 public:
  engine::Button* ContinueButton() const { return _continueBtn; }
  TextOverride* TitleText() const { return _titleTxt; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(GameEndPopupModel* model) override;

 private:
  TextOverride* _titleTxt = nullptr;
  TextOverride* _topDescriptionTxt = nullptr;
  TextOverride* _bottomDescriptionTxt = nullptr;
  TextOverride* _buttonTxt = nullptr;
  engine::Button* _continueBtn = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameEndPopupView, "Game.UI.GameEndPopupView")
