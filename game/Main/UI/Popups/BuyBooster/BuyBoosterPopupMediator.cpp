/*
 * Sells one booster offer for gems. Initialize takes the booster and the place of purchase, Show
 * finds the booster's bank row and builds the model from it, and the view's inputs lead to Buy or
 * to the gems bank. Buy charges the price and grants the count held in that model, so it works
 * with the same numbers the view was given. While the popup is open, gem changes in storage are
 * copied into the model.
 */
#include "Main/UI/Popups/BuyBooster/BuyBoosterPopupMediator.h"

#include <typeinfo>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Entity.h"
#include "Main/Core/PendingService.h"
#include "Main/Managers/BoosterManager/BoosterManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/PurchaseDealBoostersManager/PurchaseDealBoostersManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "engine/Core/EnumNames.h"

namespace game {

void BuyBoosterPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<BuyBoosterPopupView>::CollectInjectFields(inject);
  inject.Fields(&BuyBoosterPopupMediator::_gameConfig, &BuyBoosterPopupMediator::_storageManager,
                &BuyBoosterPopupMediator::_spriteManager, &BuyBoosterPopupMediator::_localizationManager,
                &BuyBoosterPopupMediator::_offlineModeManager, &BuyBoosterPopupMediator::_boosterManager,
                &BuyBoosterPopupMediator::_purchaseDealBoostersManager);
}

// With no arguments at all the fields stay as they are. Otherwise a missing booster becomes null,
// which makes Show refuse the sale, and a missing buy type counts as InGame.
void BuyBoosterPopupMediator::Initialize(const Arguments& args) {
  if (args.Empty()) return;
  const auto* card = args.TryGet<std::shared_ptr<BoosterModel>>(0);
  _boosterModel = card != nullptr ? *card : nullptr;
  const BuyType* type = args.TryGet<BuyType>(1);
  _buyType = type != nullptr ? *type : BuyType::InGame;
}

// The first row of the type wins if there are several. A missing config gives null like a missing
// row, so Show sells nothing in either case.
const BankBoostersInfo* BuyBoosterPopupMediator::Row(EntityType type) const {
  if (_gameConfig == nullptr) return nullptr;
  for (const BankBoostersInfo& row : _gameConfig->BankBoosters())
    if (row.Type == type) return &row;
  return nullptr;
}

void BuyBoosterPopupMediator::Show() {
  BuyBoosterPopupView* view = View();
  if (view == nullptr) return;
  const BankBoostersInfo* row = _boosterModel != nullptr ? Row(_boosterModel->Type) : nullptr;
  if (row == nullptr) {
    // Sold at a price of 0 it would be a free booster.
    Log::Warning(Channel::UI, "No bank booster row for " +
                                  (_boosterModel != nullptr ? engine::EnumName(_boosterModel->Type)
                                                            : std::string("no booster")) +
                                  ": the booster is not sold");
    // Leaves before anything is subscribed, so _subscribed stays false and Hide has no handlers to
    // remove.
    CloseAfterShow();
    return;
  }
  auto text = [this](const std::string& key) {
    return _localizationManager != nullptr ? _localizationManager->Get(key) : key;
  };
  _model = std::make_shared<BuyBoosterModel>();
  _model->Type = EntityExtension::ToBooster(row->Type);
  // Chooses between the row's pack and a single piece. A row with Count 3, Price 90 and
  // PriceInGame 40 sells three for 90 in the lobby and one for 40 in game; Apple and IceCream are
  // sold as the row's pack in both places.
  const bool rowOffer = _buyType == BuyType::InLobby || _model->Type == BoosterType::Apple ||
                        _model->Type == BoosterType::IceCream;
  _model->Price = rowOffer ? row->Price : row->PriceInGame;
  _model->Count = rowOffer ? row->Count : 1;
  const std::string name = engine::EnumName(row->Type);
  // The text keys come from the enum name: a type named Apple looks up "Apple_name" and
  // "Apple_description". Renaming an enum entry therefore changes its keys. Without a localization
  // manager the key itself is the text.
  _model->TitleName = text(name + "_name");
  _model->Description = text(name + "_description");
  if (_spriteManager != nullptr) _model->Sprite = _spriteManager->GetEntitySprite(row->Type);
  if (_storageManager != nullptr) {
    _model->CountGems = _storageManager->GetEntityCount(EntityType::Gems);
    _storageManager->ENTITY_CHANGED.Add({this, &BuyBoosterPopupMediator::OnEntityChanged});
  }
  view->INPUT_RECEIVED.Add({this, &BuyBoosterPopupMediator::OnInputReceived});
  // One flag stands for both subscriptions, storage and view, and Hide takes both off under it.
  _subscribed = true;
  view->SetModel(_model);
  // Asked only now because CanOfferDeal reads the price and type from the finished model.
  if (CanOfferDeal())
    Log::Warning(Channel::UI,
                 "The booster deal of " + name + " is offered, but its corner is not shown here yet");
}

