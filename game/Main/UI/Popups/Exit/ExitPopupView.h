#pragma once
// The exit popup's view: a title, a question and the yes and no buttons
// (which slide in with the popup), plus the window's close button.
//
// Template fields, beside the window view's: "_yesBtn", "_noBtn" (buttons),
// "_titleText", "_descriptionText", "_yesText", "_noText" (texts).
#include "Main/UI/Popups/Exit/ExitInput.h"
#include "Main/UI/Popups/Exit/ExitPopupModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class FieldList;
}  // namespace engine

namespace game {

class TextOverride;

class ExitPopupView : public BaseWindowViewWithModel<ExitPopupModel, ExitInput> {
 public:
  engine::Button* YesButton() const { return _yesBtn; }
  engine::Button* NoButton() const { return _noBtn; }
  TextOverride* TitleText() const { return _titleText; }
  TextOverride* DescriptionText() const { return _descriptionText; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(ExitPopupModel* model) override;

 private:
  engine::Button* _yesBtn = nullptr;
  engine::Button* _noBtn = nullptr;
  TextOverride* _titleText = nullptr;
  TextOverride* _descriptionText = nullptr;
  TextOverride* _yesText = nullptr;
  TextOverride* _noText = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ExitPopupView, "Game.UI.ExitPopupView")
