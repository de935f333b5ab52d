#pragma once
// The shop upgrade popup (ShopUpgradePopup): one slot of the kitchen shop with
// its item's level, values and upgrade price; Buy upgrades every item of the
// slot's group for the first item's price in the current map's coins.
//
//   _windowManager->Open(WindowPopUp::ShopUpgradePopup, Arguments(group, slotView));
//
// args: [std::vector<std::shared_ptr<ShopItemModel>> (own type first), ShopItemView*].
// Buy acts only while the first item is unlocked and below the top level;
// short of coins the popup closes and NotEnoughCoins opens with
// [price (int), the group, the slot]. Paid: each unlocked item of the group
// below the top level goes one level up, the upgrade sound and sparkles
// play, and the popup closes. Taps during the closing do nothing.
#include <memory>
#include <vector>

#include "Main/Core/Arguments.h"
#include "Main/Core/Inject.h"
#include "Main/UI/Shop/ShopItemModel.h"
#include "Main/UI/Shop/ShopUpgradePopupView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "engine/Scene/Object.h"

namespace game {

class AudioManager;
class EffectManager;
class ICurrentCoinsProvider;
class PrefabManager;
class ShopItemView;
class ShopManager;
class StorageManager;
class UILinkManager;

class ShopUpgradePopupMediator : public BaseWindowMediator<ShopUpgradePopupView> {
 public:
  using Group = std::vector<std::shared_ptr<ShopItemModel>>;

  void Initialize(const Arguments& args) override;

  const Group& Models() const { return _models; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnInputReceived(ShopUpgradeInput input, const std::any& arg);
  void Buy();

  ShopManager* _shopManager = nullptr;
  PrefabManager* _prefabManager = nullptr;
  StorageManager* _storageManager = nullptr;
  EffectManager* _effectManager = nullptr;
  AudioManager* _audioManager = nullptr;
  ICurrentCoinsProvider* _coinsProvider = nullptr;
  UILinkManager* _uiLinkManager = nullptr;

  Group _models;
  engine::WeakRef<ShopItemView> _viewItem;
  bool _isClosing = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShopUpgradePopupMediator, "Game.UI.ShopUpgradePopupMediator")
