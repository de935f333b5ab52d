#pragma once
// Window WantMoreDiamondsPopup: a rewarded ad of "bank_exit_lobby_but" pays
// the placement's reward in gems; the popup closes, grants, then records the
// watch.
#include "Main/UI/Popups/WantMore/WantMoreDiamondsPopupView.h"
#include "Main/UI/Popups/WantMore/WantMorePopupMediator.h"

namespace game {

class WantMoreDiamondsPopupMediator
    : public WantMorePopupMediator<WantMoreDiamondsPopupView, WantMoreDiamondsPopupModel,
                                   WantMoreDiamondsPopupInput> {
 protected:
  ADSInfo Info() const override { return _gameConfig != nullptr ? _gameConfig->WantMoreDiamondsInfo() : ADSInfo{}; }
  const char* TitleKey() const override { return "want_more_diamonds_title"; }
  EntityType Currency() const override { return EntityType::Gems; }
  bool ClosesFirst() const override { return true; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WantMoreDiamondsPopupMediator, "Game.UI.WantMoreDiamondsPopupMediator")
