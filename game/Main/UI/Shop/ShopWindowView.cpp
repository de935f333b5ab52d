/*
 * Binds the shop model to the layout's slots and turns taps on their buttons into ShopInput
 * values. Enabling the view hooks the bank buttons; a model change refreshes the currency bar and
 * coin icon, then clears the slots and binds them again by item type. The layout has to be handed
 * over with SetTools before the model arrives, because without it the change stops after the icon.
 */
#include "Main/UI/Shop/ShopWindowView.h"

#include "Main/Core/Arguments.h"
#include "Main/UI/CurrencyView.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/Shop/ShopItemView.h"
#include "Main/UI/Shop/ShopToolsView.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace game {

void ShopWindowView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_currencyView", &ShopWindowView::_currencyView);
  f.Add("_background", &ShopWindowView::_background);
  f.Add("_bankButtons", &ShopWindowView::_bankButtons);
  f.Add("_imgBackground", &ShopWindowView::_imgBackground);
  f.Add("_coinsImg", &ShopWindowView::_coinsImg);
}

void ShopWindowView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  for (engine::Button* button : _bankButtons) AddListener(button, ShopInput::BankClicked);
}

ShopWindowView::Group ShopWindowView::GroupOf(const ShopModel& model, const ShopItemView& slot) {
  Group group;
  for (const ItemUpgradeType type : slot.Types()) {
    for (const auto& item : model.Items) {
      // The first item of a type wins, and a type the model lacks is skipped, so the group can be
      // shorter than the slot's list of types.
      if (item->ItemType() != type) continue;
      group.push_back(item);
      break;
    }
  }
  return group;
}

void ShopWindowView::UnbindSlots() {
  if (_shopToolsView == nullptr) return;
  for (ShopItemView* slot : _shopToolsView->Items) {
    if (slot == nullptr) continue;
    RemoveListener(slot->UpgradeButton());
    RemoveListener(slot->UpgradeUiLinkButton());
    slot->SetModel(nullptr);
  }
}

void ShopWindowView::OnModelChanged(ShopModel* model) {
  if (_currencyView != nullptr) _currencyView->SetModel(model->CurrencyModel);
  if (_coinsImg != nullptr) _coinsImg->SetAsyncSprite(model->CoinsIcon);
  if (_shopToolsView == nullptr) return;
  // Clearing first leaves a slot unbound when the new model has no item of its type.
  UnbindSlots();
  for (ShopItemView* slot : _shopToolsView->Items)
    if (slot != nullptr) slot->SetPrefabManager(_prefabManager);
  for (const auto& item : model->Items) {
    for (ShopItemView* slot : _shopToolsView->Items) {
      if (slot == nullptr || slot->Type() != item->ItemType()) continue;
      Group group = GroupOf(*model, *slot);
      // Set before SetModel so that the slot, on being bound, finds the old level equal to the
      // current one.
      item->OldLevel = item->Level;
      slot->SetModel(item);
      const std::any request = Arguments(group, slot);
      AddListener(slot->UpgradeButton(), ShopInput::UpgradeClicked, request);
      AddListener(slot->UpgradeUiLinkButton(), ShopInput::UpgradeClicked, request);
    }
  }
}

}  // namespace game

PD_COMPONENT(game::ShopWindowView, "ShopWindowView")
