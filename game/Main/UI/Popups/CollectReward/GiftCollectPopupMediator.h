#pragma once
// The gift popup (GiftCollectPopup), titled "congratulations": its coins are
// shown in the coins of the map the player is on (a converted copy; the
// opener's list stays as it was). A tap on the box shows the
// rewards four at a time: the first tap items 0 to 3 (0.2 s apart) and
// confetti 2 s later, the next tap all the rest, each at its own place in the
// 0.2 s rhythm, confetti 1.2 s after the last.
#include "Main/UI/Popups/CollectReward/BaseCollectRewardPopupMediator.h"

namespace game {

class GiftCollectPopupMediator : public BaseCollectRewardPopupMediator {
 protected:
  const char* TitleKey() const override { return kLocalizationCongratulations; }
  void Show() override;
  void OnGetGift() override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GiftCollectPopupMediator, "Game.UI.GiftCollectPopupMediator")
