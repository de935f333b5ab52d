/*
 * Shows the running purchase deal and keeps its countdown current through a model shared with the
 * view. IsAvailable looks up the deal manager, OnShown builds the model and subscribes, and
 * OnHidden undoes both. In between, the timer tick and a purchase each retest the deal.
 */
#include "Main/UI/Hud/Lobby/PurchaseDealHudMediator.h"

#include "Main/Core/Timer.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/PurchaseDealManager/PurchaseDealManager.h"
#include "Main/Utils/DateUtils.h"

namespace game {

void PurchaseDealHudMediator::CollectInjectFields(Inject& inject) const {
  LobbyWindowButtonHudMediator::CollectInjectFields(inject);
  inject.Fields(&PurchaseDealHudMediator::_offlineModeManager,
            &PurchaseDealHudMediator::_timer);
}

// Also stores _deals, which OnShown uses unchecked, so this must have run first.
bool PurchaseDealHudMediator::IsAvailable() {
  _deals = Service<PurchaseDealManager>();
  return _deals != nullptr && _offlineModeManager != nullptr && !_offlineModeManager->IsOffline() &&
         _deals->IsPurchaseDealAvailable();
}

void PurchaseDealHudMediator::OnShown() {
  _model = std::make_shared<PurchaseDealHudModel>();
  // The model is filled before the view receives it. The discount is read only here; later ticks
  // rewrite just the time.
  _model->Discount = _deals->CurrentPurchaseDealDiscount();
  _model->Time = DateUtils::TimeToTotalHM(_deals->TimeToEndPurchaseDeal());
  View()->SetModel(_model);
  _timer->ONE_SECOND_TICK.Add({this, &PurchaseDealHudMediator::OnSecond});
  _deals->BUY_PURCHASE_DEAL.Add({this, &PurchaseDealHudMediator::OnBuyPurchaseDeal});
}

void PurchaseDealHudMediator::OnHidden() {
  _timer->ONE_SECOND_TICK.Remove({this, &PurchaseDealHudMediator::OnSecond});
  if (_deals != nullptr) _deals->BUY_PURCHASE_DEAL.Remove({this, &PurchaseDealHudMediator::OnBuyPurchaseDeal});
  if (PurchaseDealHudView* view = View()) view->SetModel(nullptr);
  // Dropped only after the tick handler is removed, since WriteTime uses the model.
  _model.reset();
  _deals = nullptr;
  _parent.Restore();
}

void PurchaseDealHudMediator::OnSecond() {
  // An ended deal hides the button and returns before any time is written.
  if (!_deals->IsPurchaseDealAvailable()) {
    SetVisible(false);
    return;
  }
  WriteTime();
}

void PurchaseDealHudMediator::WriteTime() {
  _model->Time = DateUtils::TimeToTotalHM(_deals->TimeToEndPurchaseDeal());
  _model->SetChanged();
}

void PurchaseDealHudMediator::OnBuyPurchaseDeal() {
  SetVisible(_deals->IsPurchaseDealAvailable());
}

}  // namespace game
