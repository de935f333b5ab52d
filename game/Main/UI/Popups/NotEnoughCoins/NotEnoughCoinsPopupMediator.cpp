/*
 * Sells the missing coins for gems and upgrades the kitchen items in the same tap. Initialize
 * keeps the price, the item group and the slot view; Show then counts the player's coins and the
 * gems needed into a model for the view. A tap on the button runs Upgrade, which spends gems, adds
 * coins, spends the price, closes the popup and upgrades the items, in that order. Rate is read
 * again at the tap, while the gem count is the one last stored in the model.
 */
#include "Main/UI/Popups/NotEnoughCoins/NotEnoughCoinsPopupMediator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/ShopUpgradeEffect.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/UI/Shop/ShopItemView.h"
#include "engine/Core/EnumNames.h"

namespace game {

void NotEnoughCoinsPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<NotEnoughCoinsPopupView>::CollectInjectFields(inject);
  inject.Fields(&NotEnoughCoinsPopupMediator::_storageManager, &NotEnoughCoinsPopupMediator::_coinsProvider,
                &NotEnoughCoinsPopupMediator::_spriteManager,
                &NotEnoughCoinsPopupMediator::_localizationManager, &NotEnoughCoinsPopupMediator::_gameConfig,
                &NotEnoughCoinsPopupMediator::_offlineModeManager, &NotEnoughCoinsPopupMediator::_shopManager,
                &NotEnoughCoinsPopupMediator::_effectManager, &NotEnoughCoinsPopupMediator::_audioManager);
}

// An argument that TryGet does not find falls back to a price of 0, an empty group or no slot
// view, so values from an earlier opening never linger.
void NotEnoughCoinsPopupMediator::Initialize(const Arguments& args) {
  const int* price = args.TryGet<int>(0);
  _price = price != nullptr ? *price : 0;
  const Group* items = args.TryGet<Group>(1);
  _modelItems = items != nullptr ? *items : Group{};
  ShopItemView* const* slot = args.TryGet<ShopItemView*>(2);
  _viewItem = slot != nullptr ? *slot : nullptr;
}

float NotEnoughCoinsPopupMediator::Rate() const {
  float rate = 0.0f;
  try {
    if (_gameConfig != nullptr) rate = _gameConfig->GetValue(GameParam::GemToCoins);
  } catch (const std::exception& e) {
    Log::Error(Channel::UI, std::string("No GemToCoins in the configuration: ") + e.what());
    return 0;
  }
  // Written as a negation so that NaN is refused too, since a plain rate < 1 would let it through.
  // A missing configuration also ends here, with the initial 0.
  if (!(rate >= 1.0f)) {
    std::ostringstream text;
    text << "GemToCoins is " << rate << ": coins cannot be bought with gems";
    Log::Error(Channel::UI, text.str());
    return 0;
  }
  return rate;
}

// Fills the existing model in place and does not announce it; redrawing is left to the caller.
void NotEnoughCoinsPopupMediator::Count(float rate) {
  _model->Coins = 0;
  if (_storageManager != nullptr && _coinsProvider != nullptr)
    _model->Coins = _storageManager->GetCoins(_coinsProvider->GetCurrentCoinsType());
  _model->NeedGems = 0;
  // Rounded up so that a started gem counts in full: a price of 1000 with 750 coins at a rate of
  // 100 gives 2.5, so 3 gems. The count is zero or less when the coins already cover the price.
  if (rate > 0.0f)
    _model->NeedGems = static_cast<int>(std::ceil(static_cast<double>(_price - _model->Coins) / rate));
}

void NotEnoughCoinsPopupMediator::Show() {
  NotEnoughCoinsPopupView* view = View();
  if (view == nullptr) return;
  view->INPUT_RECEIVED.Add({this, &NotEnoughCoinsPopupMediator::OnInputReceived});
  auto text = [this](const char* key) {
    return _localizationManager != nullptr ? _localizationManager->Get(key) : std::string(key);
  };
  _model = std::make_shared<NotEnoughCoinsModel>();
  // The model is filled before SetModel hands it over, so no SetChanged is needed here.
  Count(Rate());
  _model->LocalizationTitle = text("not_enough_title");
  _model->LocalizationDescription = text("not_enough_description");
  _model->LocalizationUpgradeButton = text("upgrade");
  if (_spriteManager != nullptr) _model->CoinsIcon = _spriteManager->GetCurrentCoins();
  view->SetModel(_model);
}

void NotEnoughCoinsPopupMediator::Hide() {
  if (NotEnoughCoinsPopupView* view = View()) {
    view->INPUT_RECEIVED.Remove({this, &NotEnoughCoinsPopupMediator::OnInputReceived});
    view->SetModel(nullptr);
  }
  // Upgrade returns at once when there is no model, so an input after this spends nothing.
  _model.reset();
}

void NotEnoughCoinsPopupMediator::OnInputReceived(NotEnoughCoinsInput input, const std::any&) {
  if (input == NotEnoughCoinsInput::UpgradeClicked) Upgrade();
}

void NotEnoughCoinsPopupMediator::Upgrade() {
  if (_model == nullptr || _storageManager == nullptr || _coinsProvider == nullptr) return;
  const float rate = Rate();
  // An unusable rate ends the test before SpendGems is called, so no gems are taken. The max keeps
  // a negative count from reaching SpendGems.
  if (rate <= 0.0f || !_storageManager->SpendGems(std::max(_model->NeedGems, 0))) {
    if (_offlineModeManager != nullptr) _offlineModeManager->OpenBankOrPurchaseDeal();
    return;
  }
  const EntityType coins = _coinsProvider->GetCurrentCoinsType();
  // The bought coins go in before the price is taken out: 3 gems at a rate of 100 raise 750 coins
  // to 1050, and a price of 1000 leaves 50.
  if (_model->NeedGems > 0) _storageManager->AddCoins(coins, _model->NeedGems * static_cast<int>(rate));
  if (!_storageManager->SpendCoins(coins, _price)) {
    Log::Error(Channel::UI,
               "The kitchen upgrade for " + std::to_string(_price) + " " + engine::EnumName(coins) +
                   " failed after the gems were paid: " + std::to_string(_storageManager->GetCoins(coins)) +
                   " on hand; nothing is upgraded");
    // The balance may have changed since the model was filled, so it is counted again and the open
    // popup redrawn.
    Count(rate);
    _model->SetChanged();
    return;
  }
  // Held weakly, because the slot can disappear while the popup is open; then just the effect is
  // skipped.
  ShopItemView* slot = _viewItem.Get();
  if (_effectManager != nullptr && slot != nullptr)
    _effectManager->ShowEffect<ShopUpgradeEffect>({slot->GetTransform()->Position()});
  // The group's models may be unbound by the upgrades' redraws: keep them.
  const Group items = _modelItems;
  CloseThis();
  // The price was paid once for the whole group; null and locked items in it are passed over.
  for (const auto& item : items)
    if (item != nullptr && !item->IsLocked() && _shopManager != nullptr) _shopManager->UpgradeItem(*item);
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::KitchenShopUpgrade);
}

}  // namespace game