void BuyBoosterPopupMediator::Hide() {
  if (_subscribed) {
    if (BuyBoosterPopupView* view = View())
      view->INPUT_RECEIVED.Remove({this, &BuyBoosterPopupMediator::OnInputReceived});
    if (_storageManager != nullptr)
      _storageManager->ENTITY_CHANGED.Remove({this, &BuyBoosterPopupMediator::OnEntityChanged});
    _subscribed = false;
  }
  if (BuyBoosterPopupView* view = View()) view->SetModel(nullptr);
  // From here on the handlers and Buy, which check _model first, do nothing until the next Show.
  _model.reset();
}

bool BuyBoosterPopupMediator::CanOfferDeal() const {
  if (_model == nullptr || _purchaseDealBoostersManager == nullptr) return false;
  // The stand-in itself (not a subclass standing a deal in) is never asked.
  const bool standIn = dynamic_cast<const PendingService*>(_purchaseDealBoostersManager) != nullptr &&
                       typeid(*_purchaseDealBoostersManager) == typeid(PurchaseDealBoostersManager);
  return !standIn && _purchaseDealBoostersManager->CanShowHud(_model->Price, _model->Type);
}

void BuyBoosterPopupMediator::OnEntityChanged(EntityType type) {
  if (type != EntityType::Gems || _model == nullptr || _storageManager == nullptr) return;
  _model->CountGems = _storageManager->GetEntityCount(EntityType::Gems);
  // The model's fields are plain values, so writing CountGems tells no one; SetChanged announces
  // the new balance.
  _model->SetChanged();
}

void BuyBoosterPopupMediator::OnInputReceived(BuyBoosterInput input, const std::any&) {
  if (input == BuyBoosterInput::BuyClicked) {
    Buy();
  } else if (input == BuyBoosterInput::GemsPanelClicked && _offlineModeManager != nullptr) {
    _offlineModeManager->OpenBankOrPurchaseDeal(BankTab::Gems);
  }
}

// The gems are spent first and the booster is granted only if that succeeded. A refused spend
// grants nothing and returns without closing the popup.
void BuyBoosterPopupMediator::Buy() {
  if (_model == nullptr || _storageManager == nullptr) return;
  if (!_storageManager->SpendGems(_model->Price)) {
    // Short of gems, the player is sent to the booster deal when one can be offered for this price
    // and type, and to the bank otherwise.
    if (CanOfferDeal()) {
      if (_windowManager != nullptr)
        _windowManager->Open(WindowPopUp::PurchaseDealBoostersWindow, Arguments(_model->Type));
    } else if (_offlineModeManager != nullptr) {
      _offlineModeManager->OpenBankOrPurchaseDeal();
    }
    return;
  }
  const std::shared_ptr<BuyBoosterModel> model = _model;  // the close clears it
  model->CountGems = _storageManager->GetEntityCount(EntityType::Gems);
  // The storage type differs from the booster type, so it is converted back here, the reverse of
  // ToBooster in Show. The whole count goes as one entity: a pack of three is one Entity with
  // count 3.
  _storageManager->FlyEntities(
      {std::make_shared<Entity>(EntityExtension::ToEntity(model->Type), model->Count)});
  // Only a lobby purchase is also selected and applied, after its entities were handed to
  // FlyEntities. A purchase in game ends with the grant.
  if (_buyType == BuyType::InLobby && _boosterManager != nullptr)
    _boosterManager->FireBoosterSelectAndApply(model->Type);
  CloseThis();
}

}  // namespace game
