/*
 * Turns a booster model into what its button shows, and forwards taps to ITEM_CLICK for as long as
 * the component is enabled.
 */
#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoosterItemView.h"

#include <string>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game {

void ActiveBoosterItemView::DeclareFields(engine::FieldList& f) {
  f.Add("_btnItem", &ActiveBoosterItemView::_btnItem);
  f.Add("_txtCount", &ActiveBoosterItemView::_txtCount);
  f.Add("_goTextCount", &ActiveBoosterItemView::_goTextCount);
  f.Add("_goAdd", &ActiveBoosterItemView::_goAdd);
  f.Add("_type", &ActiveBoosterItemView::_type);
}

void ActiveBoosterItemView::OnComponentEnabled() {
  // The model is looked up at tap time, so a tap after a SetModel reports the new one.
  if (engine::Object::IsAlive(_btnItem))
    _btnItem->OnClick().AddListener([this] { ITEM_CLICK.Invoke(Model()); }, this);
}

void ActiveBoosterItemView::OnComponentDisabled() {
  // Drops the button's whole listener list, so a later enable does not make one tap raise
  // ITEM_CLICK twice.
  if (engine::Object::IsAlive(_btnItem)) _btnItem->OnClick().RemoveAllListeners();
}

void ActiveBoosterItemView::OnModelChanged(ActiveBoosterItemModel* model) {
  if (engine::Object::IsAlive(_btnItem)) _btnItem->GetGameObject()->SetActive(model->IsAvailable);
  // A stock of 3 shows _goTextCount alone, 0 shows it together with _goAdd, and a negative stock
  // hides both.
  if (engine::Object::IsAlive(_goTextCount)) _goTextCount->SetActive(model->Count >= 0);
  if (engine::Object::IsAlive(_txtCount)) _txtCount->SetText(std::to_string(model->Count));
  if (engine::Object::IsAlive(_goAdd)) _goAdd->SetActive(model->Count == 0);
}

}  // namespace game

PD_COMPONENT(game::ActiveBoosterItemView, "ActiveBoosterItemView")
