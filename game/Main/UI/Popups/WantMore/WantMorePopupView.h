#pragma once
// What the two want-more popups' views share: a title and a "sure" button
// that offers a rewarded ad. TModel is the popup's model, TInput its input
// enumeration (whose Sure the button reports).
//
// Template fields, beside the window view's: "_btnSure" (button),
// "_txtTitle", "_txtButton" (texts).
#include "Main/UI/TextOverride.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

template <class TModel, class TInput>
class WantMorePopupView : public BaseWindowViewWithModel<TModel, TInput> {
 public:
  engine::Button* SureButton() const { return _btnSure; }

  static void DeclareFields(engine::FieldList& f) {
    BaseWindowViewWithModel<TModel, TInput>::DeclareFields(f);
    f.Add("_btnSure", &WantMorePopupView::_btnSure);
    f.Add("_txtTitle", &WantMorePopupView::_txtTitle);
    f.Add("_txtButton", &WantMorePopupView::_txtButton);
  }

 protected:
  void OnComponentEnabled() override {
    BaseWindowViewWithModel<TModel, TInput>::OnComponentEnabled();
    this->AddListener(_btnSure, TInput::Sure);
  }
  void OnModelChanged(TModel* model) override {
    if (engine::Object::IsAlive(_txtTitle)) _txtTitle->SetText(model->LocalizationTitle);
    if (engine::Object::IsAlive(_txtButton)) _txtButton->SetText(model->LocalizationBtn);
  }

 private:
  engine::Button* _btnSure = nullptr;
  TextOverride* _txtTitle = nullptr;
  TextOverride* _txtButton = nullptr;
};

}  // namespace game
