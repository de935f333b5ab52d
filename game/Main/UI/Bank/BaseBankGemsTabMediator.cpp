/*
 * Runs the gems tab between Show and Hide, leaving layout, buying and granting to BankPackPages.
 * Show starts at the first page, draws it and subscribes to payments and the one-second tick; Hide
 * releases the pack views and drops both subscriptions. _pageIndex links the rest: a tap that
 * turns the page raises it, and SetBankPacks draws whatever page it names.
 */
#include "Main/UI/Bank/BaseBankGemsTabMediator.h"

#include "Main/Config/GameConfig.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PurchaseDealManager/PurchaseDealManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/UI/Bank/BankPackView.h"
#include "Main/UI/Bank/BankPopupMediator.h"

namespace game {

namespace {

// CurrentPacksInfo returns a reference, so the empty list has to be static; a local one would
// dangle.
const std::vector<std::shared_ptr<const PacksInfo>>& NoRows() {
  static const std::vector<std::shared_ptr<const PacksInfo>> none;
  return none;
}

}  // namespace

void BaseBankGemsTabMediator::CollectInjectFields(Inject& inject) const {
  Mediator<BankGemsTabView>::CollectInjectFields(inject);
  inject.Fields(&BaseBankGemsTabMediator::_prefabManager, &BaseBankGemsTabMediator::_paymentManager,
                &BaseBankGemsTabMediator::_localizationManager, &BaseBankGemsTabMediator::_spriteManager,
                &BaseBankGemsTabMediator::_storageManager, &BaseBankGemsTabMediator::_gameConfig,
                &BaseBankGemsTabMediator::_timer, &BaseBankGemsTabMediator::_purchaseDealManager);
}

Mediator<>* BaseBankGemsTabMediator::CurrentMediator() {
  return _bank;
}

const std::vector<std::shared_ptr<const PacksInfo>>& BaseBankGemsTabMediator::CurrentPacksInfo() const {
  return _gameConfig != nullptr ? _gameConfig->Packs() : NoRows();
}

BankPackPages::Services BaseBankGemsTabMediator::Services() const {
  // The values fill the struct by position, so their order has to follow its members.
  return {_prefabManager, _paymentManager, _localizationManager,
          _spriteManager, _storageManager, _purchaseDealManager};
}

void BaseBankGemsTabMediator::Show() {
  // Reset before SetBankPacks, which reads it.
  _pageIndex = 0;
  SetBankPacks();
  if (_paymentManager != nullptr)
    _paymentManager->PAYMENT_SUCCEEDED.Add({this, &BaseBankGemsTabMediator::OnPaymentSucceeded});
  // The flag keeps a repeated Show from adding the tick handler twice.
  if (_timer != nullptr && !_subscribed) {
    _timer->ONE_SECOND_TICK.Add({this, &BaseBankGemsTabMediator::OnOneSecondTick});
    _subscribed = true;
  }
}

void BaseBankGemsTabMediator::Hide() {
  if (BankGemsTabView* view = View()) _pages.ReleasePackViews(*view);
  // Unsubscribing does not depend on the view, so it happens even when there is none to release
  // packs from.
  if (_paymentManager != nullptr)
    _paymentManager->PAYMENT_SUCCEEDED.Remove({this, &BaseBankGemsTabMediator::OnPaymentSucceeded});
  if (_subscribed && _timer != nullptr)
    _timer->ONE_SECOND_TICK.Remove({this, &BaseBankGemsTabMediator::OnOneSecondTick});
  _subscribed = false;
}

void BaseBankGemsTabMediator::SetBankPacks() {
  BankGemsTabView* view = View();
  if (view == nullptr) return;
  _pages.SetBankPacks(*view, Services(), CurrentPacksInfo(), _pageIndex, OffsetBetweenElements(),
                      {this, &BaseBankGemsTabMediator::OnButtonClick});
}

void BaseBankGemsTabMediator::OnOneSecondTick() {
  // Only packs with a timer label would change; the bank's packs show no time.
  for (const auto& model : _pages.Models())
    if (model->IsTimer) model->SetChanged();
}

void BaseBankGemsTabMediator::OnButtonClick(std::shared_ptr<const PacksInfo> pack) {
  // A false result ends the tap with the page unchanged; true moves on, for example from index 0
  // to 1, and redraws.
  if (!pack || !BankPackPages::BuyOrTurnPage(Services(), *pack)) return;
  ++_pageIndex;
  SetBankPacks();
}

void BaseBankGemsTabMediator::OnPaymentSucceeded(const PaymentResult& result) {
  // The callback redraws the page _pageIndex names when it runs, so a purchase does not send the
  // player back to the first page.
  BankPackPages::GrantPurchase(Services(), result, [this] { SetBankPacks(); });
}

}  // namespace game
