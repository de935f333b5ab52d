/*
 * Shows the rewards without a box. Show gives the view a model in state None, subscribes to ticks
 * and has the delayer call OnGetGift, which creates the items and times the confetti.
 */
#include "Main/UI/Popups/CollectReward/RewardsCollectPopupMediator.h"

#include "engine/Runtime/Time.h"

namespace game {

void RewardsCollectPopupMediator::Show() {
  CollectRewardPopupView* view = View();
  if (view == nullptr) return;
  auto model = CreateModel(TitleKey());
  model->State = GiftState::None;
  view->SetModel(model);
  SubscribeTick();
  _delayer.DelayAction(engine::Time::DeltaTime(), [this] { OnGetGift(); });
  ProcessPerformance();
}

void RewardsCollectPopupMediator::OnInputReceived(WelcomeBackInput input, const std::any&) {
  if (input != WelcomeBackInput::GetGiftInput || !_model) return;
  _model->State = GiftState::None;
  Notify();
}

void RewardsCollectPopupMediator::OnGetGift() {
  if (!_model) return;
  ReleaseItems();
  if (CreateItemsFromRewardIndex(false)) ShowConfettiAfter(kFirstPageConfetti);
  // Scheduled whatever the call above returned, so a long list gets two bursts.
  ShowConfettiAfter(static_cast<float>(_entities.size()) * kDelay + kTime);
}

}  // namespace game
