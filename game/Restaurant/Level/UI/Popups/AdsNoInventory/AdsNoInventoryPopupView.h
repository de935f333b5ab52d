#pragma once
// The no-ad popup's view ("Popups/AdsNoInventory"): the title, the two lines
// that explain it and the try-again button.
//
// Template fields, beside the window view's: "_btnTryAgain" (button),
// "_txtTitle", "_txtTryAgain", "_txtTopDescription", "_txtBottomDescription".
#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "Restaurant/Level/UI/Popups/AdsNoInventory/AdsNoInventoryInput.h"
#include "Restaurant/Level/UI/Popups/AdsNoInventory/AdsNoInventoryModel.h"

namespace engine {
class Button;
class FieldList;
class Text;
}  // namespace engine

namespace game {

class AdsNoInventoryPopupView : public BaseWindowViewWithModel<AdsNoInventoryModel, AdsNoInventoryInput> {
 public:
  engine::Button* TryAgainButton() const { return _btnTryAgain; }
  engine::Text* TitleText() const { return _txtTitle; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(AdsNoInventoryModel* model) override;

 private:
  engine::Button* _btnTryAgain = nullptr;
  engine::Text* _txtTitle = nullptr;
  engine::Text* _txtTryAgain = nullptr;
  engine::Text* _txtTopDescription = nullptr;
  engine::Text* _txtBottomDescription = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AdsNoInventoryPopupView, "Game.Restaurant.AdsNoInventoryPopupView")
