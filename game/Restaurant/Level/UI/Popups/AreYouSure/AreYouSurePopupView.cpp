/*
 * Fills the quit question's texts from a ready-made model and turns a tap on the yes button into
 * the Yes input for whoever listens to the view.
 */
#include "Restaurant/Level/UI/Popups/AreYouSure/AreYouSurePopupView.h"

#include <string>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

// A text the template does not provide, or one already destroyed, is skipped, so the other texts
// still go in.
void SetText(engine::Text* text, const std::string& value) {
  if (engine::Object::IsAlive(text)) text->SetText(value);
}

}  // namespace

// The strings must match the template's field names, because the pointers are filled through them.
void AreYouSurePopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_btnYes", &AreYouSurePopupView::_btnYes);
  f.Add("_txtYes", &AreYouSurePopupView::_txtYes);
  f.Add("_txtTitle", &AreYouSurePopupView::_txtTitle);
  f.Add("_txtTip", &AreYouSurePopupView::_txtTip);
  f.Add("_txtQuestion", &AreYouSurePopupView::_txtQuestion);
  f.Add("_horizontalLayoutGroup", &AreYouSurePopupView::_horizontalLayoutGroup);
}

void AreYouSurePopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_btnYes, AreYouSurePopupInput::Yes);
}

void AreYouSurePopupView::OnApplyModel(AreYouSurePopupModel* model) {
  BaseWindowViewWithModel::OnApplyModel(model);
  if (model == nullptr) return;
  if (engine::Object::IsAlive(_horizontalLayoutGroup)) {
    // Only the y component is overwritten; the padding is read back first so that the other three
    // keep the template's values.
    engine::Vector4 padding = _horizontalLayoutGroup->Padding();
    padding.y = 0;
    _horizontalLayoutGroup->SetPadding(padding);
  }
  SetText(_txtTitle, model->LocalizationLevel);
  SetText(_txtTip, model->LocalizationTip);
  SetText(_txtQuestion, model->LocalizationQuestion);
  SetText(_txtYes, model->LocalizationYes);
}

}  // namespace game

PD_COMPONENT(game::AreYouSurePopupView, "AreYouSurePopupView")
