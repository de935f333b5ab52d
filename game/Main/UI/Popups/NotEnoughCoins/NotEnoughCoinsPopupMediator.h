#pragma once
// Window NotEnoughCoins: a kitchen upgrade costs more coins than the player
// has; the popup asks for the missing coins in gems (rounded up at the
// configuration's GemToCoins) and, in the same tap, pays and upgrades.
//
//   _windowManager->Open(WindowPopUp::NotEnoughCoins, Arguments(price, group, slotView));
//
// args: [price in coins (int), std::vector<std::shared_ptr<ShopItemModel>>,
// ShopItemView*]. Short of gems: the bank (the running deal first), the
// popup stays. A rate below 1 is an error and leads to the bank as well;
// a failed coin spend after the gems is an error and upgrades nothing.
//
// Injected: StorageManager, ICurrentCoinsProvider, SpriteManager,
// LocalizationManager, GameConfig, OfflineModeManager, ShopManager,
// EffectManager, AudioManager.
#include <memory>
#include <vector>

#include "Main/Core/Arguments.h"
#include "Main/Core/Inject.h"
#include "Main/UI/Popups/NotEnoughCoins/NotEnoughCoinsPopupView.h"
#include "Main/UI/Shop/ShopItemModel.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "engine/Scene/Object.h"

namespace game {

class AudioManager;
class EffectManager;
class GameConfig;
class ICurrentCoinsProvider;
class LocalizationManager;
class OfflineModeManager;
class ShopItemView;
class ShopManager;
class SpriteManager;
class StorageManager;

class NotEnoughCoinsPopupMediator : public BaseWindowMediator<NotEnoughCoinsPopupView> {
 public:
  using Group = std::vector<std::shared_ptr<ShopItemModel>>;

  void Initialize(const Arguments& args) override;
  const NotEnoughCoinsModel* Model() const { return _model.get(); }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnInputReceived(NotEnoughCoinsInput input, const std::any& arg);
  void Upgrade();
  // Coins per gem, 0 when the configuration has no usable rate.
  float Rate() const;
  // The player's coins of the current map and the gems that cover the rest.
  void Count(float rate);

  StorageManager* _storageManager = nullptr;
  ICurrentCoinsProvider* _coinsProvider = nullptr;
  SpriteManager* _spriteManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  OfflineModeManager* _offlineModeManager = nullptr;
  ShopManager* _shopManager = nullptr;
  EffectManager* _effectManager = nullptr;
  AudioManager* _audioManager = nullptr;

  int _price = 0;
  Group _modelItems;
  engine::WeakRef<ShopItemView> _viewItem;
  std::shared_ptr<NotEnoughCoinsModel> _model;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NotEnoughCoinsPopupMediator, "Game.UI.NotEnoughCoinsPopupMediator")
