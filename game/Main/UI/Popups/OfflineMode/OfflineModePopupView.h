#pragma once
// The offline popup's view: a title, the wording of why the game plays
// offline, and a continue button that closes the popup as its close button
// does.
//
// Template fields, beside the window view's: "_btnContinue" (button),
// "_txtTitle", "_txtDescription", "_txtContinueLabel" (texts).
#include "Main/UI/Popups/OfflineMode/OfflineModeInput.h"
#include "Main/UI/Popups/OfflineMode/OfflineModePopupModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class FieldList;
}  // namespace engine

namespace game {

class TextOverride;

class OfflineModePopupView : public BaseWindowViewWithModel<OfflineModePopupModel, OfflineModeInput> {
 public:
  engine::Button* ContinueButton() const { return _btnContinue; }
  TextOverride* TitleText() const { return _txtTitle; }
  TextOverride* DescriptionText() const { return _txtDescription; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(OfflineModePopupModel* model) override;

 private:
  void OnContinueClicked();

  engine::Button* _btnContinue = nullptr;
  TextOverride* _txtTitle = nullptr;
  TextOverride* _txtDescription = nullptr;
  TextOverride* _txtContinueLabel = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OfflineModePopupView, "Game.UI.OfflineModePopupView")
