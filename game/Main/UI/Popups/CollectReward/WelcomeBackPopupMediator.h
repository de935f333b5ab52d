#pragma once
// The welcome-back gift (windows WelcomeBackPopup1 and WelcomeBackPopup2):
// a tap on the box opens it and every reward pops in, 0.2 s apart, confetti
// 1.2 s after the last. Its close button closes the popup and collects the
// popup's event from the lobby's event queue (EventsManager; an error line
// when no event service is installed).
#include "Main/UI/Popups/CollectReward/BaseCollectRewardPopupMediator.h"

namespace game {

class WelcomeBackPopupMediator : public BaseCollectRewardPopupMediator {
 public:
  static constexpr const char* kLocalizationTitle = "welcome_back_title";

 protected:
  const char* TitleKey() const override { return kLocalizationTitle; }
  void OnGetGift() override;
  void OnCLOSE_CLICKED() override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WelcomeBackPopupMediator, "Game.UI.WelcomeBackPopupMediator")
