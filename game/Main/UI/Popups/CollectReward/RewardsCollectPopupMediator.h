#pragma once
// The rewards popup (RewardsCollectPopup), titled "congratulations": no box
// and no tap; a frame after it shows, every reward pops in, 0.2 s apart,
// confetti 1.2 s after the last (and, with more than four, 2 s after the
// start as well).
#include "Main/UI/Popups/CollectReward/BaseCollectRewardPopupMediator.h"

namespace game {

class RewardsCollectPopupMediator : public BaseCollectRewardPopupMediator {
 protected:
  const char* TitleKey() const override { return kLocalizationCongratulations; }
  void Show() override;
  void OnInputReceived(WelcomeBackInput input, const std::any& arg) override;
  void OnGetGift() override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::RewardsCollectPopupMediator, "Game.UI.RewardsCollectPopupMediator")
