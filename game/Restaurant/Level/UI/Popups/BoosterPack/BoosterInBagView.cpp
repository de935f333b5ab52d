/*
 * Draws one pooled bag item from its model and reports taps by booster type, so the listener needs
 * no pointer to the item.
 */
#include "Restaurant/Level/UI/Popups/BoosterPack/BoosterInBagView.h"

#include "Main/UI/ImageOverride.h"
#include "engine/Render/Material.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game {

void BoosterInBagView::DeclareFields(engine::FieldList& f) {
  f.Add("_button", &BoosterInBagView::_button);
  f.Add("_titleText", &BoosterInBagView::_titleText);
  f.Add("_icon", &BoosterInBagView::_icon);
  f.Add("_countText", &BoosterInBagView::_countText);
  f.Add("_blackAndWhiteMaterial", &BoosterInBagView::_blackAndWhiteMaterial);
}

void BoosterInBagView::OnComponentEnabled() {
  if (engine::Object::IsAlive(_button)) _button->OnClick().AddListener([this] { OnButtonClick(); }, this);
}

// Pairs with OnComponentEnabled: without the removal, an item enabled a second time would raise
// CLICKED twice per tap. It clears every listener of the button, not only this view's.
void BoosterInBagView::OnComponentDisabled() {
  if (engine::Object::IsAlive(_button)) _button->OnClick().RemoveAllListeners();
}

void BoosterInBagView::OnButtonClick() {
  if (BoosterInBagModel* model = Model()) CLICKED.Invoke(model->BoosterType);
}

void BoosterInBagView::OnModelChanged(BoosterInBagModel* model) {
  if (engine::Object::IsAlive(_titleText)) _titleText->SetText(model->LocalizationTitle);
  if (engine::Object::IsAlive(_icon)) {
    _icon->SetAsyncSprite(model->Icon);
    // The null matters for reuse: an item that last showed a locked booster must lose the grey
    // material when it now shows an unlocked one.
    _icon->SetMaterial(model->IsAvailable ? nullptr : _blackAndWhiteMaterial);
  }
  if (engine::Object::IsAlive(_countText)) _countText->SetText(model->Count);
}

}  // namespace game

PD_COMPONENT(game::BoosterInBagView, "BoosterInBagView")
