/*
 * Runs the purchase in the shop upgrade popup. Initialize stores the item group and the tapped
 * slot, Show links the tutorial targets, listens for input and hands the group's first item to the
 * view, and Hide undoes this. A buy tap goes through OnInputReceived to Buy, which spends the
 * first item's price once and then upgrades the unlocked items of the group. _isClosing is shared
 * by these steps and blocks a second purchase once closing or paying has begun.
 */
#include "Main/UI/Shop/ShopUpgradePopupMediator.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/ShopUpgradeEffect.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/Shop/ShopItemView.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Button.h"

namespace game {

void ShopUpgradePopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<ShopUpgradePopupView>::CollectInjectFields(inject);
  inject.Fields(&ShopUpgradePopupMediator::_shopManager, &ShopUpgradePopupMediator::_prefabManager,
                &ShopUpgradePopupMediator::_storageManager, &ShopUpgradePopupMediator::_effectManager,
                &ShopUpgradePopupMediator::_audioManager, &ShopUpgradePopupMediator::_coinsProvider,
                &ShopUpgradePopupMediator::_uiLinkManager);
}

// Missing arguments become an empty group and a null slot, so the later methods check for both.
// The group is copied, and its shared pointers keep the models alive while the popup holds them.
void ShopUpgradePopupMediator::Initialize(const Arguments& args) {
  const Group* models = args.TryGet<Group>(0);
  _models = models != nullptr ? *models : Group{};
  ShopItemView* const* slot = args.TryGet<ShopItemView*>(1);
  _viewItem = slot != nullptr ? *slot : nullptr;
  _isClosing = false;
}

void ShopUpgradePopupMediator::Show() {
  ShopUpgradePopupView* view = View();
  if (view == nullptr) return;
  _isClosing = false;
  if (_uiLinkManager != nullptr) {
    if (view->ParametersRect() != nullptr) _uiLinkManager->Link(UILinkKey::ShopDescription, view->ParametersRect());
    if (view->BuyButton() != nullptr) _uiLinkManager->Link(UILinkKey::ShopUpgradeProduct, view->BuyButton());
  }
  view->INPUT_RECEIVED.Add({this, &ShopUpgradePopupMediator::OnInputReceived});
  // Must come before SetModel: the view draws the picture when the model changes, and without the
  // service it places none.
  view->SetPrefabManager(_prefabManager);
  if (_models.empty() || _models.front() == nullptr) {
    Log::Error(Channel::UI, "The shop upgrade popup opened without a kitchen item");
    return;
  }
  view->SetModel(_models.front());
}

void ShopUpgradePopupMediator::Hide() {
  _isClosing = true;
  if (_uiLinkManager != nullptr) {
    _uiLinkManager->Unlink(UILinkKey::ShopDescription);
    _uiLinkManager->Unlink(UILinkKey::ShopUpgradeProduct);
  }
  if (ShopUpgradePopupView* view = View()) {
    view->INPUT_RECEIVED.Remove({this, &ShopUpgradePopupMediator::OnInputReceived});
    view->SetModel(nullptr);
  }
}

void ShopUpgradePopupMediator::OnInputReceived(ShopUpgradeInput input, const std::any&) {
  if (input == ShopUpgradeInput::BuyClicked) Buy();
}

void ShopUpgradePopupMediator::Buy() {
  if (_isClosing || _models.empty() || _models.front() == nullptr) return;
  const ShopItemModel& first = *_models.front();
  if (!first.CanUpgrade()) {
    // A locked own item (its group opened the slot) or a finished one.
    Log::Warning(Channel::UI, "The kitchen item " + engine::EnumName(first.ItemType()) + " at level " +
                                  std::to_string(first.Level) + " cannot be bought");
    return;
  }
  // Read before the upgrades, which change the level. The price is paid once for the group: at 300
  // with three items, 300 coins are spent, not 900.
  const int price = first.UpgradePrice();
  if (_storageManager == nullptr || _coinsProvider == nullptr) return;
  ShopItemView* slot = _viewItem.Get();
  if (!_storageManager->SpendCoins(_coinsProvider->GetCurrentCoinsType(), price)) {
    // Set before CloseThis so that another buy tap during the closing returns at the top of Buy.
    _isClosing = true;
    CloseThis();
    _windowManager->Open(WindowPopUp::NotEnoughCoins, Arguments(price, _models, slot));
    return;
  }
  // Set as soon as the coins are spent, so a repeated tap cannot pay twice while the upgrades run.
  _isClosing = true;
  // The group's models may be unbound by the upgrades' redraws: keep them.
  const Group models = _models;
  for (const auto& model : models) {
    if (model == nullptr || model->IsLocked()) continue;
    if (_shopManager != nullptr) _shopManager->UpgradeItem(*model);
  }
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::KitchenShopUpgrade);
  // The slot is held weakly and may be gone or never given; the purchase still counts, just
  // without the sparkles.
  if (_effectManager != nullptr && slot != nullptr)
    _effectManager->ShowEffect<ShopUpgradeEffect>({slot->GetTransform()->Position()});
  CloseThis();
}

}  // namespace game
