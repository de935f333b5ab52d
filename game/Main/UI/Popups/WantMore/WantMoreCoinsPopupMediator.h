#pragma once
// Window WantMoreCoinsPopup: a rewarded ad of "more_coins" pays the
// placement's reward in the coins of the map shown when the ad ends; the
// popup grants, records the watch, then closes.
#include "Main/UI/Popups/WantMore/WantMoreCoinsPopupView.h"
#include "Main/UI/Popups/WantMore/WantMorePopupMediator.h"

namespace game {

class ICurrentCoinsProvider;

class WantMoreCoinsPopupMediator
    : public WantMorePopupMediator<WantMoreCoinsPopupView, WantMoreCoinsPopupModel, WantMoreCoinsPopupInput> {
 protected:
  void CollectInjectFields(Inject& inject) const override;
  ADSInfo Info() const override;
  const char* TitleKey() const override { return "want_more_coins_title"; }
  EntityType Currency() const override;
  bool ClosesFirst() const override { return false; }

 private:
  ICurrentCoinsProvider* _coinsProvider = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WantMoreCoinsPopupMediator, "Game.UI.WantMoreCoinsPopupMediator")
