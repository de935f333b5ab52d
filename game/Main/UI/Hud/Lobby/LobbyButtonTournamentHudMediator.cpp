/*
 * Shows the tournament button only once the tournament has started, and lights the badge when
 * either of two prize checks passes.
 */
#include "Main/UI/Hud/Lobby/LobbyButtonTournamentHudMediator.h"

#include "Main/Managers/TournamentManager/TournamentManager.h"
#include "engine/UI/Button.h"

namespace game {

bool LobbyButtonTournamentHudMediator::IsAvailable() {
  _tournament = Service<TournamentManager>();
  return _tournament != nullptr && _tournament->IsStarted();
}

void LobbyButtonTournamentHudMediator::OnShown() {
  if (engine::Button* button = View()->ButtonView()) _uiLinkManager->LinkCurrencyRect(EntityType::TournamentCup, *button);
  UpdateBadge();
}

void LobbyButtonTournamentHudMediator::OnHidden() {
  _uiLinkManager->UnlinkCurrencyRect(EntityType::TournamentCup);
  // The base has already cleared the badge when it calls OnHidden, so nothing after this needs the
  // manager until the next lookup.
  _tournament = nullptr;
}

void LobbyButtonTournamentHudMediator::DoActive(bool) {
  if (IsShown()) UpdateBadge();
}

void LobbyButtonTournamentHudMediator::UpdateBadge() {
  SetBadge(_tournament != nullptr &&
           (_tournament->IsReadyPrizesToCollect() || _tournament->IsReadyProgressionPrizes()));
}

}  // namespace game
