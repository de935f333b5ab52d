/*
 * Converts the coins in the reward list before the base popup shows it. Each OnGetGift call then
 * swaps the shown items for the next batch and sets the model's state: InProgress while more
 * remain, Exit after the last.
 */
#include "Main/UI/Popups/CollectReward/GiftCollectPopupMediator.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"

namespace game {

void GiftCollectPopupMediator::Show() {
  if (_context != nullptr && _context->Contains<ICoinsConverter>()) {
    // Replaced before the base Show runs, so OnGetGift builds its items from the converted list.
    _entities = _context->Get<ICoinsConverter>()->ConvertCoinsToCurrentMoney(_entities);
  } else {
    Log::Error(Channel::Window, "Gift popup: no coin converter installed, the coins are shown as given");
  }
  BaseCollectRewardPopupMediator::Show();
}

void GiftCollectPopupMediator::OnGetGift() {
  if (!_model) return;
  // An empty list has nothing to show: its redraw (Exit with no item shown)
  // would ask again and again.
  if (_entities.empty()) {
    // The first call announces Exit once; a repeated call finds it set and stays silent.
    if (_model->State != GiftState::Exit) {
      _model->State = GiftState::Exit;
      Notify();
    }
    return;
  }
  ReleaseItems();
  if (CreateItemsFromRewardIndex(true)) {
    _model->State = GiftState::InProgress;
    ShowConfettiAfter(kFirstPageConfetti);
    Notify();
    return;
  }
  _model->State = GiftState::Exit;
  ShowConfettiAfter(static_cast<float>(_model->RewardIndex) * kDelay + kTime);
  Notify();
}

}  // namespace game
