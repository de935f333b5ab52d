#pragma once
// The quit confirmation's view ("Popups/AreYouSure"): the level as the
// title, what leaving loses (the loss row: the template's own item first,
// then one item per running event) and the question with its yes button.
//
// Template fields, beside the window view's: "_btnYes" (button), "_txtYes",
// "_txtTitle", "_txtTip", "_txtQuestion" (texts), "_horizontalLayoutGroup"
// (the loss row).
#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "Restaurant/Level/UI/Popups/AreYouSure/AreYouSurePopupInput.h"
#include "Restaurant/Level/UI/Popups/AreYouSure/AreYouSurePopupModel.h"

namespace engine {
class Button;
class FieldList;
class HorizontalLayoutGroup;
class Text;
}  // namespace engine

namespace game {

class AreYouSurePopupView : public BaseWindowViewWithModel<AreYouSurePopupModel, AreYouSurePopupInput> {
 public:
  engine::HorizontalLayoutGroup* LossRow() const { return _horizontalLayoutGroup; }
  engine::Button* YesButton() const { return _btnYes; }
  engine::Text* TitleText() const { return _txtTitle; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  // The texts go in as the model is applied.
  void OnApplyModel(AreYouSurePopupModel* model) override;
  void OnModelChanged(AreYouSurePopupModel*) override {}

 private:
  engine::Button* _btnYes = nullptr;
  engine::Text* _txtYes = nullptr;
  engine::Text* _txtTitle = nullptr;
  engine::Text* _txtTip = nullptr;
  engine::Text* _txtQuestion = nullptr;
  engine::HorizontalLayoutGroup* _horizontalLayoutGroup = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AreYouSurePopupView, "Game.Restaurant.AreYouSurePopupView")
