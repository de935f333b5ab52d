/*
 * Copies a production item's model into the bubble's groups and labels. Each change first decides
 * which groups are visible, then writes the texts, and touches the product's details only when a
 * product is available. Show and Write skip template parts that are absent or destroyed, so a
 * template may leave some out.
 */
#include "Main/UI/Hints/HintProductionItemView.h"

#include <string>

#include "Main/UI/ImageOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

void Show(engine::GameObject* group, bool shown) {
  if (engine::Object::IsAlive(group)) group->SetActive(shown);
}

void Write(engine::Text* text, const std::string& value) {
  if (engine::Object::IsAlive(text)) text->SetText(value);
}

}  // namespace

void HintProductionItemView::OnModelChanged(HintProductionModel* model) {
  // An empty string means the model has no name, or on the next line no production time, and hides
  // the group.
  Show(_nameGroup, !model->LocalizationName.empty());
  Show(_timerGroup, !model->TimeToProduceText.empty());
  // The product and lock flags are independent, so both groups can be visible at once.
  Show(_productGroup, model->IsProductAvailable);
  Show(_lockedGroup, model->IsLockedAvailable);
  // These texts are written even when their group is hidden, so no old text remains for the next
  // time it shows.
  Write(_nameText, model->LocalizationName);
  Write(_timerText, model->TimeToProduceText);
  Write(_lockedLevelText, model->LevelLocked);
  Write(_priceText, model->LocalizationPrice);
  Write(_inventoryText, model->LocalizationInventory);
  // Count, energy and icon keep their earlier values from here on, which does not show as long as
  // they sit in the product group hidden above.
  if (!model->IsProductAvailable) return;
  Write(_productCountText, std::to_string(model->CountProductInStorage));
  Write(_energyText, std::to_string(model->EnergyCountToSpent));
  if (engine::Object::IsAlive(_productImage)) _productImage->SetAsyncSprite(model->SpriteProduct);
}

void HintProductionItemView::DeclareFields(engine::FieldList& f) {
  // Keeps the base hint's template fields bound along with the ones added here.
  HintView::DeclareFields(f);
  f.Add("_nameText", &HintProductionItemView::_nameText);
  f.Add("_timerText", &HintProductionItemView::_timerText);
  f.Add("_energyText", &HintProductionItemView::_energyText);
  f.Add("_productCountText", &HintProductionItemView::_productCountText);
  f.Add("_lockedLevelText", &HintProductionItemView::_lockedLevelText);
  f.Add("_priceText", &HintProductionItemView::_priceText);
  f.Add("_inventoryText", &HintProductionItemView::_inventoryText);
  f.Add("_productImage", &HintProductionItemView::_productImage);
  f.Add("_nameGroup", &HintProductionItemView::_nameGroup);
  f.Add("_timerGroup", &HintProductionItemView::_timerGroup);
  f.Add("_productGroup", &HintProductionItemView::_productGroup);
  f.Add("_lockedGroup", &HintProductionItemView::_lockedGroup);
}

}  // namespace game

PD_COMPONENT(game::HintProductionItemView, "HintProductionItemView")
