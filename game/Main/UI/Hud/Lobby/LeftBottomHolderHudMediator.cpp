/*
 * Shows and hides the row's child buttons together with the row. The base runs first in both
 * directions, and each child the HUD manager returns is then moved under the row's layout.
 */
#include "Main/UI/Hud/Lobby/LeftBottomHolderHudMediator.h"

#include "Main/Config/LiveOpsType.h"
#include "Main/Managers/HudManager/HudManager.h"
#include "Main/Managers/LiveOpsManager/LiveOpsManager.h"
#include "Main/UI/Hud/Lobby/FacebookHudMediator.h"
#include "Main/UI/Hud/Lobby/WeekendDealIconHudMediator.h"

namespace game {

void LeftBottomHolderHudMediator::CollectInjectFields(Inject& inject) const {
  BaseLobbyHudMediator::CollectInjectFields(inject);
  inject.Fields(&LeftBottomHolderHudMediator::_hudManager);
}

void LeftBottomHolderHudMediator::Show() {
  BaseLobbyHudMediator::Show();
  // Stays null when there is no view, and the children are then given a null parent.
  engine::Transform* layout = View() != nullptr ? View()->Layout() : nullptr;
  if (auto facebook = _hudManager->ShowAdditional<FacebookHudMediator>()) facebook->SetParent(layout);
  LiveOpsManager* liveOps = Service<LiveOpsManager>();
  if (liveOps != nullptr && liveOps->IsRunning(LiveOpsType::WeekendDeal)) {
    if (auto weekend = _hudManager->ShowAdditional<WeekendDealIconHudMediator>()) weekend->SetParent(layout);
  }
}

void LeftBottomHolderHudMediator::Hide() {
  BaseLobbyHudMediator::Hide();
  // Both are hidden without asking live-ops again, since the deal may have ended after Show.
  _hudManager->HideAdditional<FacebookHudMediator>();
  _hudManager->HideAdditional<WeekendDealIconHudMediator>();
}

}  // namespace game
